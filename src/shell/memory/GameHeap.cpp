#include "shell/memory/GameHeap.h"

#include "game/GameContext.h"

namespace bex {

void* MemAlloc(size_t size) {
    return Ctx().app.pool.Alloc(size);
}

void MemFree(void* pointer) {
    Ctx().app.pool.Free(pointer);
}

void* MemRealloc(void* pointer, size_t size) {
    return Ctx().app.pool.Realloc(pointer, size);
}

}  // namespace bex
