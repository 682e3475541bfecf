/*
 * Checks when UpdateTagWindow opens the team windows, how they run down and what keeps it idle.
 * TagMatch builds a state in which nothing opens, and a test then changes one or two things and
 * calls the update. Opening acts on all the windows together, with flags 1 and a timer of 600,
 * while the countdown treats each window by its own flag. A match that is not running, is decided
 * or lacks partner mode skips both steps.
 */
#include <gtest/gtest.h>

#include "engine/motion/MotionHeaders.h"
#include "match/rules/RulesWorld.h"

namespace bex::test {
namespace {

constexpr uint8_t kTagWindowLegal = ParticipantFlag::kLegal;

// A running tag match: slot 0 (team 0) and slot 2 (team 1), both legal, in the ring, facing
// each other as partners.
struct TagMatch : RulesWorld {
    TagMatch() {
        Rules().ruleWord |= RuleFlag::kPartnerMode;
        Rules().running = 1;
        Rules().team = {0, 0, 1, 1, 0, 1};
        Rules().participantFlags = {kTagWindowLegal, 0, kTagWindowLegal, 0, 0, 0};
        for (int slot : {0, 2})
            Status(slot).zone = 0x01;
        // The partner bytes point at each other across the teams, which a pin or hold needs before
        // it can open the windows.
        Slot(0).partner = 2;
        Slot(2).partner = 0;
        hold.kind = 2;
        hold.classByte = 6;
    }
    // True only if all windows are open with exactly this timer; a single closed or partly
    // run-down one makes it false.
    bool AllOpen(float timer) {
        for (const TeamWindow& window : Rules().teamWindows)
            if (window.flags != 1 || window.timer != timer) return false;
        return true;
    }
    DescB hold;
};

TEST(UpdateTagWindow, OpensEveryWindowWhileALegalManIsOutsideOrInAPinOrHold) {
    struct Case {
        const char* what;
        uint16_t zone;
        int action;
        uint8_t moveClass;  // 0: no move
        bool open;
    };
    // Only slot 0 changes, so one legal man is enough. Zone 0x03 has the in-ring bit 0x01 as well
    // as 0x02 and does not count as outside. Pins 42 and 43 need no move, whereas the hold actions
    // need a move whose class byte is 6; that class without a hold action opens nothing.
    const Case cases[] = {
        {"fighting in the ring", 0x01, 0, 6, false},
        {"outside the ring", 0x02, 0, 0, true},
        {"on the line", 0x03, 0, 0, false},
        {"pinning", 0x01, 42, 0, true},
        {"pinned", 0x01, 43, 0, true},
        {"holding", 0x01, 26, 6, true},
        {"held", 0x01, 27, 6, true},
        {"holding 52", 0x01, 52, 6, true},
        {"held 65", 0x01, 65, 6, true},
        {"holding with a move of another class", 0x01, 26, 7, false},
        {"holding without a move", 0x01, 26, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagMatch w;
        w.Status(0).zone = c.zone;
        w.Status(0).action = c.action;
        w.hold.classByte = c.moveClass;
        w.Status(0).move = c.moveClass ? &w.hold : nullptr;
        w.Rules().UpdateTagWindow();
        EXPECT_EQ(w.AllOpen(600.0f), c.open);
        // The hold is a member of TagMatch and is destroyed before its RulesWorld base, so the
        // status must not keep pointing at it.
        w.Status(0).move = nullptr;
    }
}

TEST(UpdateTagWindow, APinOpensNothingUnlessBothAreLegalAndPartnersOfEachOther) {
    struct Case {
        const char* what;
        int8_t partnerOf0, partnerOf2;
        uint8_t flagsOf2;
    };
    // The first three rows break the pairing from slot 2's side. The last three give slot 0 a
    // partner outside 0 to 5, which must be rejected before it is used as a slot index.
    const Case cases[] = {
        {"the other is not legal", 2, 0, 0},
        {"the other is out", 2, 0, kTagWindowLegal | ParticipantFlag::kOut},
        {"the other attends to someone else", 2, 1, kTagWindowLegal},
        {"a partner byte of none", -1, 0, kTagWindowLegal},
        {"a partner byte beyond the slots", 9, 0, kTagWindowLegal},
        {"a partner byte below the slots", -100, 0, kTagWindowLegal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagMatch w;
        w.Slot(0).partner = c.partnerOf0;
        w.Slot(2).partner = c.partnerOf2;
        w.Rules().participantFlags[2] = c.flagsOf2;
        // Action 42 alone would open the windows, as the pinning case above shows, so the altered
        // pairing is what keeps them shut.
        w.Status(0).action = 42;
        w.Rules().UpdateTagWindow();
        for (const TeamWindow& window : w.Rules().teamWindows)
            EXPECT_EQ(window.flags, 0);
    }
}

TEST(UpdateTagWindow, OpenWindowsRunDownAndCloseBelowZero) {
    TagMatch w;
    MatchRules& rules = w.Rules();
    // The timer goes 1.5, 0.5, -0.5: it closes the window only once below zero, and the negative
    // value is kept, not clamped.
    rules.teamWindows[1] = {0x1, 1.5f};
    rules.teamWindows[4] = {0x0, 1.5f};
    rules.UpdateTagWindow();
    EXPECT_EQ(rules.teamWindows[1].flags, 0x1);
    EXPECT_EQ(rules.teamWindows[1].timer, 0.5f);
    EXPECT_EQ(rules.teamWindows[4].timer, 1.5f) << "a closed window's timer stays";
    rules.UpdateTagWindow();
    EXPECT_EQ(rules.teamWindows[1].flags, 0);
    EXPECT_EQ(rules.teamWindows[1].timer, -0.5f);
}

TEST(UpdateTagWindow, NothingBeforeTheStartAfterTheDecisionOrWithoutTagRules) {
    struct Case {
        const char* what;
        uint8_t running, decided;
        bool tagRules;
    };
    const Case cases[] = {
        {"not running", 0, 0, true}, {"decided", 1, 1, true}, {"no tag rules", 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagMatch w;
        MatchRules& rules = w.Rules();
        rules.running = c.running;
        rules.decided = c.decided;
        if (!c.tagRules) rules.ruleWord &= ~RuleFlag::kPartnerMode;
        // Window 3 would lose a tick and slot 0 outside the ring would open window 0, so the two
        // checks cover both countdown and opening.
        rules.teamWindows[3] = {0x1, 1.5f};
        w.Status(0).zone = 0x02;
        rules.UpdateTagWindow();
        EXPECT_EQ(rules.teamWindows[0].flags, 0);
        EXPECT_EQ(rules.teamWindows[3].timer, 1.5f);
    }
}

}  // namespace
}  // namespace bex::test
