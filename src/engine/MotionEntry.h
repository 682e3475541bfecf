#pragma once
#include <cstdint>
#include <string>

namespace bex {

struct MotionTrack;

// A cached motion; an entry with reference count 0 is free.
struct MotionEntry {
    std::string name;
    uint16_t referenceCount = 0;
    // In motion frames; the motion time wraps at it.
    uint16_t length = 0;
    uint16_t trackCount = 0;
    MotionTrack* tracks = nullptr;
};

}  // namespace bex
