/*
 * Follows the exhibition screen's clock from its entry at -180 through the holds at -90, 0, 120
 * and 240 to the match and the results. Some marks on the way, such as -175 and 110, trigger an
 * action in the frame that finds them crossed, by which time the clock has stepped on. For this
 * reason many tests check clockTimeline.Previous(), the value before the last step, and not the
 * clock itself. Tests that start in the middle set the clock first and then the picks, stamps and
 * pads that the step under test looks at.
 */
#include "modes/exhibition/ExhibitionFixture.h"
#include "support/FakeMatchDriver.h"

namespace bex::test {
namespace {

using ExhibitionTimelineTest = ExhibitionFixture;

TEST_F(ExhibitionTimelineTest, WithoutInputRunsToTheTypeMenuAndStartsTheMusicOnce) {
    ASSERT_TRUE(RunToClock(-175.0f));
    // Taking the requests also empties the list, so any music found after the next frame was asked
    // for in that frame.
    std::vector<SoundManager::Request> before = W().TakeSoundRequests();
    EXPECT_TRUE(std::none_of(before.begin(), before.end(),
                             [](const auto& r) { return r.kind == Kind::kMusic; }));
    W().Frame();
    std::vector<SoundManager::Request> music;
    for (const auto& r : W().TakeSoundRequests())
        if (r.kind == Kind::kMusic) music.push_back(r);
    ASSERT_EQ(music.size(), 1u) << "in the frame that finds -175 crossed";
    EXPECT_EQ(music[0].name, std::string(W().Menu().musicNames[1].data()));
    EXPECT_EQ(music[0].delay, 10);

    ASSERT_TRUE(RunToClock(-90.0f));
    // Far more frames than the hold needs, to show that the clock stays and the music is not asked
    // for again.
    W().RunFrames(300);
    EXPECT_EQ(Clock(), -90.0f) << "the type menu holds";
    for (const auto& r : W().TakeSoundRequests())
        EXPECT_NE(r.kind, Kind::kMusic);
    EXPECT_EQ(X().NextMode(), 1);
}

TEST_F(ExhibitionTimelineTest, CancelAtTheTypeMenuLeavesForTheMainMenuReset) {
    ASSERT_TRUE(RunToClock(-90.0f));
    TakeEffects();
    // A disabled entry and an owned slot are left behind on purpose, so that the reset on the way
    // out has something to undo.
    X().apPresetCarousel[2]->SetDisabled(5, 1);
    X().abSlotPad[1] = 0;
    W().Press(MenuButton::kCancel);
    W().Frame();
    // The way out runs on clock values from 2000 up, apart from those that lead to a match.
    EXPECT_EQ(Clock(), 2001.0f);
    EXPECT_EQ(Count(TakeEffects(), Cue(7)), 1);
    EXPECT_EQ(LastMovieRow(), 0);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() != GameMenu::kExhibition; }));
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
    EXPECT_EQ(Clock(), -180.0f);
    EXPECT_EQ(X().abSlotPad[1], ExhibitionScreen::kNoPad);
    EXPECT_EQ(X().apPresetCarousel[2]->abDisabled[5], 0) << "every carousel re-enabled";
}

