/*
 * Reads edited superstar records so that out-of-range values do not reach the caller. Both
 * CheckedEditRecord overloads go through CheckedEditRecordCopy, which copies the bytes, cuts
 * unterminated texts, and then lets a RecordCheck pass over the profile, body, abilities, moves
 * and entrance. Every replacement happens in the copy; the source stays as it was.
 * CheckedSlotStatus decides whether a slot of the block counts as saved, and with that whether
 * replacements are reported.
 */
#include "frontend/menu/CheckedEditSave.h"

#include <algorithm>

#include "common/DebugText.h"
#include "engine/motion/EditMoves.h"

namespace bex {

namespace {

using namespace edit_record;

// The character count leaves out the terminator, so a field takes up one byte more: the name has
// characters at 0 to 19 and its closing zero at 20.
struct TextField {
    const char* name;
    size_t offset;
    size_t characters;
};

constexpr TextField kTextFields[] = {{"name", kName, 20},
                                     {"short name", kShortName, 10},
                                     {"nickname", kNickname, 25},
                                     {"faction", kFaction, 5}};

// The largest value of each entrance byte: switches 1, colours 7 (eight colours), animations and
// speeds by their lists, the unused e20..e23 0, then the rows of the five name lists. The
// audience and gate speeds (e33, e39) start at 2 in the editor but 0..4 is what the lights take.
constexpr uint8_t kEntranceMax[kEntranceCount] = {
    1,  7,  7,  7,  7, 7, 7, 7, 7, 7, 9, 4,  // slope lights
    1,  7,  3,  4,                           // stage lights
    1,  7,  7,  7,                           // video-wall lights
    0,  0,  0,  0,                           // unused
    1,  7,  7,  3,  4,                       // ring lights
    3,                                       // hall brightness
    1,  7,  5,  4,                           // audience lights
    1,  1,                                   // spot lights
    1,  7,  2,  4,                           // gate lights
    1,  7,                                   // fog
    1,  4,                                   // camera flash
    31, 99, 99, 31, 99};  // fireworks, music, movie, versus motion, entrance moves

constexpr uint8_t kNoNickname = 200;
// Rows 0 to 189 are accepted, and 200 for none; the values 190 to 199 and those above 200 become
// 200.
constexpr int kNicknameRows = 190;
constexpr uint8_t kNoRelated = 255;
constexpr int kRosterIds = 47;
// One past the largest byte value, which is why sign boards are checked as 16-bit words.
constexpr uint16_t kNoSignBoard = 256;

// Replaces what is out of range in one record copy, one debug line per field it replaces.
class RecordCheck {
public:
    // Keeps a reference, so the copy has to outlive the checker and later checks see earlier
    // replacements. With report false values are still replaced, only without debug lines. The
    // name and slot serve the messages alone.
    RecordCheck(EditedRecordBytes& bytes, const char* where, int slot, bool report)
        : bytes_(bytes), where_(where), slot_(slot), report_(report) {}

    uint8_t U8(size_t offset) const { return bytes_[offset]; }
    uint16_t U16(size_t offset) const {
        // Low byte first: the bytes 0x2C, 0x01 read as 300. Word writes in the same order.
        return static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }

