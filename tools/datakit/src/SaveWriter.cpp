/*
 * Turns the two save descriptions into fixed-size byte images, 380 bytes for the system save and
 * 7696 for the edit save, and writes them under an install folder. The system save is appended
 * front to back, so its layout is simply the order of the calls. The edit save starts as a zeroed
 * buffer into which blocks are copied at fixed offsets, with each superstar that is present first
 * built as a 452-byte record of its own. That record follows an offset table checked at compile
 * time, and each value's size is checked again as it is put in.
 */
#include "SaveWriter.h"

#include <cstring>
#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {
constexpr char kTag[] = "KOFD1130";
constexpr size_t kTagOffset = 4;
constexpr size_t kStatusOffset = 13;
// The blocks for the 16 slots touch end to end: names from 29 run 16 * 21 bytes to 365, dates 16 *
// 6 bytes to 461, and after the single byte there the records run from 462 for 16 * 452 bytes to
// 7694.
constexpr size_t kSlotNameOffset = 29;
constexpr size_t kSlotNameSize = 21;
constexpr size_t kSlotDateOffset = 365;
constexpr size_t kReserved461Offset = 461;
constexpr size_t kTrailingOffset = 7694;
constexpr size_t kShaderSwitchOffset = kEditRecordOffset + 419;
}  // namespace

// Bytes not set here stay zero: 12 to 20 and 28 to 36 in each record, and 37 in the last three.
std::array<KeyRecordBytes, 4> DefaultKeyRecords() {
    KeyRecordBytes preset{};
    const uint8_t head[] = {1, 203, 205, 200, 208, 31, 30, 32, 46, 17, 18, 28};
    std::memcpy(preset.data(), head, sizeof head);
    for (uint8_t i = 0; i < 7; ++i)
        preset[21 + i] = static_cast<uint8_t>(i + 1);
    std::array<KeyRecordBytes, 4> records;
    records.fill(preset);
    // Must come after the fill, which would otherwise copy the flag into all four records or wipe
    // it.
    records[0][37] = 1;
    return records;
}

// Clears the old bits first, so a smaller count also takes unlocks away. Bits fill from the lowest
// of each byte: a count of 10 gives 0xFF, 0x03, then zeros. Zero or a negative count leaves none,
// and anything above 512 stops at the array's end.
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
    // The fields add up to 13 + 64 + 3 + 8 + 128 + 1 + 1 + 2 + 152 + 4 + 4 = 380. Adding or
    // resizing one without changing kSystemSaveSize ends here.
    if (out.Size() != kSystemSaveSize) throw std::logic_error("system save layout");
    return std::move(out.Data());
}

namespace {

// The record's fields, typed in here apart from the game's own layout so that a round trip
// through the game's readers shows an offset slip on either side: offset and size of each,
// in file order.
enum RecordField : size_t {
    kName,
    kShortName,
    kNickname,
    kNicknameIndex,
    kGender,
    kPictureId,
    kRelatedIds,
    kRelationKinds,
    kFaction,
    kReserved75,
    kSignBoards,
    kVoice,
    kReserved85,
    kBodyGender,
    kSkinType,
    kPartTriples,
    kBoneScales,
    kAbilities,
    kHeightFeet,
    kHeightInches,
    kWeight,
    kRemainingPoints,
    kPointBudget,
    kMoveIds,
    kEntranceBytes,
    kHeadAndExtras,
    kReserved451,
    kRecordFields
};
// Indexed by RecordField, so the rows must stay in the enum's order.
constexpr std::array<std::array<size_t, 2>, kRecordFields> kRecordLayout = {{
    {0, 21},  {21, 11}, {32, 26}, {58, 1},  {59, 1},  {60, 1},    {61, 4},   {65, 4},   {69, 6},
    {75, 1},  {76, 8},  {84, 1},  {85, 1},  {86, 1},  {87, 1},    {88, 54},  {142, 54}, {196, 14},
    {210, 1}, {211, 1}, {212, 2}, {214, 1}, {215, 1}, {216, 168}, {384, 49}, {433, 18}, {451, 1},
}};

// Each row must begin where the one before it ended, and the last must end at 452. An enum entry
// added without a row leaves a {0, 0} row, which also fails because its offset is not the running
// position.
constexpr bool LayoutFillsTheRecord() {
    size_t at = 0;
    for (const auto& [offset, size] : kRecordLayout) {
        if (offset != at) return false;
        at = offset + size;
    }
    return at == kEditRecordSize;
}
static_assert(LayoutFillsTheRecord());

// Writes each field at its own offset, checking that it fills exactly its size.
class RecordOut {
public:
    void Put(RecordField field, ByteWriter&& value) {
        const auto [offset, size] = kRecordLayout[field];
        if (value.Size() != size) throw std::logic_error("edited superstar field size");
        std::memcpy(bytes_.data() + offset, value.Data().data(), size);
    }
    // Starts zeroed, so a field that is never put would stay zero without any error; only wrong
    // sizes are caught.
    std::vector<uint8_t> bytes_ = std::vector<uint8_t>(kEditRecordSize, 0);
};

ByteWriter SaveText(const std::string& text, size_t field) {
    ByteWriter out;
    out.FixedText(text, field);
    return out;
}

ByteWriter Byte(uint8_t value) {
    ByteWriter out;
    out.U8(value);
    return out;
}

// The cast keeps the bit pattern of signed values, so a bone scale of -50 is stored as 206.
template <typename Container>
ByteWriter SaveBytes(const Container& values) {
    ByteWriter out;
    for (const auto value : values)
        out.U8(static_cast<uint8_t>(value));
    return out;
}

template <size_t N>
ByteWriter SaveWords(const std::array<uint16_t, N>& values) {
    ByteWriter out;
    for (const uint16_t value : values)
        out.U16(value);
    return out;
}

}  // namespace

