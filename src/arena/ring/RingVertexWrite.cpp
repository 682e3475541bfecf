/*
 * Copies caller-held vertices over the start of a vertex buffer in one lock, copy and unlock; if
 * the lock is refused, nothing is written and the caller isn't told.
 */
#include "arena/ring/RingVertexWrite.h"

#include <cstring>

#include "engine/EngineObjects.h"

namespace bex {

void CommitRingVertices(uint32_t buffer, const WhiteVertex* vertices, size_t count) {
    if (buffer == 0 || count == 0) return;
    GraphicsDevice& graphics = Engine().graphics;
    const auto bytes = static_cast<uint32_t>(count * sizeof(WhiteVertex));
    void* data = nullptr;
    if (graphics.LockVertexBuffer(buffer, 0, bytes, &data, 0) != DeviceResult::Ok) return;
    std::memcpy(data, vertices, bytes);
    graphics.UnlockVertexBuffer(buffer, true);
}

}  // namespace bex
