#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The edited superstars' body parts for both body sets, by their game paths: a box model of
// every part type (ED00..ED17) for model numbers 0..3 (the waist's 0..9), and the mask
// numbers 31..34 where the hair file's numbering reaches them, carrying the head, hand and item
// frames the game looks up; and flat textures named as a part list names them (texture 0..2, colour
// 0..9; the face's eight numbered ones) in the first type folder of each set, which the other types
// fall back to.
std::vector<ArchiveFile> EditPartModelFiles();
std::vector<ArchiveFile> EditPartTextureFiles();

}  // namespace datakit
