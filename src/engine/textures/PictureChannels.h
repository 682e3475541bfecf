#pragma once
#include <cstdint>
#include <cstring>

#include "common/LittleEndian.h"

namespace bex {

// One colour channel given by a bit mask, widened to 8 bits.
class MaskChannel {
public:
    explicit MaskChannel(uint32_t mask) : mask_(mask) {
        if (mask == 0) return;
        while (((mask >> shift_) & 1) == 0)
            ++shift_;
        max_ = mask >> shift_;
    }
    bool Present() const { return mask_ != 0; }
    uint32_t Extract(uint32_t pixel, uint32_t absent) const {
        if (mask_ == 0) return absent;
        const uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<uint32_t>((value * 255 + max_ / 2) / max_);
    }

private:
    uint32_t mask_ = 0;
    uint32_t shift_ = 0;
    uint64_t max_ = 1;
};

// An ARGB texel from a pixel and four channel masks (no alpha mask: opaque).
struct MaskFormat {
    MaskChannel r, g, b, a;
    uint32_t Texel(uint32_t pixel) const {
        return a.Extract(pixel, 255) << 24 | r.Extract(pixel, 0) << 16 | g.Extract(pixel, 0) << 8 |
               b.Extract(pixel, 0);
    }
};

}  // namespace bex
