#pragma once
#include <cstdint>

#include "engine/textures/Picture.h"
#include "platform/RenderTypes.h"

namespace bex {

struct LockedRect;

// Writes the picture's texels into locked texture memory in the format's byte layout. False
// for a format textures are not made in.
bool WriteTexels(const Picture& picture, Format format, const LockedRect& rect);
// One pixel of the format back as 0xAARRGGBB (formats without alpha read opaque).
uint32_t ReadTexel(Format format, const uint8_t* pixel);

}  // namespace bex
