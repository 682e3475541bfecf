#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bex {

class ModelManager;
struct MotionHeaders;

// The edit moves of the 35 move slot types, in file form: each entry of table t is a fixed
// group of second-table records followed by third-table records.
struct EditMoveHeaders {
    static constexpr int kTables = 35;
    // Second- and third-table records per entry of each table.
    static const std::array<std::array<uint8_t, 2>, kTables> kEntryRecords;
    static size_t EntryBytes(int table);

    std::array<uint16_t, kTables> counts{};
    std::array<std::vector<uint8_t>, kTables> entries;

    const uint8_t* Entry(int table, int index) const {
        return entries[table].data() + index * EntryBytes(table);
    }
};

constexpr char kEditHeaderListPath[] = "QuibFiles\\Fda\\EditData\\EditHeaderList.fda";
constexpr char kEditHeaderFolder[] = "QuibFiles\\Fmh\\EditHeader\\";

// The entries of an EditHeader image for table t into headers; false with error set when
// the count exceeds the image.
bool ParseEditHeader(std::span<const uint8_t> bytes, int table, EditMoveHeaders& headers,
                     std::string* error);

// Null when the list is missing or does not have exactly 35 rows. A missing or refused
// EditHeader file leaves its table empty.
EditMoveHeaders* LoadEditMoveHeaders();
void FreeEditMoveHeaders(EditMoveHeaders* headers);

// A run of records a move slot rewrites: the name of its first record and its length.
struct MoveTargetRun {
    const char* name = nullptr;
    uint8_t count = 0;
};

// The targets of one slot type and kind: a second-table run, a third-table run and (type 16)
// a further third-table run.
struct MoveSlotTargets {
    MoveTargetRun second;
    MoveTargetRun third;
    MoveTargetRun thirdMore;
};

// Copies chosen edit moves over the slots of the manager's move-assigner base set.
class MoveAssigner {
public:
    static constexpr int kSlotTypes = EditMoveHeaders::kTables;
    static constexpr int kSelectionSize = 84;

    explicit MoveAssigner(ModelManager& models) : models_(models) {}

    // Like ModelManager::FindMotionHeader, in the base set: (table, index), or table -1.
    std::pair<int, int> FindHeader(const char* name) const;
    // Copies edit entry editIndex of the slot type's table over the targets the type and
    // kind name, keeping each target's name (and a second-table target's second next name).
    // False when the slots are not set, the kind is not the type's or the entry does not
    // exist.
    bool AssignMove(int slotType, int kind, int editIndex);
    // Every slot of the move selection; false when no selection is set.
    bool AssignAll();

    // The slot type and kind of each of the 84 selection entries.
    struct SelectionSlot {
        uint8_t type;
        uint8_t kind;
    };
    static const std::array<SelectionSlot, kSelectionSize>& SelectionSlots();
    // The targets of each kind of a slot type (0 to 34).
    static const std::vector<MoveSlotTargets>& Targets(int slotType);

private:
    ModelManager& models_;
};

}  // namespace bex