// Puts all 27 fields once. The text widths given here repeat the table's sizes, and a mismatch
// between the two throws std::logic_error.
std::vector<uint8_t> EditedSuperstarBytes(const EditedSuperstarDescription& record) {
    RecordOut out;
    out.Put(kName, SaveText(record.name, 21));
    out.Put(kShortName, SaveText(record.shortName, 11));
    out.Put(kNickname, SaveText(record.nickname, 26));
    out.Put(kNicknameIndex, Byte(record.nicknameIndex));
    out.Put(kGender, Byte(record.gender));
    out.Put(kPictureId, Byte(record.pictureId));
    out.Put(kRelatedIds, SaveBytes(record.relatedIds));
    out.Put(kRelationKinds, SaveBytes(record.relationKinds));
    out.Put(kFaction, SaveText(record.faction, 6));
    out.Put(kReserved75, Byte(record.reserved75));
    out.Put(kSignBoards, SaveWords(record.signBoards));
    out.Put(kVoice, Byte(record.voice));
    out.Put(kReserved85, Byte(record.reserved85));
    out.Put(kBodyGender, Byte(record.bodyGender));
    out.Put(kSkinType, Byte(record.skinType));
    ByteWriter triples;
    for (const auto& triple : record.partTriples)
        triples.Bytes(triple);
    out.Put(kPartTriples, std::move(triples));
    out.Put(kBoneScales, SaveBytes(record.boneScales));
    out.Put(kAbilities, SaveBytes(record.abilities));
    out.Put(kHeightFeet, Byte(static_cast<uint8_t>(record.heightFeet)));
    out.Put(kHeightInches, Byte(record.heightInches));
    // The one-element array lets the two-byte weight go through the same word writer as the lists.
    out.Put(kWeight, SaveWords(std::array<uint16_t, 1>{record.weightLbs}));
    out.Put(kRemainingPoints, Byte(record.remainingPoints));
    out.Put(kPointBudget, Byte(record.pointBudget));
    out.Put(kMoveIds, SaveWords(record.moveIds));
    out.Put(kEntranceBytes, SaveBytes(record.entranceBytes));
    out.Put(kHeadAndExtras, SaveBytes(record.headAndExtras));
    out.Put(kReserved451, Byte(record.reserved451));
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // record would be copied.
    return std::move(out.bytes_);
}

// The slot is checked before anything changes, so a bad one leaves the description as it was. The
// slot's date is not touched and has to be set separately.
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
    // sizeof counts the terminating NUL, so nine bytes fill 4 to 12 and end right where the
    // statuses begin. An untagged save keeps zeros there.
    if (save.tagged) std::memcpy(bytes.data() + kTagOffset, kTag, sizeof kTag);
    std::memcpy(bytes.data() + kStatusOffset, save.statuses.data(), save.statuses.size());
    for (size_t k = 0; k < 16; ++k) {
        ByteWriter name;
        name.FixedText(save.slotNames[k], kSlotNameSize);
        std::memcpy(bytes.data() + kSlotNameOffset + kSlotNameSize * k, name.Data().data(),
                    kSlotNameSize);
        std::memcpy(bytes.data() + kSlotDateOffset + 6 * k, save.slotDates[k].data(), 6);
        // Status, name and date are written whether or not the slot has a record, so filling
        // records directly instead of through Place can leave them disagreeing.
        if (save.records[k]) {
            const std::vector<uint8_t> record = EditedSuperstarBytes(*save.records[k]);
            std::memcpy(bytes.data() + kEditRecordOffset + kEditRecordSize * k, record.data(),
                        record.size());
        }
    }
    bytes[kReserved461Offset] = save.reserved461;
    std::memcpy(bytes.data() + kTrailingOffset, save.trailingBytes.data(),
                save.trailingBytes.size());
    // Runs after the records are copied, since a record's own entrance byte 35 would overwrite the
    // switch. Index 2 sets byte 881 + 2 * 452 = 1785, even if that slot has no record.
    for (int k : save.shaderRecords) {
        if (k < 0 || k >= 16) throw std::out_of_range("edit record index");
        bytes[kShaderSwitchOffset + kEditRecordSize * static_cast<size_t>(k)] = 1;
    }
    return bytes;
}

// The bytes are built before WriteFile is entered, so a layout error throws without the file being
// touched.
void WriteSystemSave(const std::filesystem::path& root, const SystemSaveDescription& save) {
    WriteFile(root, "SaveData\\System.bin", SystemSaveBytes(save));
}

void WriteEditSave(const std::filesystem::path& root, const EditSaveDescription& save) {
    WriteFile(root, "SaveData\\Edit.bin", EditSaveBytes(save));
}

}  // namespace datakit
