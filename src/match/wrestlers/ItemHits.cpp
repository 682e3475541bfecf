#include <cmath>
#include <vector>

#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint8_t kFirstHandNodes = 0x10;
constexpr uint8_t kSecondHandNodes = 0x08;
constexpr float kNodeRadius = 2.0f;
constexpr uint8_t kItemHitsStrike = 1;
constexpr uint8_t kHardStrike = 255;
constexpr uint8_t kOtherWear = 1;

// The hit records of two of the held item's attack nodes, carried by one hand's bone.
void AddHandNodes(const WrestlerSlot& s, ItemHands& hands, int firstNode, SpecialBone bone) {
    ModelManager& models = Engine().models;
    const BoneEntry* hand = models.Special(bone);
    if (!hand || !s.status->pose.boneMatrices) return;
    Vec3 nodes[2];
    // An item with fewer nodes strikes with those it has.
    const int count = hands.AttackNodes(s.heldItem, firstNode, nodes);
    const Matrix& handMatrix = s.status->pose.boneMatrices[hand->index];
    for (int i = 0; i < count && i < 2; ++i) {
        const Vec3 point = TransformCoord(nodes[i] * s.modelScale, handMatrix);
        models.AddHitRecord(point.x, point.y, point.z, kNodeRadius * s.modelScale);
    }
}

// The wear a hit record does to an item: strikes of the hard classes wear it all at once, the
// other strikes not at all, every other kind a little.
int WearKind(const DescB& attack) {
    if (attack.kind != kItemHitsStrike) return kOtherWear;
    return attack.classByte == 2 || attack.classByte == 66 ? kHardStrike : -1;
}

}  // namespace

void WrestlerSlots::AddItemAttackNodes(int slot) {
    const WrestlerSlot* s = Live(slot);
    ItemHands* hands = Match().itemHands;
    if (!s || !hands || !s->heldItem || !s->status->move) return;
    const uint8_t flags = s->status->move->ItemAttackFlags();
    if (flags & kFirstHandNodes) AddHandNodes(*s, *hands, 0, SpecialBone::HandLeft);
    if (flags & kSecondHandNodes) AddHandNodes(*s, *hands, 2, SpecialBone::HandRight);
}

void WrestlerSlots::WearItemsByHits() {
    ItemHands* hands = Match().itemHands;
    if (!hands) return;
    std::vector<ItemHands::LooseItem> items;
    hands->LooseItems(items);
    const ModelManager& models = Engine().models;
    for (const ItemHands::LooseItem& item : items) {
        for (int r = 0; r < ModelManager::kHitRecords; ++r) {
            const HitRecord& record = models.currentHits[r];
            if (!record.used || !record.attack) continue;
            if (record.attackSerial == hands->WornBySerial(item.item, record.owner)) continue;
            const int kind = WearKind(*record.attack);
            if (kind < 0) continue;
            const Vec3 d = Vec3{record.x, record.y, record.z} - item.centre;
            if (std::sqrt(Dot(d, d)) > record.radius + item.radius) continue;
            hands->RememberWear(item.item, record.owner, record.attackSerial);
            hands->Wear(item.item, static_cast<uint8_t>(kind));
        }
    }
}

}  // namespace bex
