/*
 * Drives the music and crowd loops of a match from a per-frame call. Frame starts a track if none
 * is marked as started, then switches the loud crowd loop as the match state asks. The flags
 * remember what has been started, so a sound is requested once and not on every frame.
 */
#include "match/music/MatchMusic.h"

#include <string>

#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr int kGameTracks = 5;
constexpr int kCrowdAmbienceRow = 98;
constexpr int kLoudCrowdRow = 100;
constexpr int kNoThemeRow = 126;
constexpr int kThemeDelay = 60;
// A loud spell shorter than this leaves the loud loop playing when it ends.
constexpr uint32_t kLoudLoopTicks = 180;

bool CrowdExcited() {
    const MatchObjects& match = Match();
    if (match.wrestlers.interScene.active || match.wrestlers.runIn.quietTimer > 0.0f) return true;
    for (const MatchRules::PerSlotRecord& record : match.rules.perSlot) {
        if (record.specialReady) return true;
    }
    return false;
}
}  // namespace

void MatchMusic::PlayRandomTrack() {
    // Frame calls this every time, so the flag is what keeps the track from restarting.
    if (flags & kTrackStarted) return;
    int track;
    do {
        // Draws again until the track differs from the last one. kNoTrack is 255, outside 1 to 5,
        // so the first draw always stands.
        track = Shell().random.Next() % kGameTracks + 1;
    } while (track == lastTrack);
    SoundManager& sound = Shell().sound;
    sound.PlayBgm("mu_game_" + std::to_string(track), 0);
    sound.PlaySe(kCrowdAmbienceRow, 0, false);
    lastTrack = static_cast<uint8_t>(track);
    flags |= kTrackStarted;
}

void MatchMusic::Frame() {
    PlayRandomTrack();
    if (CrowdExcited()) {
        if (!(flags & kExcited)) {
            Shell().sound.PlaySe(kLoudCrowdRow, 0, false);
            excitedTicks = 0;
        }
        flags |= kExcited;
    } else {
        // Read before kExcited is cleared, so the stop comes only on the frame a spell ends. After
        // a spell of 180 ticks or fewer the loop runs on.
        if (excitedTicks > kLoudLoopTicks && (flags & kExcited)) {
            Shell().sound.StopSe(kLoudCrowdRow);
        }
        flags &= ~kExcited;
    }
    // Counts in calm frames too; only the start of a new spell sets it back to 0.
    excitedTicks += static_cast<uint32_t>(Shell().frame.delta);
}

void MatchMusic::PlayWinnerTheme() {
    const MatchObjects& match = Match();
    const uint8_t winner = match.rules.winnerSlot;
    // Only a slot of the match has a theme; anything else counts as no winner.
    if (winner >= MatchRules::kSlots) return;
    const char* theme = match.wrestlers.slots[winner].themeName;
    SoundManager& sound = Shell().sound;
    sound.StopBgm(false);
    if (theme && *theme) {
        sound.PlayBgm(theme, kThemeDelay);
    } else {
        sound.PlaySe(kNoThemeRow, 0, false);
    }
}

void MatchMusic::Stop() {
    Shell().sound.StopBgm(false);
    StopEffects();
}

void MatchMusic::StopEffects() {
    SoundManager& sound = Shell().sound;
    sound.StopAllSe();
    sound.StopVoiceQueue();
    // With kTrackStarted cleared, the next Frame picks a new track; lastTrack is kept so that it
    // differs.
    flags &= ~(kTrackStarted | kExcited);
}

}  // namespace bex
