/*
 * Lets a player's wrestler attack the one making an entrance, and times the approach that follows.
 * CheckRunInAttack fills the shared interScene record with the two slots and a cleared clock.
 * UpdateRunInApproach then waits until the two are close, and after that counts time until the
 * brawl may become the match.
 */
#include "common/DebugText.h"
#include "match/MatchObjects.h"
#include "match/flow/MatchFlow.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kRunInButton = 0x100;
constexpr float kCloseDistance = 20.0f;
constexpr float kApproachTicks = 60.0f;

bool IsSlot(int slot) {
    return slot >= 0 && slot < WrestlerSlots::kSlots;
}

// Pads are controllers 1 to 4; every other value is a computer wrestler.
bool IsPadController(uint8_t controller) {
    return controller >= 1 && controller <= 4;
}

}  // namespace

bool MatchFlow::CheckRunInAttack() {
    MatchObjects& match = Match();
    MatchRules& rules = match.rules;
    InterSceneRecord& brawl = match.wrestlers.interScene;
    // A decided match refuses even a brawl already active, so this test has to stay ahead of the
    // next one.
    if (rules.decided) return false;
    if (brawl.active) return true;
    MatchStage& stage = match.stage;
    const std::array<uint8_t, 3>* performers = stage.scenePlayer->CurrentPerformers();
    if (!stage.scenePlayer->rivalCaptionWindow || !performers ||
        !(rules.ruleWord & RuleFlag::kRunIns))
        return false;

    const int entrant = (*performers)[0];
    ShellObjects& shell = Shell();
    // Slots are tried in order, so when two players press in the same frame the lower slot gets
    // the run-in.
    for (int i = 0; i < WrestlerSlots::kSlots; ++i) {
        const WrestlerSlot& slot = match.wrestlers.slots[static_cast<size_t>(i)];
        if (!IsPadController(slot.controller) || i == entrant) continue;
        // Controllers count from 1 but pads from 0: controller 1 reads pad 0.
        if (!(shell.pads.Pressed(slot.controller - 1) & kRunInButton)) continue;
        // A scene whose first performer is no loaded wrestler has no one to run in on: the
        // approach could never close and the brawl would never turn into the match.
        if (!match.wrestlers.Live(entrant)) {
            DebugLine(
                "CheckRunInAttack: the scene's first performer %d is no wrestler; run-in "
                "refused",
                entrant);
            // Gives up instead of trying the next slot, as the entrant is the same for all of
            // them.
            return false;
        }
        if (rules.SameTeam(i, entrant)) continue;
        brawl.active = 1;
        brawl.close = 0;
        brawl.attackerSlot = static_cast<uint8_t>(i);
        brawl.entrantSlot = static_cast<uint8_t>(entrant);
        brawl.approachClock = 0.0f;
        stage.banners->Show();
        SoundManager& sound = shell.sound;
        GameRandom& random = shell.random;
        // The second argument spreads the three sounds: for non-negative draws it is 0 to 29, then
        // 60 to 119, then 180 to 239.
        sound.PlaySeById(257, random.Next() % 30);
        sound.PlaySeById(102, random.Next() % 60 + 60);
        sound.PlaySeById(104, random.Next() % 60 + 180);
        stage.announcer->Stop();
        return true;
    }
    return false;
}

bool MatchFlow::UpdateRunInApproach() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    InterSceneRecord& brawl = wrestlers.interScene;
    if (!brawl.close) {
        if (!IsSlot(brawl.attackerSlot) || !IsSlot(brawl.entrantSlot)) return false;
        const Vec3& a = wrestlers.slots[brawl.attackerSlot].bodyPoint;
        const Vec3& b = wrestlers.slots[brawl.entrantSlot].bodyPoint;
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        // Compares squares, which saves a root, and ignores height. Offsets of 12 and 15 give 369,
        // below 400, and count as close; 12 and 16 give exactly 400 and do not. Once set, close
        // stays set here even if they part again.
        if (dx * dx + dz * dz < kCloseDistance * kCloseDistance) brawl.close = 1;
        return false;
    }
    // The clock first runs on the call after close was set. With a delta of 1 it takes 60 such
    // calls.
    brawl.approachClock += Shell().frame.delta;
    return brawl.approachClock >= kApproachTicks;
}

bool MatchFlow::IsScenePerformer(int slot) const {
    return IsSlot(slot) && Match().stage.scenePlayer->IsPerformer(slot);
}

}  // namespace bex
