#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace bex {

struct EditMoveHeaders;

// A motion a move record names: folder and file stem, 16 bytes each.
struct MoveMotionName {
    std::string folder;
    std::string stem;

    bool Empty() const { return stem.empty(); }
    // "folder\stem.fmo".
    std::string Path() const;
};

enum class StepMarker : uint8_t { kNone, kNext, kNext2 };

// What the preview plays for a move: up to three steps of the wrestler, the partner's motion,
// and whether the partner runs in step with the wrestler. `shown` is false for a record type
// that has no preview.
struct MovePreviewMotions {
    bool shown = false;
    std::array<MoveMotionName, 3> wrestler{};
    MoveMotionName partner;
    bool paired = false;
};

// The fields the editor reads from one entry of an edit move group. An entry is the group's
// 276-byte records followed by its 248-byte ones; a chained step and a partner are read from
// their own record. Every read stays inside the entry: a field past it reads as empty or 0.
class MoveRecordView {
public:
    static constexpr int kGroup27 = 27;

    MoveRecordView() = default;
    MoveRecordView(std::span<const uint8_t> entry, int group);

    bool Empty() const { return entry_.empty(); }
    int Group() const { return group_; }

    // 1 (one wrestler) or 2 (two wrestlers); any other value has no status and no preview.
    uint8_t Type() const;
    bool HasStatus() const { return Type() == 1 || Type() == 2; }
    std::string DisplayName() const;
    char ClassLetter() const;
    bool Special() const { return HasStatus() && ClassLetter() == 'S'; }
    uint16_t Power() const;
    uint8_t Flag() const;
    StepMarker Marker() const;
    // The step kind a type-2 record's marker leads to (6 or 7 in the data); 0 without one.
    uint8_t StepKind() const;
    MovePreviewMotions PreviewMotions() const;

private:
    size_t RecordOffset(int record) const;
    // Group 27 keeps its status in its second record.
    size_t StatusOffset() const { return RecordOffset(group_ == kGroup27 ? 1 : 0); }
    uint8_t Byte(size_t offset) const;
    uint16_t Word(size_t offset) const;
    std::string Text(size_t offset, size_t width) const;
    MoveMotionName Motion(int record) const;
    StepMarker MarkerOf(int record) const;

    std::span<const uint8_t> entry_;
    int group_ = -1;
};

// The records of a group its table really holds (0 without headers or for a group out of range).
uint16_t MoveGroupCount(const EditMoveHeaders* headers, int group);
// Record `index` of the group; an empty view when it is not below MoveGroupCount.
MoveRecordView MoveRecordIn(const EditMoveHeaders* headers, int group, uint16_t index);

}  // namespace bex
