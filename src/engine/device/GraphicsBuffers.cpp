/*
 * Manages vertex and index buffers behind numeric handles. Each handle names a node in the app's
 * tables, which keeps the buffer's description and a shadow copy of its bytes, while the device
 * buffer itself is owned by a map under the same id. Callers lock and write the shadow, and a
 * committing unlock uploads it. Because the nodes outlive the device buffers, ReleaseDeviceBuffers
 * can drop those before a device reset and RestoreDeviceBuffers can make them again under the same
 * handles.
 */
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/device/GraphicsDevice.h"
#include "platform/MemoryBuffers.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// The device once it is usable; none when there is no device at all.
RenderDevice* ReadyDevice() {
    // The wait comes before the device is fetched, so the pointer returned is the one in place
    // after it.
    AppShell& app = Shell().app;
    app.WaitForDevice();
    return app.Device();
}

template <class Buffer>
uintptr_t ValueOf(const std::shared_ptr<Buffer>& buffer) {
    // The node stores this address as a plain number and does not own the buffer; the map's shared
    // pointer does. It has to be zeroed or replaced when the buffer goes.
    return reinterpret_cast<uintptr_t>(buffer.get());
}

// Copies the whole shadow copy into the device buffer.
template <class Buffer>
DeviceResult Commit(Buffer& buffer, const ZeroedBytes& shadow) {
    void* bytes = nullptr;
    // Offset and size 0 ask for the whole buffer.
    const DeviceResult locked = buffer.Lock(0, 0, &bytes, 0);
    if (!Succeeded(locked)) return locked;
    // The smaller of the two sizes limits the copy: a 96-byte shadow and a 64-byte buffer would
    // copy 64 bytes.
    std::memcpy(bytes, shadow.data(), std::min<size_t>(shadow.size(), buffer.Length()));
    return buffer.Unlock();
}

// The type of `out` selects this overload or the index one, which lets the templates below serve
// both kinds. Everything comes from the node's fields, so a remade buffer matches the one first
// created.
DeviceResult MakeBuffer(RenderDevice& device, const HandleNode& node,
                        std::shared_ptr<VertexBuffer>& out) {
    return device.CreateVertexBuffer(
        node.fields[BufferField::kLength], node.fields[BufferField::kUsage],
        node.fields[BufferField::kFormat], static_cast<Pool>(node.fields[BufferField::kPool]), out);
}

DeviceResult MakeBuffer(RenderDevice& device, const HandleNode& node,
                        std::shared_ptr<IndexBuffer>& out) {
    // For index buffers the format field holds a Format value, where vertex buffers keep their
    // vertex format.
    return device.CreateIndexBuffer(node.fields[BufferField::kLength],
                                    node.fields[BufferField::kUsage],
                                    static_cast<Format>(node.fields[BufferField::kFormat]),
                                    static_cast<Pool>(node.fields[BufferField::kPool]), out);
}

// The device holds the bound buffers too; a reset needs every one of them gone.
void Unbind(uint32_t stream) {
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetStreamSource(stream, nullptr, 0);
        device->SetIndices(nullptr, 0);
    }
}

// A device buffer of the length, usage 0 and the default pool, and its node with a shadow copy.
template <class Buffer>
DeviceResult CreateBuffer(HandleTable& table,
                          std::unordered_map<uint32_t, std::shared_ptr<Buffer>>& buffers,
                          uint32_t length, uint32_t format, uint32_t& handle) {
    RenderDevice* device = ReadyDevice();
    if (!device) return DeviceResult::Failed;
    HandleNode description;
    description.fields[BufferField::kLength] = length;
    description.fields[BufferField::kUsage] = 0;
    description.fields[BufferField::kFormat] = format;
    description.fields[BufferField::kPool] = static_cast<uint32_t>(Pool::Default);
    std::shared_ptr<Buffer> buffer;
    // The device buffer is made before anything is recorded, so a failure leaves the table, the
    // map and the caller's handle as they were.
    const DeviceResult result = MakeBuffer(*device, description, buffer);
    if (!Succeeded(result)) return result;
    // The address must be taken before the shared pointer is moved into the map, which empties it.
    HandleNode* node = table.Add(ValueOf(buffer), length);
    std::copy(std::begin(description.fields), std::end(description.fields), node->fields);
    buffers[node->id] = std::move(buffer);
    handle = node->id;
    return DeviceResult::Ok;
}

