/*
 * Picks a wrestler's next move from his move table: SearchTable tests the entries in order and
 * takes the first that fits and that StartEntry can start. ChooseMove decides whether the search
 * may run at all, counts a start, and otherwise answers from the status flags. The pad history may
 * be rewritten during the search but is put back before it returns.
 */
#include <algorithm>
#include <array>

#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/selection/MoveChoice.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr uint32_t kChooseMoveAccepts = 0x80;
constexpr uint32_t kItemMove = 0x10000;
constexpr uint32_t kItemLeft = 0x88;
constexpr uint32_t kItemRight = 0x90;
constexpr uint32_t kSideways = PadBit::kLeft | PadBit::kRight;

// The first entry of the table that fits and starts; an item move entered sideways first lets
// every entry try the command read as "up".
bool SearchTable(WrestlerSlots& slots, int slot, PadRecord& record, bool itemRetry) {
    const DefaultMoveTable* table = slots.slots[slot].moveTable;
    if (!table || !table->set) return false;
    const size_t count = std::min<size_t>(table->count, table->entries.size());
    for (size_t n = 0; n < count; ++n) {
        const DefaultMoveEntry& entry = table->entries[n];
        const DescB* r = table->set->Record(entry.record);
        if (!r || !EntryFits(slots, slot, entry, record)) continue;
        if (itemRetry && (entry.condition & kItemMove) &&
            (entry.command == kItemLeft || entry.command == kItemRight)) {
            const std::array<uint32_t, kPadHistory> held = record.held;
            const std::array<uint32_t, kPadHistory> pressed = record.pressed;
            for (auto* history : {&record.held, &record.pressed}) {
                for (uint32_t& bits : *history) {
                    // Only the sideways bits become up, in both histories; the other bits and
                    // record.direction keep their values.
                    if (bits & kSideways) bits = (bits & ~kSideways) | PadBit::kUp;
                }
            }
            // The inner search begins again at the first entry with the retry off, so it cannot
            // recurse further.
            const bool started = SearchTable(slots, slot, record, false);
            record.held = held;
            record.pressed = pressed;
            if (started) return true;
        }
        // A refused start is not the end: the search goes on with the next entry.
        if (StartEntry(slots, slot, entry, *r)) return true;
    }
    return false;
}

}  // namespace

bool WrestlerSlots::ChooseMove(int slot, PadRecord& record) {
    WrestlerSlot* s = Live(slot);
    if (!s) return false;
    const WrestlerStatus& status = *s->status;
    MatchRules& rules = Match().rules;
    // Cleared before the search, since StartSingle sets it to 1 for an item move.
    itemVariant = 0;
    // Spirit must be above 0 while the rules run; an active inter-scene lifts both conditions.
    const bool searches = interScene.active || (rules.running && status.Spirit > 0.0f);
    if (searches && SearchTable(*this, slot, record, true)) {
        ++rules.movesStarted[slot];
        return true;
    }
    return !(status.flags2 & kChooseMoveAccepts) && (status.flags & MoveFlag::kStartedByHandler);
}

}  // namespace bex
