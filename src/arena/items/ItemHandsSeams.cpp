/*
 * Gives the rest of the game its way to items by pointer, id or wrestler, without touching
 * ItemInstance directly. Giving and picking up turn a wrestler and skeleton into the plain scale,
 * offset and id the manager's other overloads take. The actions accept a null item and do nothing,
 * while the queries answer with a neutral value. LooseItems and ItemViews copy the list into the
 * caller's vector for code that needs to look at many items at once.
 */
#include <algorithm>

#include "arena/items/ItemManager.h"
#include "engine/models/Skeleton.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

namespace {

float HandOffset(const Skeleton* skeleton) {
    return skeleton ? skeleton->shoulder : 0.0f;
}

// Attack nodes 0 and 1 are part 0's "R_NULL" and "L_NULL", nodes 2 and 3 part 1's.
const Matrix* NodeMatrix(const ItemInstance& item, int node) {
    // The range test comes first because the node picks the array element: node 3 gives part 3 / 2
    // = 1 and, being odd, its left matrix. The result can still be null if the part has no such
    // node.
    if (node < 0 || node > 3) return nullptr;
    const ItemPart& part = item.parts[static_cast<size_t>(node / 2)];
    return node % 2 == 0 ? part.rightNull : part.leftNull;
}

}  // namespace

// Returns null when no item could be given. The holder noted here is later passed on as the owner
// of the item's path hits.
ItemInstance* ItemManager::GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) {
    ItemInstance* item =
        GiveItem(static_cast<int32_t>(id), wrestler.modelScale, HandOffset(skeleton));
    if (item) item->holder = wrestler.id;
    return item;
}

void ItemManager::Remove(ItemInstance* item) {
    RemoveItem(item);
}

// The left matrix goes to the item itself because Draw uses item->world for the first part; the
// second part keeps its own. UpdateMatrices also writes item->world, so whichever runs last
// decides where the item appears.
void ItemManager::HoldInHands(ItemInstance* item, const Matrix& left, const Matrix& right) {
    if (!item) return;
    item->world = left;
    item->parts[1].world = right;
}

bool ItemManager::IsItemNear(const Vec3& point) const {
    return FindNearestItem(point) != nullptr;
}

ItemInstance* ItemManager::PickUpNearest(const Vec3& at, WrestlerSlot& wrestler,
                                         Skeleton* skeleton) {
    ItemInstance* item = PickUpNearest(at, wrestler.id, wrestler.modelScale, HandOffset(skeleton));
    if (item) item->holder = wrestler.id;
    return item;
}

void ItemManager::Throw(ItemInstance* item, const Vec3& from, const Vec3& to) {
    if (item) item->Throw(from, to);
}

void ItemManager::Drop(ItemInstance* item, const Vec3& at, float angle) {
    if (item) item->Drop(at.x, at.y, at.z, angle);
}

// Releases the item with a speed chosen by the caller. Unlike Drop it does not look up the ground
// or snap to it, and unlike Throw it neither marks the item as thrown nor takes a new attack
// serial. The matrices are rebuilt after position and angle are set, since they depend on both.
void ItemManager::LetGo(ItemInstance* item, const Vec3& at, const Vec3& velocity, float angle) {
    if (!item) return;
    item->position = at;
    item->velocity = velocity;
    item->SetAngle(angle);
    item->SetState(ItemInstance::kFree);
    item->UpdateMatrices();
    MoveToEnd(item);
}

ItemInstance* ItemManager::Spawn(uint8_t id, uint8_t state, const Vec3& at, const Vec3& velocity,
                                 float angle) {
    return Spawn(static_cast<int32_t>(id), state, at, velocity, angle, true);
}

void ItemManager::PlaySound(ItemInstance* item, int number) {
    if (item) item->PlaySound(number);
}

// Answers kNoHeader for a missing item because 0 is a valid id.
uint8_t ItemManager::ItemId(const ItemInstance* item) const {
    if (!item || !item->header) return kNoHeader;
    const int32_t id = item->header->id;
    // An id the byte cannot hold answers "none" rather than another item's id.
    return id >= 0 && id < kNoHeader ? static_cast<uint8_t>(id) : kNoHeader;
}

// A missing item answers 0, which a caller cannot tell from a header whose value is 0.
uint8_t ItemManager::HoldClass(const ItemInstance* item) const {
    return item && item->header ? item->header->holdClass : 0;
}

uint8_t ItemManager::Power(const ItemInstance* item) const {
    return item && item->header ? item->header->power : 0;
}

