#include "shell/memory/GameHeap.h"

#include "shell/ShellObjects.h"

namespace bex {

void* MemAlloc(size_t size) {
    return Shell().app.pool.Alloc(size);
}

void MemFree(void* pointer) {
    Shell().app.pool.Free(pointer);
}

void* MemRealloc(void* pointer, size_t size) {
    return Shell().app.pool.Realloc(pointer, size);
}

}  // namespace bex
