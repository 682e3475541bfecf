/*
 * Converts the system save between its 380 bytes and a struct, and supplies the default values.
 * FromBytes and ToBytes walk the fields in the same order, so a change to one needs the same
 * change in the other. FromBytes takes values as they are; ClampOptions is a separate step for
 * bytes from a file.
 */
#include "shell/save/SystemSaveImage.h"

#include <algorithm>

#include "common/ByteReader.h"

namespace bex {

namespace {

// Appends at a running position and checks no bounds, so the span must have room for all that is
// written.
class ByteWriter {
public:
    explicit ByteWriter(std::span<uint8_t> bytes) : bytes_(bytes) {}
    void U8(uint8_t v) { bytes_[at_++] = v; }
    // Low byte first: 0x1234 is stored as 34 12.
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    template <size_t N>
    void Bytes(const std::array<uint8_t, N>& data) {
        std::copy(data.begin(), data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ += N;
    }
    size_t Written() const { return at_; }

private:
    std::span<uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace

// In the order of the Option indexes: difficulty 1, sound mode 1, three volumes at 15, then eight
// switches on.
std::array<uint8_t, kOptionCount> DefaultOptionBytes() {
    return {1, 1, 15, 15, 15, 1, 1, 1, 1, 1, 1, 1, 1};
}

PadMapping DefaultPadMapping() {
    // Each entry is a bit mask; the two zeros add no bit.
    return {32, 64, 128, 256, 0, 0, 2048, 4096};
}

SystemSaveImage SystemSaveImage::Defaults() {
    SystemSaveImage image;
    image.options = DefaultOptionBytes();
    image.padMappings.fill(DefaultPadMapping());
    return image;
}

SystemSaveImage SystemSaveImage::FromBytes(std::span<const uint8_t, kSize> bytes) {
    SystemSaveImage image;
    ByteReader in(bytes);
    in.Bytes(image.options);
    in.Bytes(image.unlockBits);
    in.Bytes(image.reserved77);
    for (uint32_t& value : image.keptValues)
        value = in.U32();
    for (PadMapping& mapping : image.padMappings) {
        for (uint32_t& bit : mapping)
            bit = in.U32();
    }
    // Offset 216: 13 + 64 + 3 option, unlock and reserved bytes, 8 of kept values and 128 of pad
    // mappings.
    image.autoSave = in.U8();
    image.reserved217 = in.U8();
    image.rankWord = in.U16();
    for (KeyRecord& record : image.keyRecords)
        in.Bytes(record);
    image.gameOptions = in.U32();
    image.featureOffOptions = in.U32();
    return image;
}

std::array<uint8_t, SystemSaveImage::kSize> SystemSaveImage::ToBytes() const {
    std::array<uint8_t, kSize> bytes{};
    ByteWriter out(bytes);
    out.Bytes(options);
    out.Bytes(unlockBits);
    out.Bytes(reserved77);
    for (uint32_t value : keptValues)
        out.U32(value);
    for (const PadMapping& mapping : padMappings) {
        for (uint32_t bit : mapping)
            out.U32(bit);
    }
    out.U8(autoSave);
    out.U8(reserved217);
    out.U16(rankWord);
    for (const KeyRecord& record : keyRecords)
        out.Bytes(record);
    out.U32(gameOptions);
    out.U32(featureOffOptions);
    return bytes;
}

void SystemSaveImage::ClampOptions() {
    uint8_t& difficulty = options[Option::kDifficulty];
    // Only the upper end needs a limit, as the bytes are unsigned: a difficulty of 7 becomes 2, a
    // volume of 200 becomes 15.
    difficulty = std::min(difficulty, kMaxDifficulty);
    for (int volume : {Option::kMusicVolume, Option::kSeVolume, Option::kVoiceVolume})
        options[volume] = std::min(options[volume], kMaxVolumeLevel);
    // The switches are read as "not 0"; keep them 0 or 1 for the screens that show them.
    for (int i = Option::kRuleBit4; i < static_cast<int>(kOptionCount); ++i)
        options[i] = options[i] != 0;
    autoSave = autoSave != 0;
}

}  // namespace bex
