#include "SaveWriter.h"

#include <cstring>
#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {
constexpr char kTag[] = "KOFD1130";
constexpr size_t kTagOffset = 4;
constexpr size_t kStatusOffset = 13;
constexpr size_t kShaderSwitchOffset = 881;
constexpr size_t kEditRecordSize = 452;
}  // namespace

std::array<KeyRecordBytes, 4> DefaultKeyRecords() {
    KeyRecordBytes preset{};
    const uint8_t head[] = {1, 203, 205, 200, 208, 31, 30, 32, 46, 17, 18, 28};
    std::memcpy(preset.data(), head, sizeof head);
    for (uint8_t i = 0; i < 7; ++i)
        preset[21 + i] = static_cast<uint8_t>(i + 1);
    std::array<KeyRecordBytes, 4> records;
    records.fill(preset);
    records[0][37] = 1;
    return records;
}

void SystemSaveDescription::SetUnlockCount(int count) {
    unlockBits.fill(0);
    for (int i = 0; i < count && i < 512; ++i)
        unlockBits[i / 8] |= static_cast<uint8_t>(1 << (i % 8));
}

std::vector<uint8_t> SystemSaveBytes(const SystemSaveDescription& save) {
    ByteWriter out;
    out.Bytes(save.options);
    out.Bytes(save.unlockBits);
    out.Bytes(save.reserved77);
    for (uint32_t value : save.keptValues)
        out.U32(value);
    for (const auto& mapping : save.padMappings) {
        for (uint32_t bit : mapping)
            out.U32(bit);
    }
    out.U8(save.autoSave);
    out.U8(save.reserved217);
    out.U16(save.rankWord);
    for (const auto& record : save.keyRecords)
        out.Bytes(record);
    out.U32(save.gameOptions);
    out.U32(save.featureOffOptions);
    if (out.Size() != kSystemSaveSize) throw std::logic_error("system save layout");
    return std::move(out.Data());
}

std::vector<uint8_t> EditSaveBytes(const EditSaveDescription& save) {
    std::vector<uint8_t> bytes(kEditSaveSize, 0);
    if (save.tagged) std::memcpy(bytes.data() + kTagOffset, kTag, sizeof kTag);
    std::memcpy(bytes.data() + kStatusOffset, save.statuses.data(), save.statuses.size());
    for (int k : save.shaderRecords) {
        if (k < 0 || k >= 16) throw std::out_of_range("edit record index");
        bytes[kShaderSwitchOffset + kEditRecordSize * static_cast<size_t>(k)] = 1;
    }
    return bytes;
}

void WriteSystemSave(const std::filesystem::path& root, const SystemSaveDescription& save) {
    WriteFile(root, "SaveData\\System.bin", SystemSaveBytes(save));
}

void WriteEditSave(const std::filesystem::path& root, const EditSaveDescription& save) {
    WriteFile(root, "SaveData\\Edit.bin", EditSaveBytes(save));
}

}  // namespace datakit
