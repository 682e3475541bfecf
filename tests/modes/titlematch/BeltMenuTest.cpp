/*
 * Checks the belt choice of the title match screen, from the confirmed plate to the rule word the
 * loader composes. The screen is driven by a clock: at 120 the belt plates wait for a confirm, at
 * 180 the rules do, and a refused confirm shows as a clock that stays put. Tests place the clock,
 * set the state they need, press a button and run frames. The last fixture starts without the
 * opponent list and checks that the screen survives it.
 */
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RulePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "match/MatchObjects.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using BeltMenuTest = TitleMatchFixture;

TEST_F(BeltMenuTest, AConfirmedPlateSetsTheBeltItsLadderAndItsRules) {
    const struct {
        int8_t plate;
        int8_t length;
        RuleValues rules;
    } cases[] = {{5, 3, {0, 4, 0, 1, 1, 1, 1, 0}},
                 {3, 8, {1, 4, 0, 1, 1, 0, 0, 1}},
                 {0, 12, {0, 4, 0, 1, 1, 1, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.plate));
        HoldAt(120.0f);
        T().beltPlates->current = c.plate;
        // Moved off 0 first, so that the check below proves the confirm rewinds the ring.
        T().storageRing->SetIndex(7);
        // Empties the queued sounds, so that Effects holds only what the confirm itself plays.
        W().TakeSoundRequests();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(Previous(), 121.0f);
        EXPECT_EQ(T().belt, c.plate);
        EXPECT_EQ(T().ladderLength, c.length);
        const std::array<uint8_t, 8> bytes = {T().r0, T().r1, T().r2, T().r3,
                                              T().r4, T().r5, T().r6, T().r7};
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(bytes[k], static_cast<uint8_t>(c.rules[k])) << "r" << k;
        // The panel is read back too, since the screen's bytes and the values on display are set
        // separately.
        RuleValues shown{};
        T().rulePanel->GetValues(shown);
        EXPECT_EQ(shown, c.rules);
        EXPECT_EQ(T().storageRing->GetCurrentIndex(), 0);
        EXPECT_EQ(T().slotRing->GetCurrentIndex(), 0);
        EXPECT_EQ(Effects(), (std::vector<int>{MenuSoundRow(6)}));
    }
}

TEST_F(BeltMenuTest, AConfirmWhileThePlatesScrollIsTakenWhenTheyStop) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    T().beltPlates->current = 0;
    T().beltPlates->scrollClock = 1.0f;
    T().beltPlates->scrollOffset = 0.5f;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Clock(), 120.0f) << "still scrolling";
    // The press is remembered in this flag rather than lost, and the flag is cleared once the
    // plates rest and the belt is taken.
    EXPECT_EQ(W().Game().pendingBeltConfirm, 1);
    ASSERT_TRUE(W().RunUntil([&] { return Clock() != 120.0f; }, 100));
    EXPECT_EQ(T().beltPlates->scrollOffset, 0.0f);
    // Compared with the current plate and not with 0, because the scroll under way may change the
    // plate before it stops.
    EXPECT_EQ(T().belt, T().beltPlates->current) << "the plate it came to rest on";
    EXPECT_EQ(W().Game().pendingBeltConfirm, 0);
}

TEST_F(BeltMenuTest, ABeltWithoutOpponentsIsRefused) {
    for (auto& entry : T().opponentTable[2])
        entry = kNoOpponent;
    // 47 is no superstar, so a row that holds only this id still counts as having no opponents.
    T().opponentTable[2][0] = 47;
    HoldAt(120.0f);
    T().beltPlates->current = 2;
    W().TakeSoundRequests();
    DebugCapture capture;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Clock(), 120.0f);
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(capture.Mentions("belt 2")) << "one line naming the belt and the file";
    EXPECT_TRUE(capture.Mentions("enemylst.lst"));
}

TEST_F(BeltMenuTest, ConfirmAtTheRulesPreparesTheSelect) {
    HoldAt(180.0f);
    // Leftovers of an earlier visit: a chosen superstar, a running list clock and a disabled ring.
    // Each has to be back at its starting state after the confirm.
    T().playerSuperstar = 9;
    T().ListClock.Set(40.0f);
    T().rosterRing->DisableAll();
    movies.clear();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Previous(), 181.0f);
    EXPECT_EQ(T().playerSuperstar, TitleMatchScreen::kNone);
    EXPECT_EQ(T().listClock, 0.0f);
    EXPECT_EQ(T().rosterRing->IsCurrentDisabled(), 0);
    EXPECT_NE(std::find(movies.begin(), movies.end(), Movie{Movie::Kind::kPlayEntry, 5, 0}),
              movies.end());
}

TEST_F(BeltMenuTest, TheLoaderComposesTheBeltsRuleWord) {
    // Belt 0 sums up as 0x1 + 0x20 + 0x200 + 0x7800, the last part being the four bits of r3 to
    // r6. Belt 3 has r0 = 1, so 0x2 replaces 0x1, and r5 = r6 = 0 drops 0x2000 and 0x4000, which
    // gives 0x1A22.
    const struct {
        uint8_t belt;
        uint32_t word;
    } cases[] = {{0, 0x7A21}, {1, 0x7A21}, {2, 0x7A21}, {3, 0x1A22}, {4, 0x7A21}, {5, 0x7A21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.belt));
        T().belt = c.belt;
        T().SetBeltRules();
        T().playerSuperstar = 3;
        T().opponents.fill(7);
        T().wins = 0;
        W().Game().rules.ruleWord = 0;
        W().Game().wrestlers.UnloadAll();
        T().LoadMatch();
        // The mask leaves out 0x8000, the run-in bit, which the rule word composition does not
        // write.
        EXPECT_EQ(W().Game().rules.ruleWord & 0x37FFFu, c.word);
        W().Game().wrestlers.UnloadAll();
    }
}

}  // namespace
}  // namespace bex::test

namespace bex::test {
namespace {

FrontEndWorld::Options WithoutOpponentList() {
    FrontEndWorld::Options options;
    options.without.push_back(datakit::kEnemyListPath);
    return options;
}

class MissingOpponentListTest : public TitleMatchFixture {
protected:
    MissingOpponentListTest() : TitleMatchFixture(WithoutOpponentList()) {}
};

// Init reports the failure but still has to build its widgets, because the screen goes on running
// afterwards. The opponent table is filled with kNoOpponent, so the ordinary check for an empty
// row refuses the belts.
TEST_F(MissingOpponentListTest, InitFailsButBuildsTheScreenAndNoBeltIsOffered) {
    DebugCapture capture;
    EXPECT_FALSE(T().Init());
    EXPECT_TRUE(capture.Mentions("Load Failed  enemylst.lst"));
    for (const auto& row : T().opponentTable)
        for (uint8_t id : row)
            EXPECT_EQ(id, kNoOpponent);
    EXPECT_NE(T().beltPlates, nullptr);
    EXPECT_NE(T().rulePanel, nullptr);
    EXPECT_NE(T().rosterRing, nullptr);
    EXPECT_NE(T().slotRing, nullptr);
    EXPECT_NE(T().editedPictures, nullptr);
    // The last of the twelve windows, one for each place on the longest ladder.
    EXPECT_NE(T().ladderWindows[11], nullptr);

    HoldAt(120.0f);
    W().Press(MenuButton::kConfirm);
    W().RunFrames(3);
    EXPECT_EQ(Clock(), 120.0f) << "the empty row is refused";
}

}  // namespace
}  // namespace bex::test
