#pragma once
#include <cstddef>

namespace bex {

// The game heap of the current game (its application object's pool allocator).
void* MemAlloc(size_t size);
void MemFree(void* pointer);
void* MemRealloc(void* pointer, size_t size);

}  // namespace bex
