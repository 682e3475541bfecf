#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ArchiveWriter.h"
#include "FmlWriter.h"
#include "PictureWriter.h"

namespace datakit {

// The plain pieces the menu groups build their files from.

// A picture of one colour.
Picture FlatPicture(uint32_t width, uint32_t height, uint32_t colour);
// A picture of one colour with the text painted centred on it in block letters.
Picture LabelPicture(uint32_t width, uint32_t height, uint32_t ground, std::string_view text,
                     uint32_t scale, uint32_t ink);
// One box from low to high in one colour (ambient 0.6 of it), one frame, one material.
FmlModel BoxModel(std::array<float, 3> low, std::array<float, 3> high, std::array<float, 3> colour);
// The rim of that box, border wide, open in the middle so that what lies behind shows.
FmlModel FrameModel(std::array<float, 3> low, std::array<float, 3> high, float border,
                    std::array<float, 3> colour);

// A 32-bit "TexFiles\<name>.bmp".
ArchiveFile MenuTexture(const std::string& name, const Picture& picture);
// "QuibFiles\Fml\Menu\<name>".
ArchiveFile MenuModel(const std::string& name, const FmlModel& model);

}  // namespace datakit
