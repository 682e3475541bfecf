/*
 * Implements the lock protocol, the vertex snapshots and the index reads of the system-memory
 * buffers. A granted lock hands out a pointer straight into the buffer's bytes, and further locks
 * are refused until Unlock. Each granted vertex lock also advances a counter, which Snapshot
 * compares to decide whether to reuse its last copy. IndicesInRange reads through IndexAt once it
 * knows the run fits the buffer.
 */
#include "platform/MemoryBuffers.h"

#include <algorithm>
#include <cstring>

namespace bex {

bool LockRangeValid(uint32_t length, uint32_t offset, uint32_t size) {
    if (offset > length) return false;
    // Subtracting cannot wrap after the check above, whereas offset + size could. With length 100
    // and offset 40, sizes up to 60 pass.
    return size == 0 || size <= length - offset;
}

DeviceResult MemoryVertexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t) {
    if (!data || locked_ || !LockRangeValid(Length(), offset, size)) {
        return DeviceResult::InvalidCall;
    }
    locked_ = true;
    ++lockCount_;
    *data = bytes_.data() + offset;
    return DeviceResult::Ok;
}

DeviceResult MemoryVertexBuffer::Unlock() {
    if (!locked_) return DeviceResult::InvalidCall;
    locked_ = false;
    return DeviceResult::Ok;
}

std::shared_ptr<const std::vector<uint8_t>> MemoryVertexBuffer::Snapshot(size_t bytes) const {
    bytes = std::min(bytes, bytes_.size());
    std::shared_ptr<const std::vector<uint8_t>> kept = snapshot_.lock();
    // While locked, each call copies afresh, because writes through the handed-out pointer do not
    // change the count.
    if (!kept || snapshotLock_ != lockCount_ || locked_ || kept->size() < bytes) {
        kept = std::make_shared<const std::vector<uint8_t>>(bytes_.begin(), bytes_.begin() + bytes);
        snapshot_ = kept;
        snapshotLock_ = lockCount_;
    }
    return kept;
}

DeviceResult MemoryIndexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t) {
    if (!data || locked_ || !LockRangeValid(Length(), offset, size)) {
        return DeviceResult::InvalidCall;
    }
    locked_ = true;
    *data = bytes_.data() + offset;
    return DeviceResult::Ok;
}

DeviceResult MemoryIndexBuffer::Unlock() {
    if (!locked_) return DeviceResult::InvalidCall;
    locked_ = false;
    return DeviceResult::Ok;
}

// Does no bounds check, so i must already be known to lie in the buffer.
uint32_t MemoryIndexBuffer::IndexAt(uint32_t i) const {
    if (IndexSize() == 4) {
        uint32_t v;
        std::memcpy(&v, bytes_.data() + i * 4, 4);
        return v;
    }
    uint16_t v;
    std::memcpy(&v, bytes_.data() + i * 2, 2);
    return v;
}

}  // namespace bex

namespace bex {

bool IndicesInRange(const MemoryIndexBuffer& indices, uint32_t startIndex, uint32_t count,
                    uint32_t baseVertex, uint32_t vertexLimit) {
    const uint64_t total = indices.Length() / indices.IndexSize();
    // Summed in 64 bits: a start of 0xFFFFFFFF plus a count of 2 would wrap to 1 in 32 bits and
    // pass.
    if (static_cast<uint64_t>(startIndex) + count > total) return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (static_cast<uint64_t>(indices.IndexAt(startIndex + i)) + baseVertex >= vertexLimit) {
            return false;
        }
    }
    return true;
}

}  // namespace bex
