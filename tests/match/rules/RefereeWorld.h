#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/motion/MotionHeaders.h"
#include "match/rules/RulesWorld.h"

namespace bex::test {

// An announcer and a music stand-in that write down what the decision asked of them.
struct RecordingAnnouncer : AnnouncerStage {
    void AnnounceWinner() override { calls.push_back("AnnounceWinner"); }
    void Play(int delay) override { calls.push_back("Play " + std::to_string(delay)); }
    std::vector<std::string>& calls;
    explicit RecordingAnnouncer(std::vector<std::string>& log) : calls(log) {}
};

struct RecordingMusic : MatchMusic {
    void PlayWinnerTheme() override { calls.push_back("PlayWinnerTheme"); }
    std::vector<std::string>& calls;
    explicit RecordingMusic(std::vector<std::string>& log) : calls(log) {}
};

// A rules world for the referee: the rule word the test names, pins and holds set up by the
// slots' actions, a frame that advances the millisecond tick by 18 ms and runs the referee's
// steps once, and a trace of the finishing and release motions.
class RefereeWorld : public RulesWorld {
public:
    static constexpr int64_t kFrameMs = 18;

    explicit RefereeWorld(uint32_t rules, std::initializer_list<int> loaded = {0, 2})
        : RulesWorld(loaded), loadedSlots(loaded), announcer(stageCalls), music(stageCalls) {
        Slots().seamTrace = &trace;
        Stage().announcer = &announcer;
        Stage().music = &music;
        Restart(rules);
    }
    ~RefereeWorld() {
        // A test may have emptied a slot by its controller; the slot must still be unloaded.
        for (int slot : loadedSlots)
            Slot(slot).controller = 5;
        Slots().seamTrace = nullptr;
        Stage().announcer = &Stage().standIns.announcer;
        Stage().music = &Stage().standIns.music;
    }

    MatchStage& Stage() { return world.Game().stage; }

    // A new match of the same wrestlers under the rules: one team each, in the ring, standing,
    // nothing traced or played.
    void Restart(uint32_t rules) {
        MatchRules& r = Rules();
        r.Reset();
        r.ruleWord = rules;
        r.running = 1;
        r.participantFlags.fill(0);
        for (int slot : loadedSlots) {
            r.team[static_cast<size_t>(slot)] = static_cast<uint8_t>(slot);
            Slot(slot).controller = 5;
            Slot(slot).partner = static_cast<int8_t>(slot);
            WrestlerStatus& status = Status(slot);
            status.action = 0;
            status.zone = 1;
            status.move = nullptr;
            status.Body = 10000.0f;
            status.HoldDamage = 0.0f;
        }
        hold = {};
        hold.kind = 2;
        hold.classByte = 6;
        trace.clear();
        stageCalls.clear();
        TakePlayed();
    }

    void Pair(int attacker, int attackerAction, int victim, int victimAction) {
        Slot(attacker).partner = static_cast<int8_t>(victim);
        Slot(victim).partner = static_cast<int8_t>(attacker);
        Status(attacker).action = attackerAction;
        Status(victim).action = victimAction;
    }
    void Pin(int pinner, int pinned) { Pair(pinner, 42, pinned, 43); }
    // A hold of kind 2 and class 6 that has worn the victim out (the hold damage is the
    // victim's, where the hits put it).
    void Hold(int holder, int victim) {
        Pair(holder, 26, victim, 27);
        Status(holder).move = &hold;
        Status(victim).move = &hold;
        Status(victim).HoldDamage = 1000.0f;
        Status(victim).Body = 0.0f;
    }

    // One frame of the referee, in the order the match runs its steps.
    void Frame() {
        AdvanceMs(kFrameMs);
        MatchRules& r = Rules();
        r.CheckRopeBreak();
        r.UpdatePinCount();
        r.UpdateCountOut();
        r.CheckSubmission();
        r.FadeDqDisplay();
    }
    // Frames until the match is decided, at most limit; answers how many ran.
    int FramesToDecision(int limit) {
        int frames = 0;
        while (!Rules().decided && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    std::vector<int> loadedSlots;
    std::vector<SeamCall> trace;
    std::vector<std::string> stageCalls;
    RecordingAnnouncer announcer;
    RecordingMusic music;
    DescB hold;
};

using Played = std::vector<SoundManager::SePlay>;

}  // namespace bex::test
