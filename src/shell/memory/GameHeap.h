#pragma once
#include <cstddef>
#include <new>
#include <utility>

namespace bex {

// The game heap of the current game (its application object's pool allocator).
void* MemAlloc(size_t size);
void MemFree(void* pointer);
void* MemRealloc(void* pointer, size_t size);

// A value-initialised record in the game heap, or null when the heap is full.
template <class T, class... Args>
T* HeapNew(Args&&... args) {
    void* block = MemAlloc(sizeof(T));
    return block ? new (block) T{std::forward<Args>(args)...} : nullptr;
}

// Destroys and frees a record of HeapNew; nothing for null.
template <class T>
void HeapDelete(T* record) {
    if (!record) return;
    record->~T();
    MemFree(record);
}

// A heap copy of a text (null for null).
char* HeapCopyText(const char* text);

}  // namespace bex