TEST_F(ExhibitionTimelineTest, ConfirmAtTheRulesClearsTheParticipantsOnceAndStampsAt110) {
    HoldAt(0.0f);
    // Every position gets a participant, and the stamps a mix of states, so that clearing only
    // some of them would show.
    X().abParticipant = {1, 2, 3, 4, 5, 6};
    X().abStamp = {10, 10, 3, 0, 12, 10};
    X().afPickClock[3] = 40.0f;
    X().apPresetCarousel[0]->SetDisabled(3, 1);
    TakeEffects();
    W().Press(MenuButton::kStart);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(X().clockTimeline.Previous(), 1.0f) << "set to 1, then one step";
    for (int p = 0; p < ExhibitionScreen::kPositions; ++p) {
        EXPECT_EQ(X().abParticipant[static_cast<size_t>(p)], ExhibitionScreen::kEmpty);
        EXPECT_EQ(X().abStamp[static_cast<size_t>(p)], 0);
        EXPECT_EQ(X().afPickClock[static_cast<size_t>(p)], 0.0f);
    }
    EXPECT_EQ(X().apPresetCarousel[0]->abDisabled[3], 0);
    EXPECT_EQ(Count(TakeEffects(), Cue(8)), 1) << "start and confirm in one frame start once";
    EXPECT_EQ(LastMovieRow(), 2);

    // Only position 1 is filled again, so at 110 it alone may get a stamp; position 0 is empty and
    // has to stay at 0.
    X().abParticipant[1] = 9;
    ASSERT_TRUE(W().RunUntil([&] { return X().abStamp[1] != 0; }));
    EXPECT_EQ(X().abStamp[1], 2) << "set to 1 and drawn once in the same frame";
    EXPECT_EQ(X().clockTimeline.Previous(), 110.0f) << "the frame that finds 110 crossed";
    EXPECT_EQ(X().abStamp[0], 0);
}

TEST_F(ExhibitionTimelineTest, TheConfirmAtTheRulesWaitsForAPadThatMayAct) {
    HoldAt(0.0f);
    X().abSlotPad[0] = 1;
    W().Press(MenuButton::kConfirm);
    W().RunFrames(3);
    EXPECT_EQ(Clock(), 0.0f) << "pad 0 owns no slot while pad 1 does";
}

// Holds the mains with everything picked and the stamps down, then confirms.
TEST_F(ExhibitionTimelineTest, TheMainsConfirmLiftsTheStampsOrAsksTheStartQuestionByType) {
    for (uint8_t type = 0; type < ExhibitionScreen::kTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        // Set anew for each type, because types 0 and 1 leave the clock at 240.
        HoldAt(120.0f);
        PickMains(type);
        // Three stamps are down at 10 and may lift. Position 3 has a participant but no stamp, and
        // must stay at 0 and not start to lift.
        X().abStamp = {10, 10, 10, 0, 0, 0};
        W().Press(MenuButton::kConfirm);
        W().Frame();
        if (type <= 1) {
            EXPECT_EQ(X().fConfirmClock, 0.0f);
            EXPECT_EQ(X().clockTimeline.Previous(), 121.0f);
            for (int p = 0; p < 3; ++p) {
                const uint8_t stamp = X().abStamp[static_cast<size_t>(p)];
                // A stamp is lifting while its value is above 10, where it lies down, and below
                // 20.
                EXPECT_TRUE(stamp > 10 && stamp < 20) << "lifting: " << int(stamp);
            }
            EXPECT_EQ(X().abStamp[3], 0);
            ASSERT_TRUE(RunToClock(240.0f));
            W().RunFrames(20);
            EXPECT_EQ(Clock(), 240.0f) << "the seconds hold";
        } else {
            EXPECT_NE(X().fConfirmClock, 0.0f) << "the start question opens";
            EXPECT_EQ(Clock(), 120.0f);
        }
        // Closes the question by hand, so that the next type does not start with it open.
        X().confirmTimeline.Set(0.0f);
    }
}

TEST_F(ExhibitionTimelineTest, TheMainsConfirmIsRefusedUntilEveryTestPasses) {
    struct Case {
        const char* what;
        void (*spoil)(ExhibitionScreen&);
    };
    const Case cases[] = {
        {"stamp not down", [](ExhibitionScreen& x) { x.abStamp[0] = 9; }},
        {"cursor not started", [](ExhibitionScreen& x) { x.bSelectCursor = 6; }},
        {"roster incomplete", [](ExhibitionScreen& x) { x.abParticipant[3] = 255; }},
        {"pad owns no slot", [](ExhibitionScreen& x) { x.abSlotPad[2] = 3; }},
    };
    // Each round begins with everything a confirm needs and then breaks one condition, so a
    // refusal can be put down to that one. Type 4 needs four positions, which is why emptying
    // position 3 is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldAt(120.0f);
        PickMains(4);
        // PickMains does not touch the slot owners, so they are cleared here, before the case may
        // hand a slot to pad 3.
        X().abSlotPad.fill(ExhibitionScreen::kNoPad);
        c.spoil(X());
        W().Press(MenuButton::kConfirm);
        W().RunFrames(2);
        EXPECT_EQ(Clock(), 120.0f);
        EXPECT_EQ(X().fConfirmClock, 0.0f);
    }
}

