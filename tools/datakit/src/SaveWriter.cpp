#include "SaveWriter.h"

#include <cstring>
#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {
constexpr char kTag[] = "KOFD1130";
constexpr size_t kTagOffset = 4;
constexpr size_t kStatusOffset = 13;
constexpr size_t kSlotNameOffset = 29;
constexpr size_t kSlotNameSize = 21;
constexpr size_t kSlotDateOffset = 365;
constexpr size_t kShaderSwitchOffset = kEditRecordOffset + 419;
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

std::vector<uint8_t> EditedSuperstarBytes(const EditedSuperstarDescription& record) {
    ByteWriter out;
    out.FixedText(record.name, 21);
    out.FixedText(record.shortName, 11);
    out.FixedText(record.nickname, 26);
    out.U8(record.nicknameIndex);
    out.U8(record.gender);
    out.U8(record.pictureId);
    out.Bytes(record.relatedIds);
    out.Bytes(record.relationKinds);
    out.FixedText(record.faction, 6);
    out.U8(record.reserved75);
    for (const uint16_t code : record.signBoards)
        out.U16(code);
    out.U8(record.voice);
    out.U8(record.reserved85);
    out.U8(record.bodyGender);
    out.U8(record.skinType);
    for (const auto& triple : record.partTriples)
        out.Bytes(triple);
    for (const int8_t scale : record.boneScales)
        out.U8(static_cast<uint8_t>(scale));
    out.Bytes(record.abilities);
    out.U8(static_cast<uint8_t>(record.heightFeet));
    out.U8(record.heightInches);
    out.U16(record.weightLbs);
    out.U8(record.remainingPoints);
    out.U8(record.pointBudget);
    for (const uint16_t move : record.moveIds)
        out.U16(move);
    out.Bytes(record.entranceBytes);
    out.Bytes(record.headAndExtras);
    out.U8(record.reserved451);
    if (out.Size() != kEditRecordSize) throw std::logic_error("edited superstar layout");
    return std::move(out.Data());
}

void EditSaveDescription::Place(int slot, const EditedSuperstarDescription& record) {
    if (slot < 0 || slot >= 16) throw std::out_of_range("edit slot");
    const size_t k = static_cast<size_t>(slot);
    statuses[k] = record.pictureId;
    slotNames[k] = record.name;
    records[k] = record;
}

std::vector<uint8_t> EditSaveBytes(const EditSaveDescription& save) {
    std::vector<uint8_t> bytes(kEditSaveSize, 0);
    std::memcpy(bytes.data(), save.leadingBytes.data(), save.leadingBytes.size());
    if (save.tagged) std::memcpy(bytes.data() + kTagOffset, kTag, sizeof kTag);
    std::memcpy(bytes.data() + kStatusOffset, save.statuses.data(), save.statuses.size());
    for (size_t k = 0; k < 16; ++k) {
        ByteWriter name;
        name.FixedText(save.slotNames[k], kSlotNameSize);
        std::memcpy(bytes.data() + kSlotNameOffset + kSlotNameSize * k, name.Data().data(),
                    kSlotNameSize);
        std::memcpy(bytes.data() + kSlotDateOffset + 6 * k, save.slotDates[k].data(), 6);
        if (save.records[k]) {
            const std::vector<uint8_t> record = EditedSuperstarBytes(*save.records[k]);
            std::memcpy(bytes.data() + kEditRecordOffset + kEditRecordSize * k, record.data(),
                        record.size());
        }
    }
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
