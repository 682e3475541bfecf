/*
 * Checks which script, if any, drives a wrestler and what its run leaves behind. ControlByCpu runs
 * the slot's own script, while ControlByScene picks one from the shared home, brawl and run-in
 * scripts according to the rule flags, the wrestler's position and the state of the brawl and
 * run-ins. The scene tests mostly ask DrivingScript, which calls ControlByScene once and finds the
 * script that ran by the held word it wrote. Scripts are compared by address, so a match means
 * that very script and not one like it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match/MatchObjects.h"
#include "match/control/ControlWorld.h"

namespace bex::test {
namespace {

constexpr int kSlot = 2;

// Every scene script: six home scripts, four brawl scripts, four run-in scripts.
std::vector<AiScript*> SceneScripts(WrestlerSlots& slots) {
    std::vector<AiScript*> all(slots.sceneScripts.Home().begin(), slots.sceneScripts.Home().end());
    all.insert(all.end(), slots.sceneScripts.InterScene().begin(),
               slots.sceneScripts.InterScene().end());
    all.insert(all.end(), slots.sceneScripts.RunIn().begin(), slots.sceneScripts.RunIn().end());
    return all;
}

// The scene script that drove the slot this tick (the one whose run wrote its last held word),
// or null; ControlByScene must answer whether one did.
AiScript* DrivingScript(ControlWorld& w, int slot) {
    const std::vector<AiScript*> scripts = SceneScripts(w.Slots());
    // Clearing the held words first makes any nonzero word below the work of this one call. It
    // also means that a run which wrote 0 would look like no run at all.
    for (AiScript* script : scripts)
        script->lastHeld = 0;
    const bool driven = w.Slots().ControlByScene(slot);
    AiScript* driver = nullptr;
    // The search goes on after a hit so that a second script that ran in the same tick is
    // reported.
    for (AiScript* script : scripts) {
        if (script->lastHeld != 0) {
            EXPECT_EQ(driver, nullptr) << "two scripts ran";
            driver = script;
        }
    }
    EXPECT_EQ(driven, driver != nullptr);
    return driver;
}

TEST(CpuControl, AWrestlerWithoutAScriptStandsStill) {
    ControlWorld w;
    ASSERT_EQ(w.Slot(kSlot).script, nullptr);
    WrestlerStatus& status = w.Status(kSlot);
    status.action = status.lastAction = 17;
    w.Slots().ControlByCpu(kSlot);
    EXPECT_EQ(status.action, 0);
    // The second call shows that standing is where the wrestler stays, not a step on the way to
    // another action.
    w.Slots().ControlByCpu(kSlot);
    EXPECT_EQ(status.action, 0);
}

TEST(CpuControl, EachTickAddsOneToTheScriptsBudget) {
    ControlWorld w;
    // The wrestlers in slots 0 and 2 are loaded by the world itself, and slot 2 has no script, so
    // this test loads a third one that names its script.
    WrestlerLoadRequest request = w.world.Request(4);
    request.scriptName = "MoveHome.fpu";
    w.world.Load(request);
    AiScript* script = w.Slot(4).script;
    ASSERT_NE(script, nullptr);
    // A wait of three ticks keeps the budget it is given.
    script->cells[0].param1 = 3;
    // The world's constructor stands up only slots 0 and 2.
    w.Stand(4);
    w.Slots().ControlByCpu(4);
    w.Slots().ControlByCpu(4);
    // Two calls add 1 each, and 2 is still short of the three ticks the wait asks for, so nothing
    // has been spent.
    EXPECT_EQ(script->tickBudget, 2);
    // The runner holds nothing of the tick after it.
    EXPECT_EQ(Match().scripts.record, nullptr);
    EXPECT_EQ(Match().scripts.script, nullptr);
}

TEST(SceneControl, HomeScriptsWalkWrestlersWhoMayNotFightBackToTheirPlace) {
    struct Case {
        const char* what;
        uint32_t rules;
        uint8_t flags;
        bool windowOpen;
        float runInClock;
        // The body point's z: 0 in the ring (zone 0), 33 on the apron (zone 1), 50 on the floor.
        float z;
        bool home;
    };
    // The rule word holds tag rules (0x10000) and elimination (0x20000); the wrestler's flags hold
    // legal man (0x01), second (0x02) and out (0x40). A tag partner is sent home from the ring at
    // z 0 but left alone on the apron at 33, whereas a second or an eliminated man is sent home
    // from the apron and left alone on the floor at 50.
    const Case cases[] = {
        {"tag partner in the ring, window closed", 0x10000, 0, false, 0, 0, true},
        {"tag partner in the ring, window open", 0x10000, 0, true, 0, 0, false},
        {"legal man", 0x10000, 0x01, false, 0, 0, false},
        {"tag partner on the apron", 0x10000, 0, false, 0, 33, false},
        {"no tag rules", 0, 0, false, 0, 0, false},
        {"second on the apron", 0, 0x02, false, 0, 33, true},
        {"second on the floor", 0, 0x02, false, 0, 50, false},
        {"eliminated, on the apron", 0x20000, 0x40, false, 0, 33, true},
        {"eliminated, on the floor", 0x20000, 0x40, false, 0, 50, false},
        {"elimination, still in", 0x20000, 0, false, 0, 0, false},
        {"out after the run-ins", 0, 0x40, false, -1, 0, true},
        {"out while the run-in clock is 0", 0, 0x40, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlWorld w;
        MatchRules& rules = Match().rules;
        rules.ruleWord = c.rules;
        rules.participantFlags[kSlot] = c.flags;
        // The window belongs to the team, so it is found through the slot's team number and not
        // through the slot.
        rules.teamWindows[rules.team[kSlot]].flags = c.windowOpen ? 1 : 0;
        w.Slots().runIn.quietTimer = c.runInClock;
        w.Slot(kSlot).bodyPoint = {0.0f, 12.0f, c.z};
        // Home scripts are indexed by slot, so slot 2 must get the third one and no other.
        EXPECT_EQ(DrivingScript(w, kSlot), c.home ? w.Slots().sceneScripts.Home()[kSlot] : nullptr);
    }
}

TEST(SceneControl, TheBrawlAndTheRunInsTakeOnlyTheirOwnWrestlers) {
    for (uint8_t performer : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(performer));
        ControlWorld w;
        InterSceneRecord& brawl = w.Slots().interScene;
        brawl.active = 1;
        brawl.attackerSlot = kSlot;
        brawl.entrantSlot = 0;
        brawl.attackerIsPerformer = performer;
        // The brawl comes before every other rule.
        Match().rules.participantFlags[kSlot] = 0x02;
        const auto& scripts = w.Slots().sceneScripts.InterScene();
        // The brawl's scripts come in two pairs, attacker first. With performer 1 the attacker
        // gets script 1 and the entrant gets 2 + 1 = 3.
        EXPECT_EQ(DrivingScript(w, kSlot), scripts[performer]);
        EXPECT_EQ(DrivingScript(w, 0), scripts[2 + performer]);
        // The brawl is still active, but slot 0 is no longer part of it and so gets no script.
        brawl.entrantSlot = 5;
        EXPECT_EQ(DrivingScript(w, 0), nullptr);
    }

    ControlWorld w;
    RunInState& runIn = w.Slots().runIn;
    runIn.quietTimer = 100.0f;
    // The place in the queue picks the script: slot 2 stands at index 1 and gets run-in script 1,
    // while slot 0 is not queued and gets none.
    runIn.queueCopy = {5, kSlot, 255, 255};
    EXPECT_EQ(DrivingScript(w, kSlot), w.Slots().sceneScripts.RunIn()[1]);
    EXPECT_EQ(DrivingScript(w, 0), nullptr);
}

TEST(SceneControl, TheSceneScriptsCommandIsProcessed) {
    ControlWorld w;
    Match().rules.participantFlags[kSlot] = 0x02;
    WrestlerStatus& status = w.Status(kSlot);
    status.action = status.lastAction = 1;
    ASSERT_TRUE(w.Slots().ControlByScene(kSlot));
    // The action has already changed from 1 when ControlByScene returns, so a caller has no need
    // to process the script's record itself.
    EXPECT_EQ(status.action, 0);
}

}  // namespace
}  // namespace bex::test
