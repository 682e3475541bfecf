/*
 * Turns match state into a short list of voice stems and hands it to the sound layer's voice
 * queue. Both compositions begin with Stop, which empties the list and resets the flags. The
 * entrance loads its stems at once, while the winner announcement leaves that to Play. The list
 * must have no gaps, because Build stops at the first empty stem.
 */
#include "arena/overlays/Announcer.h"

#include <algorithm>
#include <cstdio>

#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kSlots = 6;
constexpr int kGroups = 3;
// An entrant with this voice number is announced by its slot instead of a nickname.
constexpr int kPlayerVoice = 200;
// A tag entrant with this roster id is announced as the preset of its character when it wins.
constexpr int kConvertedTagId = 10;
// Added to the table's numbers: roster id 0 gives 31 + 120, so its stem is "vo_nick_151".
constexpr int kNicknameBase = 120;
// Nickname numbers of the preset roster ids 0..46.
constexpr std::array<int, 47> kNicknames = {
    31, 36, 41, 43, 22, 23, 7,  2,  30, 6, 3,  14, 12, 8, 5,  10, 19, 25, 28, 45, 39, 44, 35, 27,
    11, 24, 37, 42, 9,  26, 17, 15, 13, 4, 18, 40, 1,  0, 21, 34, 32, 16, 20, 46, 29, 33, 38,
};

std::string Stem(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// The two low bits of the kind are tested separately; where both are set, the tag voice wins
// because the naming methods ask for it first.
bool HasTagVoice(const EntrantRecord& record) {
    return (record.kind & 1) != 0;
}
bool HasVoiceNumber(const EntrantRecord& record) {
    return (record.kind & 2) != 0;
}

// The stem of an entrant announced by its voice number.
std::string VoiceNumberName(const EntrantRecord& record, int slot) {
    if (record.voice == kPlayerVoice) return Stem("vo_player_%02d", slot);
    return Stem("vo_nick_%03d", record.voice);
}

}  // namespace

// The flags decide which queue calls are needed, so they are read before being reset. Clearing the
// stems keeps a shorter announcement from ending with leftovers of a longer one.
void Announcer::Stop() {
    SoundManager& sound = Shell().sound;
    if (playing) sound.StopVoiceQueue();
    if (loaded) sound.ClearVoiceQueue();
    playing = false;
    loaded = false;
    stems.fill({});
}

void Announcer::Clear() {
    Shell().sound.ClearVoiceQueue();
}

bool Announcer::IsBusy() const {
    return Shell().sound.IsVoicePlaying();
}

// Further calls do nothing until Stop resets the flag, so a caller may repeat this each frame
// without restarting the queue.
void Announcer::Play(int delay) {
    if (!loaded) Build();
    if (playing) return;
    Shell().sound.PlayVoiceQueue(delay);
    playing = true;
}

void Announcer::Build() {
    SoundManager& sound = Shell().sound;
    sound.PauseVoiceQueue();
    for (const std::string& stem : stems) {
        if (stem.empty()) break;
        sound.QueueVoice(stem);
    }
    sound.LoadVoiceQueue();
    loaded = true;
}

// Tries the tag voice, then the roster name, then the voice number. The winner's name differs for
// presets, which use the nickname table there.
std::string Announcer::NameVoice(int slot) const {
    const EntrantRecord& record = Arena().entrants[static_cast<size_t>(slot)];
    if (HasTagVoice(record)) return Stem("vo_tag_%02d", record.rosterId);
    if (!HasVoiceNumber(record)) return Stem("vo_dname_%02d", record.rosterId);
    return VoiceNumberName(record, slot);
}

