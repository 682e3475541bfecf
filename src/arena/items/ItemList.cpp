/*
 * Keeps the live items in a doubly linked list that owns them: new items go in at head_, and
 * RemoveItem and DeleteAllItems delete what they take out. instanceCount_ is held to kMaxItems and
 * leaves out uncounted items, so it can be lower than the list's length.
 */
#include <memory>

#include "arena/items/ItemManager.h"
#include "shell/ShellObjects.h"

namespace bex {

ItemManager::~ItemManager() {
    if (HasContext()) ReleaseHeaders();
}

ItemInstance* ItemManager::Spawn(int32_t id, uint8_t state, const Vec3& at, const Vec3& velocity,
                                 float angle, bool visible) {
    const uint8_t index = FindHeader(id);
    if (index == kNoHeader) return nullptr;
    return SpawnAt(index, state, at, velocity, angle, visible);
}

ItemInstance* ItemManager::SpawnAt(int headerIndex, uint8_t state, const Vec3& at,
                                   const Vec3& velocity, float angle, bool visible) {
    ItemHeaderSlot* slot = HeaderSlot(headerIndex);
    if (!slot || instanceCount_ >= kMaxItems) return nullptr;
    auto item = std::make_unique<ItemInstance>();
    item->Init(*slot, head_, state, at, velocity, angle);
    // Set after Init, which makes the item visible.
    item->visible = visible;
    ++instanceCount_;
    head_ = item.release();
    return head_;
}

ItemInstance* ItemManager::Link(std::unique_ptr<ItemInstance> item) {
    if (!item) return nullptr;
    if (!item->uncounted) {
        // On refusal the item is destroyed with its unique_ptr, so the caller must not go on using
        // a pointer to it.
        if (instanceCount_ >= kMaxItems) return nullptr;
        ++instanceCount_;
    }
    item->previous = nullptr;
    item->next = head_;
    if (head_) head_->previous = item.get();
    head_ = item.release();
    return head_;
}

bool ItemManager::RemoveItem(ItemInstance* item) {
    if (!item) return false;
    ItemInstance* found = head_;
    // Addresses are compared before item is read, so a pointer that is not in the list is refused
    // without being followed.
    while (found && found != item)
        found = found->next;
    if (!found) return false;
    if (item->previous) item->previous->next = item->next;
    if (item->next) item->next->previous = item->previous;
    if (head_ == item) head_ = item->next;
    // Boxes never raised the count, so they do not lower it.
    if (!item->uncounted && instanceCount_ > 0) --instanceCount_;
    delete item;
    return true;
}

void ItemManager::MoveToEnd(ItemInstance* item) {
    if (!item || !item->next) return;
    ItemInstance* tail = item->next;
    while (tail->next)
        tail = tail->next;
    if (item->previous) item->previous->next = item->next;
    // item->next still names the old neighbour here, so this must come before the relinking below.
    // From A, B, C, moving A gives B, C, A.
    item->next->previous = item->previous;
    if (head_ == item) head_ = item->next;
    tail->next = item;
    item->previous = tail;
    item->next = nullptr;
}

void ItemManager::ShowAll() {
    // This also brings up boxes that were placed hidden.
    for (ItemInstance* item = head_; item; item = item->next)
        item->visible = true;
}

void ItemManager::ResetHeldMatrices() {
    for (ItemInstance* item = head_; item; item = item->next) {
        if (item->state == ItemInstance::kHeld) item->world = Matrix::Identity();
    }
}

void ItemManager::DeleteAllItems() {
    while (head_) {
        // Read before the delete, as the node is gone afterwards.
        ItemInstance* next = head_->next;
        delete head_;
        head_ = next;
    }
    instanceCount_ = 0;
}

}  // namespace bex