TEST_F(ExhibitionTimelineTest, TheSecondsConfirmNeedsBothSeconds) {
    HoldAt(240.0f);
    PickMains(0);
    X().bSelectCursor = 0;
    // The value 100 means that no second was wanted, which counts as a choice made; an unset
    // position holds kEmpty.
    X().abParticipant[4] = 100;
    X().abStamp[4] = 10;
    W().Press(MenuButton::kConfirm);
    W().RunFrames(2);
    EXPECT_EQ(X().fConfirmClock, 0.0f) << "second 5 unset";
    X().abParticipant[5] = 7;
    X().abStamp[5] = 10;
    X().bSelectCursor = 1;
    W().Press(MenuButton::kConfirm);
    W().RunFrames(2);
    EXPECT_NE(X().fConfirmClock, 0.0f) << "no participant (100) counts as set";
}

TEST_F(ExhibitionTimelineTest, AStepBackTurns150And271Back) {
    const struct {
        // The mark in the middle only labels the trace. With a back request, a clock started at
        // 140 is turned back to -45 at 150, and one started at 260 is turned back to 30 at 271.
        float from;
        float crossing;
        float to;
    } cases[] = {{140.0f, 150.0f, -45.0f}, {260.0f, 271.0f, 30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crossing);
        X().clockTimeline.Set(c.from);
        X().bBackRequest = 1;
        // The clock otherwise only counts up here, so a value below the start shows the jump, and
        // Previous() then gives the value it was set to.
        ASSERT_TRUE(W().RunUntil([&] { return Clock() < c.from; }, 100));
        EXPECT_EQ(X().clockTimeline.Previous(), c.to);
    }
}

TEST_F(ExhibitionTimelineTest, TheMatchLoadsAt310AndTheScreenHandsOverToTheResultsAfterIt) {
    FakeMatchDriver driver(W().Game());
    PickMains(2);
    // PickMains gave the positions 0 to 3 the ids 0 to 3; position 0 now has to be settled before
    // the load, to an id that no other position has.
    X().abParticipant[0] = ExhibitionScreen::kRandomPick;
    X().bJoinIndex = 2;
    X().clockTimeline.Set(300.0f);
    ASSERT_TRUE(W().RunUntil([&] { return X().loadCalls > 0; }, 50));
    EXPECT_EQ(X().loadCalls, 1);
    EXPECT_EQ(Clock(), 351.0f);
    // The last step before the load was seen was half a tick, from 350.5 to 351.
    EXPECT_EQ(X().clockTimeline.Previous(), 350.5f);
    const uint8_t picked = X().loadedParticipant[0];
    EXPECT_LE(picked, 46) << "a random pick becomes a preset superstar";
    for (int p = 1; p < ExhibitionScreen::kPositions; ++p)
        EXPECT_NE(X().loadedParticipant[static_cast<size_t>(p)], picked);
    EXPECT_EQ(W().Menu().Screen(GameMenu::kMainMenu), nullptr) << "freed for the match";

    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().Screen(GameMenu::kMainMenu) != nullptr; }));
    // The pointer is kept to show below that the results are reached with this same main menu, not
    // one built a second time.
    const MenuScreen* rebuilt = W().Menu().Screen(GameMenu::kMainMenu);
    EXPECT_EQ(X().bJoinIndex, 0);
    EXPECT_EQ(X().bSecondsFlag, 0);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kResults; }));
    EXPECT_EQ(W().Menu().Screen(GameMenu::kMainMenu), rebuilt) << "rebuilt once";
    EXPECT_EQ(X().loadCalls, 1);
    EXPECT_EQ(Clock(), -180.0f);
}

}  // namespace
}  // namespace bex::test
