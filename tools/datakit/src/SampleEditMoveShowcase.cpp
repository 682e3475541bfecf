/*
 * Adds one extra move to the sample list of certain edit groups by copying the group's first
 * entry, changing a few fields and giving its records new names. Fields that are not set here keep
 * the first entry's values. Records are reached through EditRecord, which treats an entry's two
 * tables as one run and throws past the end, so an entry that is too short stops the build before
 * the list is changed.
 */
#include "SampleEditMoveShowcase.h"

#include <stdexcept>
#include <string>

namespace datakit {

namespace {

constexpr uint8_t kOneWrestler = 1;
constexpr uint8_t kTwoWrestlers = 2;
// Word 7 of a second-table record lies at byte 248, where a one-wrestler move keeps its power;
// word 4 at byte 242 holds a two-wrestler move's.
constexpr size_t kPowerOfOne = 7;
constexpr size_t kPowerOfTwo = 4;

// Gives the copy names of its own, numbered across both tables: for table 16 and tag "S" they are
// E16_S0, E16_S1 and so on.
void Rename(EditMoveEntry& entry, int table, const char* tag) {
    for (size_t k = 0; k < entry.second.size() + entry.third.size(); ++k)
        EditRecord(entry, k).name = "E" + std::to_string(table) + "_" + tag + std::to_string(k);
}

}  // namespace

// The position is the group number that AddEditorShowcaseMove switches on: 0 is "Strike", 16 "Top
// Rope Dive", 17 "Front Throw" and 27 "Counter".
const std::array<const char*, 35> kEditGroupLabels = {
    "Strike",       "Grapple",       "Down Attack",   "Corner Strike", "Run Strike",
    "Run Strike B", "Spring Strike", "Side Grapple",  "Running Move",  "Run Down Move",
    "Ring Dive",    "Apron Dive",    "Outside Dive",  "Rope Dive",     "Air Grapple",
    "Top Taunt",    "Top Rope Dive", "Front Throw",   "Back Throw",    "Front Slam",
    "Back Slam",    "Corner Front",  "Corner Back",   "Down Upper",    "Down Lower",
    "Down Back Up", "Down Back Low", "Counter",       "Post Front",    "Post Back",
    "Rope Front",   "Rope Back",     "Apron Grapple", "Apron Front",   "Apron Back"};

FmhRecord& EditRecord(EditMoveEntry& entry, size_t k) {
    if (k < entry.second.size()) return entry.second[k];
    // From here k counts within the third table: with two second-table records, k = 2 becomes its
    // record 0.
    k -= entry.second.size();
    if (k < entry.third.size()) return entry.third[k];
    throw std::runtime_error("edit entry: no record " + std::to_string(k));
}

void AddEditorShowcaseMove(int table, std::vector<EditMoveEntry>& entries) {
    if (entries.empty()) return;
    // A copy, not a reference: the push_back at the end may move the list's storage, and the first
    // entry must stay as it was.
    EditMoveEntry entry = entries.front();
    FmhRecord& first = EditRecord(entry, 0);
    switch (table) {
        case 0:
            first.displayName = "Special Strike";
            first.kind = kOneWrestler;
            first.rank = 'S';
            first.values[kPowerOfOne] = 8001;
            first.bleedChance = 1;
            break;
        case 16:
            first.displayName = "Triple Dive";
            first.kind = kOneWrestler;
            first.next = "NEXT";
            first.values[kPowerOfOne] = 1500;
            EditRecord(entry, 1).next = "NEXT";
            EditRecord(entry, 1).motionName = "Walk";
            break;
        // This group needs at least three records, as does group 27; group 16 needs two.
        case 17:
            first.displayName = "Front Throw Chain";
            first.kind = kTwoWrestlers;
            first.next = "NEXT";
            first.values[kPowerOfTwo] = 2500;
            first.extraByte = 1;
            EditRecord(entry, 1).motionName = "Walk";
            EditRecord(entry, 2).classByte = 6;
            break;
        case 27: {
            first.displayName = "Counter Hold";
            FmhRecord& status = EditRecord(entry, 1);
            status.kind = kOneWrestler;
            status.rank = 'B';
            EditRecord(entry, 2).motionName = "Walk";
            break;
        }
        default:
            // Leaves without the push_back, so the edited copy is dropped and the group's list
            // stays as it was.
            return;
    }
    Rename(entry, table, "S");
    entries.push_back(std::move(entry));
}

}  // namespace datakit