uint8_t ItemManager::HitValue(const ItemInstance* item) const {
    return item && item->header ? item->header->hitValue : 0;
}

uint8_t ItemManager::Mass(const ItemInstance* item) const {
    return item && item->header ? item->header->mass : 0;
}

// Has its own value for a missing item, so here 0 remains an ordinary style.
uint8_t ItemManager::HoldStyle(const ItemInstance* item) const {
    return item && item->header ? item->header->holdStyle : kNoHoldStyle;
}

uint8_t ItemManager::RuleMarker(const ItemInstance* item) const {
    return item && item->header ? item->header->ruleMarker : 0;
}

// Looks up the nodes first and first + 1 and packs the positions found at the front of out. If the
// first is missing, the second lands in out[0], so callers may read just as many entries as the
// returned count.
int ItemManager::AttackNodes(const ItemInstance* item, int first, Vec3 (&out)[2]) const {
    if (!item) return 0;
    int count = 0;
    for (int node = first; node < first + 2; ++node) {
        if (const Matrix* m = NodeMatrix(*item, node)) out[count++] = m->GetTranslation();
    }
    return count;
}

// The entries point at live items, so the list is good only until items are removed; refill it
// rather than keep it.
void ItemManager::LooseItems(std::vector<LooseItem>& out) {
    out.clear();
    for (ItemInstance* item = head_; item; item = item->next) {
        if (item->state == ItemInstance::kHeld || !item->header) continue;
        const ItemHeader& h = *item->header;
        LooseItem loose;
        loose.item = item;
        loose.centre = item->position;
        // The position is at the item's base, so a sized item is lifted by half its height: y 0
        // and size2 30 give a centre at 15.
        if (h.flags & ItemFlag::kSize2) loose.centre.y += h.size2 / 2.0f;
        loose.radius = (h.flags & ItemFlag::kSize3) ? h.size3 : h.size1;
        out.push_back(loose);
    }
}

// A missing item or a slot outside the memory reads as 0, and RememberWear ignores the same cases,
// so callers need no range check.
int32_t ItemManager::WornBySerial(const ItemInstance* item, int slot) const {
    if (!item || slot < 0 || slot >= ItemInstance::kWearMemory) return 0;
    return item->wornBy[static_cast<size_t>(slot)];
}

void ItemManager::RememberWear(ItemInstance* item, int slot, int32_t serial) {
    if (!item || slot < 0 || slot >= ItemInstance::kWearMemory) return;
    item->wornBy[static_cast<size_t>(slot)] = serial;
}

// True means that this wear started the break, not merely that durability was lost.
bool ItemManager::Wear(ItemInstance* item, uint8_t amount) {
    return item && item->Wear(amount);
}

// Held items are included, unlike in LooseItems, and their state goes along so the reader can tell
// them apart. Position and sizes are passed on unchanged, without the lift to the middle.
void ItemManager::ItemViews(std::vector<ItemView>& out) {
    out.clear();
    for (ItemInstance* item = head_; item; item = item->next) {
        if (!item->header) continue;
        const ItemHeader& h = *item->header;
        ItemView view;
        view.item = item;
        view.position = item->position;
        view.angle = item->angle;
        view.state = item->state;
        view.headerFlags = h.flags;
        // The whole byte: with bit 0x10 set as well, 240 and above choose no shape.
        view.shape = h.flags;
        view.radius1 = h.size1;
        view.radius2 = h.size3;
        view.height = h.size2;
        view.mass = h.mass;
        out.push_back(view);
    }
}

// The push is added to those already waiting, and is dropped if the item is in a throw.
void ItemManager::Push(ItemInstance* item, const Vec3& push) {
    if (item) item->Push(push.x, push.y, push.z);
}

// Finds the model by id alone, so no item has to exist; an unknown id gives null.
ModelData* ItemManager::CarriedModel(uint8_t id) {
    const uint8_t index = FindHeader(id);
    if (index == kNoHeader) return nullptr;
    return ItemHeader::GetModel(headers_[index], 0);
}

// A negative size2 counts as no height, so the result is never below 0.
float ItemManager::LocatorHeight(const ItemInstance& item) const {
    return item.header ? std::max(0.0f, item.header->size2) : 0.0f;
}

// Whether an item can be picked up depends on its kind, not on the flags in its header.
bool ItemManager::CanPickUp(const ItemInstance& item) const {
    return (item.KindFlags() & ItemKind::kCanPickUp) != 0;
}

}  // namespace bex
