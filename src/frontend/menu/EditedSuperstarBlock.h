#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "frontend/menu/EditedSuperstarLayout.h"
#include "match/body/EditPartList.h"

namespace bex {

// One edited superstar of the edit save: a read view over its 452 bytes. Texts end at their
// first zero or at the end of their field, whichever comes first (the name keeps its last byte
// for the zero, as the editor writes it); indexes past a list read 0.
class EditedSuperstarRecord {
public:
    static constexpr size_t kBytes = edit_record::kBytes;
    static constexpr int kRelated = 4;
    static constexpr int kScreenPictures = 4;
    static constexpr int kBodyPartCodeBytes = 56;
    static constexpr int kBodyParts = 18;
    static constexpr int kScales = 54;
    static constexpr int kAbilities = 14;
    static constexpr int kMoves = 84;
    static constexpr int kEntranceBytes = 49;
    static constexpr int kItems = 6;
    // 21 bytes: 20 characters and a zero.
    static constexpr size_t kNameLength = 20;

    explicit EditedSuperstarRecord(std::span<const uint8_t, kBytes> bytes) : bytes_(bytes) {}

    std::string_view Name() const { return Text(0, kNameLength); }
    // Shown by the results screen.
    std::string_view ShortName() const { return Text(21, 11); }
    std::string_view Nickname() const { return Text(32, 26); }
    // 200: none.
    uint8_t NicknameIndex() const { return bytes_[58]; }
    // 1 male, 2 female.
    uint8_t Gender() const { return bytes_[59]; }
    uint8_t PictureId() const { return bytes_[60]; }
    // Roster ids of up to four superstars who may run in (below 50 used), and 0 ally, 1 enemy,
    // 2 random for each.
    uint8_t Related(int i) const { return At(61, kRelated, i); }
    uint8_t Relation(int i) const { return At(65, kRelated, i); }
    // The third name of the entrance scene.
    std::string_view SceneName() const { return Text(69, 7); }
    std::string_view Faction() const { return Text(edit_record::kFaction, 6); }
    // Always written as 0.
    uint8_t Reserved75() const { return bytes_[edit_record::kReserved75]; }
    uint8_t Reserved85() const { return bytes_[edit_record::kReserved85]; }
    // Never written by the editor.
    uint8_t Reserved451() const { return bytes_[edit_record::kReserved451]; }
    // The arena sign-board code of screen picture i, a 16-bit word.
    uint16_t ScreenPicture(int i) const {
        return InRange(i, kScreenPictures)
                   ? static_cast<uint16_t>(bytes_[76 + 2 * i] | bytes_[77 + 2 * i] << 8)
                   : 0;
    }
    // 0..9.
    uint8_t VoiceType() const { return bytes_[84]; }
    // The body's part codes: gender (0 male), body type, then 18 part triples.
    std::span<const uint8_t, kBodyPartCodeBytes> BodyPartCodes() const {
        return bytes_.subspan<86, kBodyPartCodeBytes>();
    }
    // The model code of body part k (the first byte of its triple).
    uint8_t PartModelCode(int k) const { return InRange(k, kBodyParts) ? bytes_[88 + 3 * k] : 0; }
    // 0 male body set, else female.
    uint8_t BodyGenderFlag() const { return bytes_[86]; }
    uint8_t SkinType() const { return bytes_[87]; }
    // (model, texture, colour) of body part k; zeros outside 0..17.
    std::array<uint8_t, 3> PartTriple(int k) const;
    // The body codes in the form the part list builder takes.
    ::bex::BodyPartCodes PartCodes() const;
    ::bex::BoneScaleRecord BoneScales() const;
    ::bex::HeadAndExtrasRecord HeadAndExtras() const;
    int8_t Scale(int i) const { return static_cast<int8_t>(At(142, kScales, i)); }
    std::span<const uint8_t, kScales> Scales() const { return bytes_.subspan<142, kScales>(); }
    // Stored as the match value plus 5.
    uint8_t Ability(int i) const { return At(196, kAbilities, i); }
    // Above 8 a placeholder, chosen by the inches byte.
    int8_t HeightFeet() const { return static_cast<int8_t>(bytes_[210]); }
    uint8_t HeightInches() const { return bytes_[211]; }
    // 600..603 are placeholders.
    int16_t Weight() const { return static_cast<int16_t>(bytes_[212] | bytes_[213] << 8); }
    uint8_t RemainingPoints() const { return bytes_[edit_record::kRemainingPoints]; }
    uint8_t PointBudget() const { return bytes_[edit_record::kPointBudget]; }
    uint16_t MoveId(int i) const {
        return InRange(i, kMoves)
                   ? static_cast<uint16_t>(bytes_[216 + 2 * i] | bytes_[217 + 2 * i] << 8)
                   : 0;
    }
    // e0..e48.
    uint8_t Entrance(int i) const { return At(384, kEntranceBytes, i); }
    // Five carried items, then the held one; 255 none.
    std::array<uint8_t, kItems> ItemSet() const;