    // Writes without a test or a debug line, for a caller that has reported the change itself.
    void Set(size_t offset, uint8_t value) { bytes_[offset] = value; }
    // A value that already equals its replacement (a move 0 of an empty group) is left quiet.
    void Byte(size_t offset, const char* field, int index, bool ok, uint8_t replacement) {
        if (ok || bytes_[offset] == replacement) return;
        Line(field, index, bytes_[offset], replacement);
        bytes_[offset] = replacement;
    }
    void Word(size_t offset, const char* field, int index, bool ok, uint16_t replacement) {
        if (ok || U16(offset) == replacement) return;
        Line(field, index, U16(offset), replacement);
        bytes_[offset] = static_cast<uint8_t>(replacement);
        bytes_[offset + 1] = static_cast<uint8_t>(replacement >> 8);
    }
    void Line(const char* field, int index, int value, int replacement) const {
        if (!report_) return;
        // A negative index marks a field that is not part of an array, and the message then leaves
        // the index out.
        if (index < 0)
            DebugLine("%s: slot %d %s %d is out of range; it reads as %d", where_, slot_, field,
                      value, replacement);
        else
            DebugLine("%s: slot %d %s %d value %d is out of range; it reads as %d", where_, slot_,
                      field, index, value, replacement);
    }

private:
    EditedRecordBytes& bytes_;
    const char* where_;
    int slot_;
    bool report_;
};

// Looks for a zero among the allowed characters and, if there is none, puts one right behind them.
// A name of exactly 20 characters that already ends there passes without a message, and bytes
// after an earlier zero are left alone.
void CheckTexts(EditedRecordBytes& copy, const char* where, int slot, bool report) {
    for (const TextField& field : kTextFields) {
        const auto begin = copy.begin() + static_cast<long>(field.offset);
        const auto end = begin + static_cast<long>(field.characters);
        if (std::find(begin, end, uint8_t{0}) != end) continue;
        if (*end != 0 && report)
            DebugLine("%s: slot %d %s has no end within %zu characters; it is cut there", where,
                      slot, field.name, field.characters);
        *end = 0;
    }
}

void CheckProfile(RecordCheck& c) {
    const uint8_t gender = c.U8(kGender);
    c.Byte(kGender, "gender", -1, gender >= 1 && gender <= 3, 1);
    c.Byte(kPictureId, "picture", -1, c.U8(kPictureId) < 80, 0);
    const uint8_t nickname = c.U8(kNicknameIndex);
    c.Byte(kNicknameIndex, "nickname index", -1,
           nickname < kNicknameRows || nickname == kNoNickname, kNoNickname);
    for (int i = 0; i < kRelated; ++i) {
        const size_t at = kRelatedIds + static_cast<size_t>(i);
        // Ids 0 to 46 are accepted, and 255 for none. The relation in the parallel array is judged
        // on its own, so replacing an id does not change it.
        c.Byte(at, "related id", i, c.U8(at) < kRosterIds || c.U8(at) == kNoRelated, kNoRelated);
        const size_t kind = kRelationKinds + static_cast<size_t>(i);
        c.Byte(kind, "relation", i, c.U8(kind) <= 2, 2);
    }
    for (int i = 0; i < kSignBoardCount; ++i) {
        const size_t at = kSignBoards + 2 * static_cast<size_t>(i);
        c.Word(at, "sign board", i, c.U16(at) <= kNoSignBoard, kNoSignBoard);
    }
    c.Byte(kVoice, "voice", -1, c.U8(kVoice) <= 9, 0);
}

void CheckBody(RecordCheck& c) {
    c.Byte(kBodyPartCodes, "body gender flag", -1, c.U8(kBodyPartCodes) <= 1, 1);
    c.Byte(kBodyPartCodes + 1, "skin type", -1, c.U8(kBodyPartCodes + 1) <= 2, 0);
    for (size_t i = 0; i < BoneScaleRecord::kBytes; ++i) {
        // The stored byte is signed: 206 is -50 and stays, 205 is -51 and becomes 0. A debug line
        // shows the raw byte, here 205.
        const int scale = static_cast<int8_t>(c.U8(kBoneScales + i));
        c.Byte(kBoneScales + i, "bone scale", static_cast<int>(i), scale >= -50 && scale <= 50, 0);
    }
}

void CheckAbilities(RecordCheck& c) {
    int sum = 0;
    for (int i = 0; i < kAbilityCount; ++i) {
        const size_t at = kAbilities + static_cast<size_t>(i);
        c.Byte(at, "ability", i, c.U8(at) <= 10, 3);
        // Read back after the check, so a replaced ability counts with its new value 3 in the
        // total.
        sum += c.U8(at);
    }
    const int feet = c.U8(kHeightFeet);
    const int inches = c.U8(kHeightInches);
    // Accepts 4'0" to 8'11" and 9'0" to 9'3". Feet and inches are tested and replaced together:
    // 9'4" is reported as 904 and becomes 6'0".
    if (!((feet >= 4 && feet <= 8 && inches <= 11) || (feet == 9 && inches <= 3))) {
        // Feet and inches are one field: 6'0".
        c.Line("height (feet x 100 + inches)", -1, feet * 100 + inches, 600);
        c.Set(kHeightFeet, 6);
        c.Set(kHeightInches, 0);
    }
    const uint16_t weight = c.U16(kWeightLbs);
    c.Word(kWeightLbs, "weight", -1, weight >= 100 && weight <= 603, 300);
    // The points left over are what the budget leaves after the abilities, never below 0.
    const int budget = c.U8(kPointBudget);
    // With a budget of 40 and abilities adding up to 35 this gives 5; with a sum of 45 it gives 0.
    // The budget is one byte, so the result fits one too. The stored value has to match exactly,
    // which is why this comes after the ability loop.
    const uint8_t remaining = static_cast<uint8_t>(budget > sum ? budget - sum : 0);
    c.Byte(kRemainingPoints, "remaining points", -1, c.U8(kRemainingPoints) == remaining,
           remaining);
}

void CheckMovesAndEntrance(RecordCheck& c, const EditMoveHeaders* moveHeaders) {
    // Without headers there is nothing to measure the move ids against, and they pass unchanged.
    if (moveHeaders) {
        const auto& slots = MoveAssigner::SelectionSlots();
        for (int i = 0; i < kMoveCount; ++i) {
            const size_t at = kMoveIds + 2 * static_cast<size_t>(i);
            // The limit depends on the type of the slot that the move fills. With a count of 12,
            // id 11 stays and 12 becomes 0; with a count of 0 every id becomes 0.
            const uint16_t count = moveHeaders->counts[slots[static_cast<size_t>(i)].type];
            c.Word(at, "move", i, c.U16(at) < count, 0);
        }
    }
    for (int i = 0; i < kEntranceCount; ++i) {
        const size_t at = kEntranceBytes + static_cast<size_t>(i);
        // The bytes are unsigned and 0 is in range for each of them, so one upper limit is enough
        // and 0 serves as the replacement.
        c.Byte(at, "entrance byte", i, c.U8(at) <= kEntranceMax[i], 0);
    }
}

EditedRecordBytes CheckedEditRecordCopy(
    std::span<const uint8_t, EditedSuperstarRecord::kBytes> record, const char* where, int slot,
    const EditMoveHeaders* moveHeaders, bool report) {
    EditedRecordBytes copy{};
    std::copy(record.begin(), record.end(), copy.begin());
    CheckTexts(copy, where, slot, report);
    RecordCheck check(copy, where, slot, report);
    CheckProfile(check);
    CheckBody(check);
    CheckAbilities(check);
    CheckMovesAndEntrance(check, moveHeaders);
    return copy;
}

}  // namespace

uint8_t CheckedSlotStatus(const EditedSuperstarBlock& block, int slot) {
    // The range test comes first so that SlotStatus is not asked for a slot outside the block. A
    // block without its tag reads as empty throughout.
    if (slot < 0 || slot >= EditedSuperstarBlock::kSlots || !block.HasTag())
        return EditedSuperstarBlock::kEmptySlot;
    const uint8_t status = block.SlotStatus(slot);
    // The empty mark is the highest valid status: anything below it counts as saved, anything
    // above is reported and treated as empty.
    if (status > EditedSuperstarBlock::kEmptySlot) {
        DebugLine("Edit.bin: slot %d status %d is out of range; the slot reads as empty", slot,
                  status);
        return EditedSuperstarBlock::kEmptySlot;
    }
    return status;
}

// The view owns no characters, so a caller that keeps the name beyond the life of its storage has
// to copy it.
std::string_view CheckedSlotName(const EditedSuperstarBlock& block, int slot) {
    return block.SlotName(slot);
}

EditedRecordBytes CheckedEditRecord(const EditedSuperstarBlock& block, int slot,
                                    const EditMoveHeaders* moveHeaders) {
    if (slot < 0 || slot >= EditedSuperstarBlock::kSlots) {
        DebugLine("Edit.bin: slot %d has no record; an empty one is used", slot);
        // This record is all zeros and skips the checks, so their replacement values are not
        // filled in.
        return {};
    }
    // A slot never saved holds whatever the fresh file held: it reads as a new superstar's
    // values without a line for each.
    const bool saved = CheckedSlotStatus(block, slot) < EditedSuperstarBlock::kEmptySlot;
    return CheckedEditRecordCopy(block.Record(slot).Bytes(), "Edit.bin", slot, moveHeaders, saved);
}

// For a record that does not come from a block. The slot number only labels the debug lines and is
// not range-checked, and each replacement is reported.
EditedRecordBytes CheckedEditRecord(std::span<const uint8_t, EditedSuperstarRecord::kBytes> record,
                                    const char* where, int slot,
                                    const EditMoveHeaders* moveHeaders) {
    return CheckedEditRecordCopy(record, where, slot, moveHeaders, true);
}

}  // namespace bex
