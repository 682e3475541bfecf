/*
 * Counts down to a queued run-in and brings the whole group in at once. UpdateRunIns uses one
 * timer for two phases: the wait before the entry, then the entry itself. StartRunIn gives each
 * wrestler an opponent and a spot and takes it out of the waiting state. The queue comes from
 * CheckRunInTrigger, and the copy made at the start tells the pair camera whom to show.
 */
#include <array>

#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// UpdatePairCamera divides the delay by its own constant of the same value, so change both
// together.
constexpr float kRunInsEntryTicks = 120.0f;
constexpr float kQuietTicks = 1800.0f;
constexpr int kOpponentDraws = 100;

// Where each wrestler of a group of one to four comes in, by its place in the group.
constexpr std::array<std::array<Vec3, 4>, 4> kEntrySpots = {{
    {{{0, 20, 320}}},
    {{{-7.5f, 20, 310}, {5, 20, 320}}},
    {{{0, 20, 310}, {-10, 20, 320}, {10, 20, 320}}},
    {{{-5, 20, 315}, {10, 20, 310}, {2.5f, 20, 320}, {-12.5f, 20, 310}}},
}};

int Draw() {
    return Shell().random.Next();
}

// Whom a wrestler coming in attends to: the target, the target's opponent or its partner.
int ChooseOpponent(const WrestlerSlots& all, const RunInTrigger& trigger) {
    // Mode 0 takes the target itself. Any other mode takes the target's partner if that is a live
    // wrestler of another team, and otherwise asks the rules for an opponent.
    const int target = trigger.targetSlot;
    const WrestlerSlot* t = all.Live(target);
    if (!t) return MatchRules::kNone;
    if (trigger.opponentMode == 0) return target;
    const int partner = t->partner;
    const bool noPartner = partner == target || !all.Live(partner);
    if (noPartner || Match().rules.SameTeam(target, partner))
        return Match().rules.FindOpponent(target);
    return partner;
}

// The filled places: the first empty one of places 1 to 3, or all four.
int GroupSize(const std::array<uint8_t, 4>& queue) {
    for (int place = 1; place < 4; ++place)
        if (queue[static_cast<size_t>(place)] == RunInState::kEmpty) return place;
    return 4;
}

}  // namespace

void WrestlerSlots::UpdateRunIns() {
    Trace("UpdateRunIns");
    const float delta = Shell().frame.delta;
    // Runs down on every call, with or without a queue, and may go below zero.
    runIn.quietTimer -= delta;
    if (!runIn.pending) return;
    runIn.delay -= delta;
    if (runIn.inProgress) {
        // Ends the entry phase; from here on Queue can open a new group.
        if (runIn.delay <= 0.0f) runIn.pending = runIn.inProgress = 0;
        return;
    }
    if (runIn.delay > 0.0f) return;

    const int n = GroupSize(runIn.queue);
    for (int place = n - 1; place >= 0; --place)
        StartRunIn(runIn.queue[static_cast<size_t>(place)], n, place);
    runIn.inProgress = 1;
    runIn.delay = kRunInsEntryTicks;
    // 1800 to 2520 ticks, in steps of 180, for a non-negative draw.
    runIn.quietTimer = kQuietTicks * (1.0f + 0.1f * static_cast<float>(Draw() % 5));
    // Copy before emptying: the camera still needs the group's order. The emptied queue lets these
    // slots' triggers be checked again.
    runIn.queueCopy = runIn.queue;
    runIn.queueCount = static_cast<uint8_t>(n);
    runIn.queue.fill(RunInState::kEmpty);
    sceneScripts.RewindRunIns();
}

void WrestlerSlots::StartRunIn(int slot, int groupSize, int index) {
    WrestlerSlot* live = Live(slot);
    if (!live || groupSize < 1 || groupSize > 4 || index < 0 || index >= groupSize) return;
    WrestlerSlot& s = *live;

    int opponent =
        s.status->runInTrigger ? ChooseOpponent(*this, *s.status->runInTrigger) : MatchRules::kNone;
    if (!Live(opponent)) {
        // If no draw finds a live slot the wrestler becomes its own partner, which ChooseOpponent
        // and the pair camera treat as having none. The draws may also hit its own slot, since it
        // is live.
        opponent = slot;
        for (int draw = 0; draw < kOpponentDraws; ++draw) {
            const int candidate = Draw() % kSlots;
            if (Live(candidate)) {
                opponent = candidate;
                break;
            }
        }
    }
    s.partner = static_cast<int8_t>(opponent);

    // The row is the group's size less one: the second wrestler of a pair, size 2 and index 1,
    // enters at (5, 20, 320).
    const Vec3& spot = kEntrySpots[static_cast<size_t>(groupSize - 1)][static_cast<size_t>(index)];
    PlaceWrestler(slot, spot.x, spot.y, spot.z);
    s.waitingOutside = 0;
    Match().stage.banners->Show();
    SoundManager& sound = Shell().sound;
    sound.PlaySeById(257, Draw() % 60 + 30);
    sound.PlaySeById(102, Draw() % 60 + 60);
    sound.PlaySeById(104, Draw() % 60 + 180);
}

}  // namespace bex
