#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ZeroedBytes.h"
#include "platform/RenderDevice.h"

namespace bex {

// Checks a lock range against a buffer length; size 0 means to the end.
bool LockRangeValid(uint32_t length, uint32_t offset, uint32_t size);

// Vertex and index buffers kept in system memory; backends draw from the bytes directly. A
// buffer starts zeroed, and pages of a large one that are never written cost nothing.
class MemoryVertexBuffer : public VertexBuffer {
public:
    MemoryVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool)
        : bytes_(length), usage_(usage), fvf_(fvf), pool_(pool) {}
    uint32_t Length() const override { return static_cast<uint32_t>(bytes_.size()); }
    uint32_t Usage() const override { return usage_; }
    uint32_t VertexFormat() const override { return fvf_; }
    Pool GetPool() const override { return pool_; }
    DeviceResult Lock(uint32_t offset, uint32_t size, void** data, uint32_t lockFlags) override;
    DeviceResult Unlock() override;
    const ZeroedBytes& Bytes() const { return bytes_; }
    bool Locked() const { return locked_; }
    // Locks granted so far (each commit of a shadow copy is one).
    uint32_t LockCount() const { return lockCount_; }
    // A copy of at least the first `bytes` bytes as they are now, shared until the next lock
    // changes them: a recorder of draws keeps one per draw, a model's buffer is drawn many times
    // a frame, and a text buffer is locked for each string but drawn from its start. The buffer
    // does not keep it: a copy nobody holds any more would be a second copy of every model.
    std::shared_ptr<const std::vector<uint8_t>> Snapshot(size_t bytes) const;

private:
    ZeroedBytes bytes_;
    mutable std::weak_ptr<const std::vector<uint8_t>> snapshot_;
    mutable uint32_t snapshotLock_ = 0;
    uint32_t lockCount_ = 0;
    uint32_t usage_;
    uint32_t fvf_;
    Pool pool_;
    bool locked_ = false;
};

class MemoryIndexBuffer : public IndexBuffer {
public:
    MemoryIndexBuffer(uint32_t length, Format format, Pool pool)
        : bytes_(length), format_(format), pool_(pool) {}
    uint32_t Length() const override { return static_cast<uint32_t>(bytes_.size()); }
    Format IndexFormat() const override { return format_; }
    Pool GetPool() const override { return pool_; }
    DeviceResult Lock(uint32_t offset, uint32_t size, void** data, uint32_t lockFlags) override;
    DeviceResult Unlock() override;
    const ZeroedBytes& Bytes() const { return bytes_; }
    uint32_t IndexSize() const { return format_ == Format::Index32 ? 4 : 2; }
    uint32_t IndexAt(uint32_t i) const;

private:
    ZeroedBytes bytes_;
    Format format_;
    Pool pool_;
    bool locked_ = false;
};

}  // namespace bex

namespace bex {

// True when indices [startIndex, startIndex + count) lie in the buffer and every one of them,
// plus the base vertex, names a vertex below vertexLimit.
bool IndicesInRange(const MemoryIndexBuffer& indices, uint32_t startIndex, uint32_t count,
                    uint32_t baseVertex, uint32_t vertexLimit);

}  // namespace bex
