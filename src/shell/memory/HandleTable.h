#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/ZeroedBytes.h"

namespace bex {

// The running id shared by every handle table of one game; ids are never reused.
class HandleIdCounter {
public:
    uint32_t Next() { return ++value_; }

private:
    uint32_t value_ = 0;
};

class HandleTable;

// One node: the caller's value word, a data block owned by the node (the name, for nodes
// added by name) and four caller fields.
struct HandleNode {
    uint32_t id = 0;
    uintptr_t value = 0;
    ZeroedBytes data;
    uint32_t fields[4] = {};

    // The name of a node added by name, else null.
    const char* Name() const;

private:
    friend class HandleTable;
    HandleTable* owner = nullptr;
    HandleNode* previous = nullptr;
    HandleNode* next = nullptr;
    uint8_t bucket = 0;
    bool byName = false;
};

// Nodes reachable by id or by name: 256 buckets in insertion order and a last-found cache.
class HandleTable {
public:
    static constexpr int kBucketCount = 256;
    using Callback = std::function<void(HandleNode&)>;

    explicit HandleTable(HandleIdCounter& ids) : ids_(ids) {}
    ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    HandleNode* Add(uintptr_t value, uint32_t dataSize);
    HandleNode* AddByName(const char* name);
    HandleNode* FindById(uint32_t id);
    // Byte-wise, case-sensitive.
    HandleNode* FindByName(const char* name);
    bool Remove(HandleNode* node);
    bool RemoveByName(const char* name);
    void ForEach(const Callback& callback);
    void Clear(const Callback& callback = {});

    uint32_t Count() const { return count_; }
    const HandleNode* LastFound() const { return lastFound_; }

private:
    struct Bucket {
        HandleNode* head = nullptr;
        HandleNode* tail = nullptr;
    };

    HandleNode* Append(HandleNode* node, uint8_t bucket);
    HandleNode* WalkForName(const char* name) const;

    HandleIdCounter& ids_;
    Bucket buckets_[kBucketCount];
    // Finds nodes added by name too, which live in their name's bucket rather than their id's.
    std::unordered_map<uint32_t, HandleNode*> byId_;
    uint32_t count_ = 0;
    HandleNode* lastFound_ = nullptr;
};

}  // namespace bex