void Announcer::AnnounceEntrance() {
    Stop();
    const SceneRecord* scene = Arena().scenePlayer.Current();
    const int slot = scene ? scene->performers[0] : SceneRecord::kNoSlot;
    if (slot >= kSlots) {
        DebugLine("Announcer::AnnounceEntrance: the scene names no entrant slot (%d)", slot);
        return;
    }
    const EntrantRecords& entrants = Arena().entrants;
    const EntrantRecord& record = entrants[static_cast<size_t>(slot)];
    // An empty record has nothing to announce by.
    if (record.team < 0) {
        DebugLine("Announcer::AnnounceEntrance: slot %d has no entrant record", slot);
        return;
    }
    // Counts the entrants outside team 0 and notes whether a team 3 exists; empty records have a
    // negative team.
    int others = 0;
    bool fourWay = false;
    for (const EntrantRecord& entrant : entrants) {
        if (entrant.team < 0) continue;
        if (entrant.team != 0) ++others;
        if (entrant.team == 3) fourWay = true;
    }
    const int otherLine = record.style == 1 ? 3 : 2;
    int line = otherLine;
    if (Match().rules.twoSided) {
        if (record.order == 0) {
            line = record.team == 0 ? 1 : (others == 1 ? 5 : 6);
        } else {
            line = HasTagVoice(record) ? 4 : otherLine;
        }
    } else if (record.team == 0 || (record.team == 2 && fourWay)) {
        line = 1;
    } else if (record.team == 1) {
        line = 5;
    }
    stems[0] = Stem("vo_ent_%02d", line);
    stems[1] = NameVoice(slot);
    if (!loaded) Build();
}

std::string Announcer::WinnerName(int slot) const {
    const EntrantRecord& record = Arena().entrants[static_cast<size_t>(slot)];
    if (HasTagVoice(record)) return Stem("vo_tag_%02d", record.rosterId);
    if (HasVoiceNumber(record)) return VoiceNumberName(record, slot);
    // The table covers ids 0 to 46 only, so the range is tested before the lookup.
    if (record.rosterId < 0 || record.rosterId >= static_cast<int>(kNicknames.size())) {
        DebugLine("Announcer::AnnounceWinner: slot %d: roster id %d has no nickname", slot,
                  record.rosterId);
        return {};
    }
    return Stem("vo_nick_%03d", kNicknames[static_cast<size_t>(record.rosterId)] + kNicknameBase);
}

void Announcer::AnnounceWinner() {
    Stop();
    EntrantRecords& entrants = Arena().entrants;
    const MatchRules& rules = Match().rules;
    // Holds the lowest winning slot of each group, or -1; a group is announced by that one
    // entrant.
    std::array<int, kGroups> first;
    first.fill(-1);
    int top = 0;
    int converted = 0;
    for (int j = 0; j < kSlots; ++j) {
        EntrantRecord& record = entrants[static_cast<size_t>(j)];
        if (record.team < 0 || rules.result[static_cast<size_t>(j)] != 1) continue;
        if (HasTagVoice(record) && record.rosterId == kConvertedTagId) {
            // Clearing the kind drops both voice bits, so the name now comes from the nickname
            // table by character number. The shared record itself changes, and later readers see
            // the preset.
            record.kind = 0;
            record.rosterId = static_cast<int16_t>(
                Match().wrestlers.slots[static_cast<size_t>(j)].characterNumber & 0xFFFF);
            ++converted;
        }
        // Once two entrants are converted, the winner gets a group past the highest so far. If the
        // first stands in group 0, the second moves to group 1 and is named separately. This must
        // precede the range test, which checks the new group.
        if (converted == 2) record.order = static_cast<int8_t>(top + 1);
        if (record.order < 0 || record.order >= kGroups) {
            DebugLine("Announcer::AnnounceWinner: slot %d: winner group %d is not 0 to 2", j,
                      record.order);
            continue;
        }
        top = std::max(top, static_cast<int>(record.order));
        if (first[static_cast<size_t>(record.order)] < 0)
            first[static_cast<size_t>(record.order)] = j;
    }
    // With no winners top is still 0, and the loop below would run once and report group 0 as
    // missing.
    if (std::all_of(first.begin(), first.end(), [](int slot) { return slot < 0; })) return;

    size_t next = 0;
    // Top counts down as the group counts up, so it reaches 0 at the last group. Three groups open
    // with "vo_win_00", "vo_win_01" and "vo_win_02"; two groups use the first and the last.
    for (int k = 0; k < kGroups && top >= 0; ++k, --top) {
        const int slot = first[static_cast<size_t>(k)];
        if (slot < 0) {
            DebugLine("Announcer::AnnounceWinner: no winner in group %d, which is left out", k);
            continue;
        }
        const char* opening = next == 0 ? "vo_win_00" : (top == 0 ? "vo_win_02" : "vo_win_01");
        stems[next++] = opening;
        const std::string name = WinnerName(slot);
        // A missing name takes no place in the list, so the next group's opening follows directly.
        // Three groups of two stems fill the six places exactly.
        if (!name.empty()) stems[next++] = name;
    }
}

}  // namespace bex
