// The picture decoders (BMP and DDS) and what texture creation does with a decoded picture.
#include <cstdlib>
#include <vector>

#include "FuzzSeeds.h"
#include "PictureWriter.h"
#include "engine/textures/Picture.h"

// Small valid BMP and DDS files, each followed later by a copy with its end cut off, start the
// fuzzer on both decoders. Each input is then decoded, and a refusal ends the run quietly. An
// accepted picture must have sides within the limit and one texel for each position before it goes
// on to shrinking, the mip chain and mirroring. A broken guarantee is reported by aborting, and
// nothing is carried from one input to the next.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    bex::Picture p = datakit::CheckerPicture(9, 6, 2, 0x80FF0000u, 0xFF00FF80u);
    const std::vector<uint8_t> indexes(16, 1);
    const std::vector<uint32_t> palette = {0x000000, 0xFF8000};
    std::vector<std::vector<uint8_t>> seeds = {
        datakit::BmpBytes(p, 24),
        datakit::BmpBytes(p, 32, true),
        datakit::Bmp8Bytes(4, 4, indexes, palette),
    };
    for (auto format :
         {datakit::DdsFormat::A8R8G8B8, datakit::DdsFormat::X8R8G8B8, datakit::DdsFormat::R8G8B8,
          datakit::DdsFormat::R5G6B5, datakit::DdsFormat::A1R5G5B5, datakit::DdsFormat::A4R4G4B4,
          datakit::DdsFormat::Dxt1, datakit::DdsFormat::Dxt3, datakit::DdsFormat::Dxt5}) {
        seeds.push_back(datakit::DdsBytes(p, format));
    }
    // The count is fixed before the loop because the loop appends to the same vector; testing
    // against the growing size would never end.
    const size_t whole = seeds.size();
    for (size_t i = 0; i < whole; ++i) {
        std::vector<uint8_t> cut = seeds[i];
        cut.resize(cut.size() - 3);
        seeds.push_back(cut);
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bex::Picture picture;
    if (!bex::DecodePicture({data, size}, picture, nullptr)) return 0;
    if (picture.width == 0 || picture.height == 0 || picture.width > bex::kMaxPictureSide ||
        picture.height > bex::kMaxPictureSide ||
        picture.texels.size() != size_t{picture.width} * picture.height) {
        std::abort();
    }
    // Shrinking and the mip chain, on pictures small enough to keep the fuzzer quick.
    if (picture.width * picture.height > 4096) return 0;
    // A side under 4 divides down to 0 here, so resampling has to accept a zero size and still
    // give a level that the chain can bring to 1 by 1.
    bex::Picture level = bex::ResamplePicture(picture, picture.width / 4, picture.height / 4);
    const uint32_t levels = bex::MipLevelCount(level.width, level.height);
    // The count includes the level already held, so three levels take two steps.
    for (uint32_t i = 1; i < levels; ++i)
        level = bex::NextMipLevel(level);
    if (level.width != 1 || level.height != 1) std::abort();
    // Room for twice the width and twice the height: a 3 by 2 picture needs 24 texels, in rows of
    // 3 * 8 = 24 bytes, or 6 texels.
    std::vector<uint32_t> mirrored(size_t{picture.width} * picture.height * 4);
    bex::MirrorPixels(reinterpret_cast<const uint8_t*>(picture.texels.data()),
                      static_cast<int32_t>(picture.width * 4), picture.width, picture.height, 4,
                      reinterpret_cast<uint8_t*>(mirrored.data()),
                      static_cast<int32_t>(picture.width * 8));
    // Mirrored both ways, the far corner of the doubled picture must repeat the first source
    // texel.
    if (mirrored.back() != picture.texels.front()) std::abort();
    return 0;
}
