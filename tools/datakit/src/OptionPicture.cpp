#include "OptionPicture.h"

namespace datakit {

namespace {
constexpr uint32_t kSide = 256;
constexpr uint32_t kCell = kSide / kOptionCells;

uint32_t CellColour(uint32_t column, uint32_t row) {
    // A hue walk so that neighbouring cells differ.
    const uint32_t i = row * kOptionCells + column;
    const uint32_t r = 64 + (i * 37) % 192;
    const uint32_t g = 64 + (i * 91) % 192;
    const uint32_t b = 64 + (i * 53) % 192;
    return 0xFF000000u | r << 16 | g << 8 | b;
}
}  // namespace

Picture OptionPicture() {
    Picture picture{kSide, kSide, std::vector<uint32_t>(kSide * kSide, 0)};
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            const uint32_t cx = x % kCell, cy = y % kCell;
            const bool frame = cx < 2 || cy < 2 || cx >= kCell - 2 || cy >= kCell - 2;
            // A diagonal bar inside each cell shows its orientation when drawn.
            const bool bar = cx >= cy && cx < cy + 4;
            uint32_t texel = CellColour(x / kCell, y / kCell);
            if (frame)
                texel = 0xFFF0F0F0u;
            else if (bar)
                texel = 0xFF202020u;
            picture.texels[y * kSide + x] = texel;
        }
    }
    return picture;
}

float OptionCellU(uint32_t column) {
    return static_cast<float>(column) / kOptionCells;
}

float OptionCellV(uint32_t row) {
    return static_cast<float>(row) / kOptionCells;
}

ArchiveFile OptionPictureFile() {
    return {"TexFiles\\Pellwick\\OPTION.BMP", BmpBytes(OptionPicture(), 32)};
}

}  // namespace datakit