    std::span<const uint8_t, kBytes> Bytes() const { return bytes_; }

private:
    static bool InRange(int i, int count) { return i >= 0 && i < count; }
    uint8_t At(size_t offset, int count, int i) const {
        return InRange(i, count) ? bytes_[offset + static_cast<size_t>(i)] : 0;
    }
    std::string_view Text(size_t offset, size_t size) const;

    std::span<const uint8_t, kBytes> bytes_;
};

// The 7696-byte image of the edit save: tag, sixteen slot statuses and names, and sixteen
// edited-superstar records. The one place every reader of edit saves goes through.
class EditedSuperstarBlock {
public:
    static constexpr size_t kBytes = edit_block::kBytes;
    static constexpr int kSlots = 16;
    static constexpr int kSlotNameBytes = 21;
    // A name without its zero is read to here, never into the next one.
    static constexpr int kSlotNameLength = 20;
    // A status below it is a used slot (the face picture id); 100 is empty.
    static constexpr uint8_t kEmptySlot = 100;
    static constexpr size_t kTagOffset = 4;
    static constexpr size_t kStatusOffset = 13;
    static constexpr size_t kNameOffset = 29;
    static constexpr size_t kRecordOffset = 462;
    static constexpr char kTag[] = "KOFD1130";

    explicit EditedSuperstarBlock(std::span<const uint8_t, kBytes> bytes) : bytes_(bytes) {}

    // The tag with its zero; without it no slot counts as used.
    bool HasTag() const;
    // 100 for a slot outside 0..15.
    uint8_t SlotStatus(int slot) const;
    bool SlotUsed(int slot) const { return HasTag() && SlotStatus(slot) < kEmptySlot; }
    // At most kSlotNameLength characters.
    std::string_view SlotName(int slot) const;
    // An all-zero record for a slot outside 0..15.
    EditedSuperstarRecord Record(int slot) const;
    // Year of the century, month, day, hour, minute, second of the slot's last save; zeros for
    // a slot outside 0..15. A year of 0 shows no date.
    std::array<uint8_t, edit_block::kDateBytes> SlotDate(int slot) const;
    // Bytes the program never writes: they go back to the file as they were read.
    std::array<uint8_t, 4> LeadingReserved() const;
    uint8_t Reserved461() const { return bytes_[edit_block::kReserved461]; }
    std::array<uint8_t, 2> TrailingReserved() const;
    // Tag, statuses, names and dates: the part the editor mirrors.
    std::span<const uint8_t, edit_block::kDirectoryBytes> Directory() const {
        return bytes_.subspan<edit_block::kDirectory, edit_block::kDirectoryBytes>();
    }

    static constexpr size_t RecordOffset(int slot) {
        return kRecordOffset + EditedSuperstarRecord::kBytes * static_cast<size_t>(slot);
    }

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }

    std::span<const uint8_t, kBytes> bytes_;
};

}  // namespace bex
