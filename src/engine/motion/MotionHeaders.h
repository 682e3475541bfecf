#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bex {

struct MotionEntry;
struct SeRecord;

// Byte sizes of the file records of the three tables.
constexpr size_t kFmhRecordBytes[3] = {232, 276, 248};

// Offsets inside a file record that the loaders and the move assigner use.
namespace FmhField {
constexpr size_t kName = 29;
constexpr size_t kMotionFolder = 45;
constexpr size_t kMotionName = 61;
constexpr size_t kNextName = 77;
constexpr size_t kNextNameBytes = 19;
constexpr size_t kSecondNextName = 250;
constexpr size_t kNameBytes = 16;
}  // namespace FmhField

// A record of a linked set by table (0 to 2) and index; empty when it names nothing.
struct MoveRef {
    static constexpr uint8_t kNone = 0xFF;
    uint8_t table = kNone;
    uint16_t index = 0;

    bool Empty() const { return table == kNone; }
    bool operator==(const MoveRef&) const = default;
};

// One sound of a move record: the se_info id and its sound record (null when not found).
struct MoveSound {
    uint16_t id = 0;
    const SeRecord* record = nullptr;
};

// A linked motion-header record (the working form of a file record).
struct DescB {
    uint8_t kind = 0;
    std::string name;
    MotionEntry* pFMO = nullptr;
    MoveRef next;
    uint32_t mask1 = 0;
    uint32_t mask2 = 0;
    // The seven common times at bytes 104 to 116; read them through the accessors below.
    std::array<uint16_t, 4> times4{};
    std::array<uint16_t, 3> times3{};
    // Bit 31 is also set when the motion name ends in "_N", "_X" or "_Y".
    uint32_t motionFlags = 0;
    // Shape codes A, B, C with their start and end times.
    std::array<uint8_t, 3> shapeCodes{};
    std::array<uint16_t, 3> shapeStarts{};
    std::array<uint16_t, 3> shapeEnds{};
    std::array<uint8_t, 3> impactStrengths{};
    std::array<uint8_t, 3> eventBytes3{};
    std::array<uint8_t, 10> eventBytes10{};
    std::array<MoveSound, 10> sounds{};
    std::array<uint16_t, 3> impactTimes{};
    std::array<uint16_t, 10> soundTimes{};
    std::array<uint16_t, 3> eventTimes3{};
    std::array<uint16_t, 10> eventTimes10{};

    // Second and third tables only.
    uint8_t classByte = 0;
    // 'A' to 'F' or 'S'.
    uint8_t rank = 0;
    // The 16-bit values from byte 234 on: value 1 to 5, then (second table) the words at 244,
    // 246 and 248; the third table has six.
    std::array<uint16_t, 8> values{};

    // Second table only.
    MoveRef next2;
    uint8_t bleedChance = 0;
    float jump = 0.0f;
    uint16_t reaction = 0;

    // Third table only: the byte at 246.
    uint8_t extraByte = 0;

    // A start of the record without its motion has been reported.
    mutable bool missingMotionReported = false;

    // The common times, in ticks (65535: never).
    uint16_t BlendTime() const { return times4[0]; }
    // Also the chain time of the action selection.
    uint16_t CancelFrame() const { return times4[1]; }
    uint16_t MaskTime() const { return times4[2]; }
    uint16_t ActiveStart() const { return times4[3]; }
    uint16_t ActiveEnd() const { return times3[0]; }
    uint16_t FacingStart() const { return times3[1]; }
    uint16_t FacingEnd() const { return times3[2]; }

    // The values of the second and third tables; their meaning depends on the kind.
    uint16_t Value1() const { return values[0]; }
    uint16_t Value2() const { return values[1]; }
    uint16_t Value3() const { return values[2]; }
    uint16_t Value4() const { return values[3]; }
    uint16_t Value5() const { return values[4]; }
    // Kind 2 (and the third table): 65535 for none.
    uint16_t HitTime() const { return Value1(); }
    uint16_t Kind1WindowStart() const { return Value2(); }
    uint16_t Kind1WindowEnd() const { return Value3(); }
    uint16_t Kind2WindowStart() const { return Value1(); }
    uint16_t Kind2WindowEnd() const { return Value2(); }
    uint16_t AttackParts() const { return Value4(); }
    // The high byte of the attacking parts: 0x10 the held item's first two attack nodes strike,
    // 0x08 its second two.
    uint8_t ItemAttackFlags() const { return static_cast<uint8_t>(AttackParts() >> 8); }
    uint16_t ThrowDamage() const { return Value4(); }
    uint16_t HitFlags() const { return Value5(); }
    // Kind 1.
    uint16_t Damage() const { return values[5]; }
    // Kind 2.
    uint16_t LockReleaseTime() const { return values[5]; }
    // Kind 2: the bleed chance is its low byte.
    uint16_t BleedWord() const { return values[6]; }
    uint16_t MomentumValue() const { return kind == 2 ? Value5() : values[7]; }
};

// Three tables of motion-header records, either in file form (a base set, as read) or
// linked (DescB records).
struct MotionHeaders {
    std::array<uint16_t, 3> counts{};
    bool linked = false;
    // Base form: count x record bytes per table.
    std::array<std::vector<uint8_t>, 3> fileRecords;
    // Linked form.
    std::array<std::vector<DescB>, 3> records;

    // A base record's bytes.
    uint8_t* FileRecord(int table, int index) {
        return fileRecords[table].data() + index * kFmhRecordBytes[table];
    }
    // Tables 1, 2, 3 in order, exact name; works on either form.
    MoveRef Find(const char* name) const;
    // Record n of the first table; none past its end.
    const DescB* BaseMove(int n) const;
    // Where a record of this set stands; empty for a record of no table of it.
    MoveRef RefOf(const DescB* record) const;
    // The record step places before (-1) or after (+1) within its table; none outside it.
    const DescB* Neighbour(const DescB* record, int step) const;
    DescB* Record(MoveRef ref) { return ref.Empty() ? nullptr : &records[ref.table][ref.index]; }
    const DescB* Record(MoveRef ref) const {
        return ref.Empty() ? nullptr : &records[ref.table][ref.index];
    }
};

// The text of a zero-terminated field, cut at the field's end when it has no zero.
std::string FieldText(const uint8_t* field, size_t bytes);

// A ".fmh" image as a base set, or null with error set when its counts exceed the image.
// The first second-table record named "RAtk_EX" gets "RAtk_EX_A" as its second next name.
MotionHeaders* ParseFmhBase(std::span<const uint8_t> bytes, std::string* error);

// Reads "QuibFiles\Fmh\" + name as a base set; null (and an error line) when missing or
// refused.
MotionHeaders* LoadFMH_Base(const char* name);
// Links a base set into a new set that becomes the manager's current set: motions loaded,
// sounds looked up, next names resolved. The base set is left as it was.
MotionHeaders* LoadFMH(const MotionHeaders* base);

}  // namespace bex
