/*
 * Decodes one entry of an edit move group from raw bytes into names, status values and the motions
 * a preview plays. MoveRecordIn finds the entry and wraps it in a view that only borrows the
 * header bytes, so the headers must outlive it. RecordOffset turns a record number into a byte
 * offset, and the bounded readers Byte, Word and Text fetch fields from there. The type byte
 * decides which offsets Power and Flag use and whether StepKind and PreviewMotions yield anything.
 */
#include "editor/moves/MoveRecordView.h"

#include <algorithm>

#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"

namespace bex {

namespace {

constexpr size_t kDisplayName = 4;
constexpr size_t kDisplayNameEnd = 28;
// Folder, stem and marker lie end to end in a record: 45 + 16 = 61 and 61 + 16 = 77.
constexpr size_t kMotionFolder = 45;
constexpr size_t kMotionStem = 61;
constexpr size_t kMotionText = 16;
constexpr size_t kMarker = 77;
constexpr size_t kMarkerText = 19;
constexpr size_t kClassByte = 232;
constexpr size_t kClassLetter = 233;
constexpr size_t kPowerOfType2 = 242;
constexpr size_t kFlagOfType2 = 246;
constexpr size_t kPowerOfType1 = 248;
constexpr size_t kFlagOfType1 = 266;
// The largest size_t, so a Byte or Word read at it fails the bounds test and gives 0.
constexpr size_t kPast = static_cast<size_t>(-1);

}  // namespace

std::string MoveMotionName::Path() const {
    return folder + "\\" + stem + ".fmo";
}

MoveRecordView::MoveRecordView(std::span<const uint8_t> entry, int group)
    : entry_(entry), group_(group) {}

size_t MoveRecordView::RecordOffset(int record) const {
    if (group_ < 0 || group_ >= EditMoveHeaders::kTables || record < 0) return kPast;
    const int wide = EditMoveHeaders::kEntryRecords[static_cast<size_t>(group_)][0];
    if (record < wide) return static_cast<size_t>(record) * kFmhRecordBytes[1];
    // With one 276-byte record in front, record 2 starts at 276 + (2 - 1) * 248 = 524. A record
    // number past the entry is not caught here but by the readers.
    return static_cast<size_t>(wide) * kFmhRecordBytes[1] +
           static_cast<size_t>(record - wide) * kFmhRecordBytes[2];
}

uint8_t MoveRecordView::Byte(size_t offset) const {
    return offset < entry_.size() ? entry_[offset] : 0;
}

uint16_t MoveRecordView::Word(size_t offset) const {
    // The first test keeps the subtraction from wrapping. The low byte comes first: 0xB0, 0x04
    // reads as 0x04B0 = 1200.
    if (offset >= entry_.size() || entry_.size() - offset < 2) return 0;
    return static_cast<uint16_t>(entry_[offset] | entry_[offset + 1] << 8);
}

std::string MoveRecordView::Text(size_t offset, size_t width) const {
    if (offset >= entry_.size()) return {};
    const auto first = entry_.begin() + static_cast<long>(offset);
    // A text that fills its whole field has no closing zero, so the width or the entry's end stops
    // it.
    const auto last = first + static_cast<long>(std::min(width, entry_.size() - offset));
    return std::string(first, std::find(first, last, uint8_t{0}));
}

MoveMotionName MoveRecordView::Motion(int record) const {
    const size_t base = RecordOffset(record);
    // Tested before the sums below, which would otherwise wrap round to a small offset inside the
    // entry.
    if (base == kPast) return {};
    return {Text(base + kMotionFolder, kMotionText), Text(base + kMotionStem, kMotionText)};
}

StepMarker MoveRecordView::MarkerOf(int record) const {
    const size_t base = RecordOffset(record);
    if (base == kPast) return StepMarker::kNone;
    const std::string marker = Text(base + kMarker, kMarkerText);
    if (marker == "NEXT") return StepMarker::kNext;
    if (marker == "NEXT2") return StepMarker::kNext2;
    return StepMarker::kNone;
}

uint8_t MoveRecordView::Type() const {
    return Byte(StatusOffset());
}

std::string MoveRecordView::DisplayName() const {
    return Text(kDisplayName, kDisplayNameEnd - kDisplayName);
}

char MoveRecordView::ClassLetter() const {
    return static_cast<char>(Byte(StatusOffset() + kClassLetter));
}

uint16_t MoveRecordView::Power() const {
    switch (Type()) {
        case 1:
            return Word(StatusOffset() + kPowerOfType1);
        case 2:
            return Word(StatusOffset() + kPowerOfType2);
        default:
            return 0;
    }
}

uint8_t MoveRecordView::Flag() const {
    switch (Type()) {
        case 1:
            return Byte(StatusOffset() + kFlagOfType1);
        case 2:
            return Byte(StatusOffset() + kFlagOfType2);
        default:
            return 0;
    }
}

StepMarker MoveRecordView::Marker() const {
    return MarkerOf(0);
}

// Records 0 and 1 hold the first pair's motions, so NEXT leads to record 2 and NEXT2 to record 4.
uint8_t MoveRecordView::StepKind() const {
    if (Type() != 2) return 0;
    int record = 0;
    switch (Marker()) {
        case StepMarker::kNext:
            record = 2;
            break;
        case StepMarker::kNext2:
            record = 4;
            break;
        case StepMarker::kNone:
            return 0;
    }
    const size_t base = RecordOffset(record);
    return base == kPast ? 0 : Byte(base + kClassByte);
}

MovePreviewMotions MoveRecordView::PreviewMotions() const {
    MovePreviewMotions m;
    // This group's type was read from record 1, and its motions start there too: wrestler in 1,
    // partner in 2.
    if (Type() == 1 && group_ == kGroup27) {
        m.wrestler[0] = Motion(1);
        m.partner = Motion(2);
        m.paired = true;
    } else if (Type() == 1) {
        // Each step's marker says whether a further step follows; a step without a motion
        // ends the chain.
        m.wrestler[0] = Motion(0);
        // Record 0's marker admits step 1 and record 1's admits step 2; NEXT2 stops the chain just
        // as no marker does.
        for (int step = 1; step < 3 && MarkerOf(step - 1) == StepMarker::kNext; ++step) {
            MoveMotionName next = Motion(step);
            if (next.Empty()) break;
            m.wrestler[static_cast<size_t>(step)] = std::move(next);
        }
    } else if (Type() == 2) {
        m.wrestler[0] = Motion(0);
        m.partner = Motion(1);
        m.paired = true;
    } else {
        return m;
    }
    m.shown = true;
    return m;
}

uint16_t MoveGroupCount(const EditMoveHeaders* headers, int group) {
    if (!headers || group < 0 || group >= EditMoveHeaders::kTables) return 0;
    const size_t bytes = EditMoveHeaders::EntryBytes(group);
    const size_t held = headers->entries[static_cast<size_t>(group)].size() / bytes;
    // A header count of 40 over bytes for 38 entries gives 38.
    return static_cast<uint16_t>(
        std::min<size_t>(headers->counts[static_cast<size_t>(group)], held));
}

MoveRecordView MoveRecordIn(const EditMoveHeaders* headers, int group, uint16_t index) {
    // Null headers or a bad group count as 0 records, so this test also guards the accesses below.
    if (index >= MoveGroupCount(headers, group)) return {};
    const size_t bytes = EditMoveHeaders::EntryBytes(group);
    return MoveRecordView(std::span<const uint8_t>(headers->Entry(group, index), bytes), group);
}

}  // namespace bex
