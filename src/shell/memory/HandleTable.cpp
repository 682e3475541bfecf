/*
 * Keeps heap-allocated nodes in doubly linked buckets, with a map beside them for lookup by id.
 * Nodes added by value are bucketed by id and nodes added by name by their first byte, so both
 * kinds can share a bucket. Append and Remove must keep the buckets, the map, the count and the
 * last-found cache in step.
 */
#include "shell/memory/HandleTable.h"

#include <cstring>

namespace bex {

// The text belongs to the node and goes away with it.
const char* HandleNode::Name() const {
    return byName ? reinterpret_cast<const char*>(data.data()) : nullptr;
}

HandleTable::~HandleTable() {
    Clear();
}

HandleNode* HandleTable::Append(HandleNode* node, uint8_t bucket) {
    node->owner = this;
    node->bucket = bucket;
    Bucket& list = buckets_[bucket];
    node->previous = list.tail;
    if (list.tail) {
        list.tail->next = node;
    } else {
        list.head = node;
    }
    list.tail = node;
    byId_[node->id] = node;
    ++count_;
    // A lookup of the node just added is answered from the cache.
    lastFound_ = node;
    return node;
}

HandleNode* HandleTable::Add(uintptr_t value, uint32_t dataSize) {
    auto* node = new HandleNode;
    node->id = ids_.Next();
    node->value = value;
    node->data = ZeroedBytes(dataSize);
    // The low byte of the id picks the bucket: id 300 goes to bucket 44.
    return Append(node, static_cast<uint8_t>(node->id & 0xFF));
}

HandleNode* HandleTable::AddByName(const char* name) {
    if (!name) return nullptr;
    auto* node = new HandleNode;
    node->id = ids_.Next();
    node->byName = true;
    const size_t length = std::strlen(name);
    node->data = ZeroedBytes(length + 1);
    std::memcpy(node->data.data(), name, length + 1);
    // Cast to unsigned so that bytes above 127 give a valid index; WalkForName must use the same
    // cast. An empty name goes to bucket 0.
    return Append(node, static_cast<uint8_t>(name[0]));
}

HandleNode* HandleTable::FindById(uint32_t id) {
    if (lastFound_ && lastFound_->id == id) return lastFound_;
    const auto it = byId_.find(id);
    // A miss clears the cache as well, so LastFound is null afterwards.
    lastFound_ = it == byId_.end() ? nullptr : it->second;
    return lastFound_;
}

HandleNode* HandleTable::WalkForName(const char* name) const {
    for (HandleNode* node = buckets_[static_cast<uint8_t>(name[0])].head; node; node = node->next) {
        // The byName test comes first because Name is null for the other nodes in the bucket. Of
        // duplicate names the oldest is found.
        if (node->byName && std::strcmp(node->Name(), name) == 0) return node;
    }
    return nullptr;
}

HandleNode* HandleTable::FindByName(const char* name) {
    if (!name) return nullptr;
    // With duplicate names, a cached newer node is returned before the oldest.
    if (lastFound_ && lastFound_->byName && std::strcmp(lastFound_->Name(), name) == 0) {
        return lastFound_;
    }
    lastFound_ = WalkForName(name);
    return lastFound_;
}

bool HandleTable::Remove(HandleNode* node) {
    // Refuses null and another table's live node, whose links belong to other buckets.
    if (!node || node->owner != this) return false;
    if (lastFound_ == node) lastFound_ = nullptr;
    // Unlinked from the bucket it was appended to, which for a name node is its name's.
    Bucket& list = buckets_[node->bucket];
    if (node->previous) {
        node->previous->next = node->next;
    } else {
        list.head = node->next;
    }
    if (node->next) {
        node->next->previous = node->previous;
    } else {
        list.tail = node->previous;
    }
    byId_.erase(node->id);
    --count_;
    delete node;
    return true;
}

bool HandleTable::RemoveByName(const char* name) {
    return Remove(FindByName(name));
}

void HandleTable::ForEach(const Callback& callback) {
    for (Bucket& list : buckets_) {
        for (HandleNode* node = list.head; node;) {
            // Read before the call, so the callback may remove the node it is given, but not the
            // one after it.
            HandleNode* next = node->next;
            callback(*node);
            node = next;
        }
    }
}

void HandleTable::Clear(const Callback& callback) {
    for (Bucket& list : buckets_) {
        for (HandleNode* node = list.head; node;) {
            HandleNode* next = node->next;
            // The node is still whole here and is deleted right after, so the callback must not
            // remove it itself.
            if (callback) callback(*node);
            delete node;
            node = next;
        }
        list = Bucket{};
    }
    byId_.clear();
    count_ = 0;
    lastFound_ = nullptr;
}

}  // namespace bex