// Creates a buffer and, if data is given, fills the shadow and uploads it. With null data the
// device buffer is not written until a later committing unlock. If the upload fails the result is
// false, but the handle is already set and its buffer remains to be released.
template <class Buffer>
bool CreateWithData(HandleTable& table,
                    std::unordered_map<uint32_t, std::shared_ptr<Buffer>>& buffers, uint32_t format,
                    uint32_t& handle, const void* data, uint32_t length) {
    if (!Succeeded(CreateBuffer(table, buffers, length, format, handle))) return false;
    if (data) {
        HandleNode* node = table.FindById(handle);
        std::memcpy(node->data.data(), data, length);
        if (!Succeeded(Commit(*buffers[handle], node->data))) return false;
    }
    return true;
}
}  // namespace

GraphicsDevice::BufferKind<VertexBuffer> GraphicsDevice::Vertices() {
    return {Shell().app.vertexBuffers, vertexBuffers_};
}

GraphicsDevice::BufferKind<IndexBuffer> GraphicsDevice::Indices() {
    return {Shell().app.indexBuffers, indexBuffers_};
}

DeviceResult GraphicsDevice::CreateVertexBuffer(uint32_t length, uint32_t, uint32_t vertexFormat,
                                                uint32_t, uint32_t& handle) {
    // The caller's usage and pool arguments are ignored; CreateBuffer sets both itself.
    return CreateBuffer(Shell().app.vertexBuffers, vertexBuffers_, length, vertexFormat, handle);
}

bool GraphicsDevice::CreateVertexBufferWithData(uint32_t& handle, const void* data,
                                                uint32_t length) {
    // The vertex format is not passed in but taken from bufferDefaults, so that must be set before
    // the call.
    return CreateWithData(Shell().app.vertexBuffers, vertexBuffers_, bufferDefaults.vertexFormat,
                          handle, data, length);
}

// Reports the device's result; a failure leaves the handle unchanged.
DeviceResult GraphicsDevice::CreateIndexBuffer(uint32_t length, uint32_t, Format indexFormat,
                                               uint32_t, uint32_t& handle) {
    return CreateBuffer(Shell().app.indexBuffers, indexBuffers_, length,
                        static_cast<uint32_t>(indexFormat), handle);
}

bool GraphicsDevice::CreateIndexBufferWithData(uint32_t& handle, const void* data,
                                               uint32_t length) {
    return CreateWithData(Shell().app.indexBuffers, indexBuffers_,
                          static_cast<uint32_t>(Format::Index16), handle, data, length);
}

// Gives out a pointer into the shadow copy; the device buffer is not touched until Unlock commits.
// An unknown handle, a null `data` or a range outside the shadow is refused without counting a
// lock.
template <class Buffer>
DeviceResult GraphicsDevice::Lock(BufferKind<Buffer> kind, uint32_t handle, uint32_t offset,
                                  uint32_t size, void** data) {
    HandleNode* node = kind.table.FindById(handle);
    if (!node || !data) return DeviceResult::InvalidCall;
    // Writes through the pointer must stay inside the shadow copy.
    if (!LockRangeValid(static_cast<uint32_t>(node->data.size()), offset, size)) {
        return DeviceResult::InvalidCall;
    }
    *data = node->data.data() + offset;
    ++lockCount_;
    return DeviceResult::Ok;
}

// Ends a lock and, if asked, uploads the whole shadow, not only the range that was locked. Without
// `commit` the written bytes stay in the shadow and reach the device with the next commit or
// restore.
template <class Buffer>
DeviceResult GraphicsDevice::Unlock(BufferKind<Buffer> kind, uint32_t handle, bool commit) {
    if (!kind.table.FindById(handle)) return DeviceResult::InvalidCall;
    if (lockCount_ > 0) --lockCount_;
    if (!commit) return DeviceResult::Ok;
    if (!ReadyDevice()) return DeviceResult::Failed;
    // The wait may have reset the device; the node is looked up again after it.
    HandleNode* node = kind.table.FindById(handle);
    auto found = kind.buffers.find(handle);
    // With no device buffer at the moment this still counts as success: the shadow holds the new
    // bytes, and RestoreDeviceBuffers uploads them when it remakes the buffer.
    if (!node || found == kind.buffers.end() || !found->second) return DeviceResult::Ok;
    return Commit(*found->second, node->data);
}

// Drops the device buffer and its node and zeroes the caller's handle, so a second call with the
// same variable does nothing. Other copies of the handle no longer find a buffer.
template <class Buffer>
void GraphicsDevice::Release(BufferKind<Buffer> kind, uint32_t& handle) {
    if (handle == 0) return;
    kind.buffers.erase(handle);
    kind.table.Remove(kind.table.FindById(handle));
    // The remembered stream must not go on naming a handle that is gone.
    if (streamHandle_ == handle) streamHandle_ = 0;
    handle = 0;
}

