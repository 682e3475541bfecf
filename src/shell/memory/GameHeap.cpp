/*
 * Passes the game heap's calls to the pool allocator of the current application object;
 * HeapCopyText also copies the terminator, so "abc" takes 4 bytes, and returns null when the pool
 * has no room.
 */
#include "shell/memory/GameHeap.h"

#include <cstring>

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

char* HeapCopyText(const char* text) {
    if (!text) return nullptr;
    const size_t bytes = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(MemAlloc(bytes));
    if (copy) std::memcpy(copy, text, bytes);
    return copy;
}

}  // namespace bex
