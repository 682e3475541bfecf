#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/textures/Picture.h"

namespace bex::test {

// DecodeSharedPicture, with each picture decoded once per test program and handed out again for
// the same file bytes. The booted games read their textures with it: each game reads the same
// sample pictures, and decoding them again is most of a boot's texture loading under the
// sanitizers. A picture is shared only for the same file bytes, so what a game reads is what the
// decoder gives.
bool DecodeStoredPicture(std::span<const uint8_t> bytes, std::shared_ptr<const Picture>& out,
                         std::string* error);

}  // namespace bex::test