DeviceResult GraphicsDevice::LockVertexBuffer(uint32_t handle, uint32_t offset, uint32_t size,
                                              void** data, uint32_t) {
    return Lock(Vertices(), handle, offset, size, data);
}

DeviceResult GraphicsDevice::LockIndexBuffer(uint32_t handle, uint32_t offset, uint32_t size,
                                             void** data, uint32_t) {
    return Lock(Indices(), handle, offset, size, data);
}

DeviceResult GraphicsDevice::UnlockVertexBuffer(uint32_t handle, bool commit) {
    return Unlock(Vertices(), handle, commit);
}

DeviceResult GraphicsDevice::UnlockIndexBuffer(uint32_t handle, bool commit) {
    return Unlock(Indices(), handle, commit);
}

void GraphicsDevice::ReleaseVertexBuffer(uint32_t& handle) {
    Release(Vertices(), handle);
}

void GraphicsDevice::ReleaseIndexBuffer(uint32_t& handle) {
    Release(Indices(), handle);
}

DeviceResult GraphicsDevice::SetStreamSource(uint32_t stream, uint32_t handle, uint32_t stride) {
    RenderDevice* device = ReadyDevice();
    if (!device) return DeviceResult::Failed;
    auto found = vertexBuffers_.find(handle);
    if (found == vertexBuffers_.end() || !found->second) return DeviceResult::InvalidCall;
    // Remembered only once the handle has been found, but before the device's answer is known.
    // Unbind later uses the stream number to clear the right stream.
    streamHandle_ = handle;
    streamNumber_ = stream;
    streamStride_ = stride;
    return device->SetStreamSource(stream, found->second, stride);
}

DeviceResult GraphicsDevice::SetIndices(uint32_t handle, uint32_t baseVertex) {
    RenderDevice* device = ReadyDevice();
    if (!device) return DeviceResult::Failed;
    auto found = indexBuffers_.find(handle);
    if (found == indexBuffers_.end() || !found->second) return DeviceResult::InvalidCall;
    return device->SetIndices(found->second, baseVertex);
}

// Prepares for a device reset: device buffers go, but nodes, ids and shadow copies stay, so
// callers' handles remain good for RestoreDeviceBuffers.
void GraphicsDevice::ReleaseDeviceBuffers() {
    // Unbinding comes first, since the device's own hold would otherwise keep a bound buffer alive
    // after the maps are cleared.
    Unbind(streamNumber_);
    vertexBuffers_.clear();
    indexBuffers_.clear();
    auto forget = [](HandleNode& node) { node.value = 0; };
    Shell().app.vertexBuffers.ForEach(forget);
    Shell().app.indexBuffers.ForEach(forget);
}

// Remakes each missing device buffer from its node and uploads the shadow. One failure does not
// stop the rest; the result is true only if every missing buffer was made and filled.
bool GraphicsDevice::RestoreDeviceBuffers() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return false;
    bool allMade = true;
    auto remake = [&](auto& buffers) {
        return [&](HandleNode& node) {
            // Buffers that exist are skipped, so a call after a partial failure retries only the
            // missing ones.
            if (buffers.count(node.id)) return;
            // The map's value type picks the matching MakeBuffer overload. If making or filling
            // fails, this local pointer releases the buffer and the map gets no entry.
            typename std::remove_reference_t<decltype(buffers)>::mapped_type buffer;
            if (!Succeeded(MakeBuffer(*device, node, buffer)) ||
                !Succeeded(Commit(*buffer, node.data))) {
                allMade = false;
                return;
            }
            node.value = ValueOf(buffer);
            buffers[node.id] = std::move(buffer);
        };
    };
    Shell().app.vertexBuffers.ForEach(remake(vertexBuffers_));
    Shell().app.indexBuffers.ForEach(remake(indexBuffers_));
    return allMade;
}

// Empties the tables as well as the maps, so unlike ReleaseDeviceBuffers it leaves nothing to
// restore from and handles still held by callers become invalid.
void GraphicsDevice::ClearBufferTables() {
    Unbind(streamNumber_);
    auto release = [](HandleNode& node) { node.value = 0; };
    Shell().app.vertexBuffers.Clear(release);
    Shell().app.indexBuffers.Clear(release);
    vertexBuffers_.clear();
    indexBuffers_.clear();
    streamHandle_ = 0;
}

}  // namespace bex
