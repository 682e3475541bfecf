/*
 * Plays the gender page (page 4) and the voice page (page 9) through button presses and clock
 * steps, checking the stored value, the cursor and the sound cues. Reading Cues also empties the
 * record, so a bare call drops earlier sounds before the step under test. Voices are stored from 1
 * and shown eight rows to a page, so voice 10 is row 1 of the second page.
 */
#include "editor/profile/ProfilePageFixture.h"

namespace bex::test {
namespace {

using GenderVoicePageTest = ProfilePageFixture;

TEST_F(GenderVoicePageTest, TheGenderPageStartsOnMaleAndBackChangesNothing) {
    struct Case {
        const char* what;
        int downs;
        MenuButton press;
        int gender;
        int cue;
    };
    // The three rows store 1 to 3. Four downs from row 0 go 1, 2, 0, 1 and so end on "female",
    // stored as 2.
    const Case cases[] = {{"\"?????\" taken", 2, MenuButton::kConfirm, 3, 19},
                          {"\"female\" taken after wrapping up", 4, MenuButton::kConfirm, 2, 19},
                          {"back", 1, MenuButton::kCancel, 2, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wrestler is already female, yet the page must open on row 0: the cursor doesn't
        // follow the stored gender.
        E().wrestler.gender = 2;
        Open(4);
        ASSERT_TRUE(StepTo(60));
        EXPECT_EQ(E().slotCursor, 0) << "on \"male\"";
        Cues();
        for (int n = 0; n < c.downs; ++n)
            ASSERT_TRUE(Move(MenuButton::kDown));
        EXPECT_EQ(Cues(), std::vector<int>(static_cast<size_t>(c.downs), MenuSoundRow(17)));
        Press(c.press);
        EXPECT_EQ(E().wrestler.gender, c.gender);
        EXPECT_EQ(Cues(), Cue(c.cue));
        EXPECT_EQ(E().pageBytes[0], 0) << "the plate returns";
        EXPECT_FALSE(E().pageClock.IsClosed());
        ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
        EXPECT_EQ(E().slotCursor, 0);
    }
}

TEST_F(GenderVoicePageTest, TheVoicePageOpensOnTheVoiceAndTakesOnlyTheTenVoices) {
    E().wrestler.voice = 10;
    Open(9);
    EXPECT_EQ(E().slotCursor, 1);
    EXPECT_EQ(E().listPage, 1);
    ASSERT_TRUE(StepTo(60));
    const std::vector<std::string> shown = StringsOver(1);
    EXPECT_TRUE(Has(shown, "Robot 1"));
    EXPECT_TRUE(Has(shown, "Robot 2"));
    EXPECT_FALSE(Has(shown, "Men 1"));

    // Row 2 of the second page would be voice 11, which doesn't exist, so confirm must do nothing
    // there and make no sound.
    ASSERT_TRUE(Move(MenuButton::kDown));
    Cues();
    Press(MenuButton::kConfirm);
    Steps(2);
    EXPECT_EQ(PageClock().now, 60.0f) << "nothing below \"Robot 2\"";
    EXPECT_TRUE(Cues().empty());
    EXPECT_EQ(E().wrestler.voice, 10);

    ASSERT_TRUE(Move(MenuButton::kUp));
    Cues();
    // Another voice is stored first, so that confirming "Robot 2" visibly writes the 10.
    E().wrestler.voice = 3;
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.voice, 10) << "\"Robot 2\"";
    EXPECT_EQ(Cues(), Cue(19));
    EXPECT_EQ(E().pageBytes[0], 0);
}

TEST_F(GenderVoicePageTest, PressEdgesTurnTheVoicePagesOnlyBetweenTheTwo) {
    E().wrestler.voice = 2;
    Open(9);
    ASSERT_TRUE(StepTo(60));
    struct Turn {
        MenuButton press;
        int page;
        bool turns;
    };
    // Pages don't wrap: left on the first and right on the last are refused, and the clock of the
    // turn stays closed.
    const Turn turns[] = {{MenuButton::kLeft, 0, false},
                          {MenuButton::kRight, 1, true},
                          {MenuButton::kRight, 1, false},
                          {MenuButton::kLeft, 0, true}};
    for (const Turn& turn : turns) {
        Press(turn.press);
        EXPECT_EQ(!E().pageTurnClock.IsClosed(), turn.turns);
        ASSERT_TRUE(AtRest());
        EXPECT_EQ(E().listPage, turn.page);
        EXPECT_EQ(E().slotCursor, 1) << "the row stays";
    }
}

TEST_F(GenderVoicePageTest, AVoiceOutsideTheTenOpensOnTheFirstRow) {
    // The values lie just below, just above and far above the valid 1 to 10. Backing out must
    // leave them as they are, not correct them.
    for (int voice : {0, 11, 200}) {
        SCOPED_TRACE(voice);
        E().wrestler.voice = static_cast<uint8_t>(voice);
        Open(9);
        Step();
        EXPECT_EQ(E().slotCursor, 0);
        EXPECT_EQ(E().listPage, 0);
        ASSERT_TRUE(StepTo(60));
        Press(MenuButton::kCancel);
        EXPECT_EQ(E().wrestler.voice, voice) << "back changes nothing";
        ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
    }
}

TEST_F(GenderVoicePageTest, TheVoiceIsHeardAsThePageOpensAndAsTheCursorReachesEachVoice) {
    // A voice is heard as the same cue three times, at 127 + 12 times its number counted from 0:
    // "Women 1" is 5 and gives 187.
    auto sample = [](int voice) { return std::vector<int>(3, 127 + 12 * voice); };
    E().wrestler.voice = 6;
    Open(9);
    EXPECT_EQ(Cues(), Cue(6)) << "the plate";
    ASSERT_TRUE(StepUntil([&] { return PageClock().now >= 57.0f; }));
    EXPECT_TRUE(Cues().empty()) << "nothing before 59";
    ASSERT_TRUE(StepTo(60));
    EXPECT_EQ(Cues(), sample(5)) << "\"Women 1\" at 59";
    ASSERT_TRUE(Move(MenuButton::kDown));
    EXPECT_EQ(Cues(), sample(6)) << "\"Women 2\", without a menu cue";
    ASSERT_TRUE(Move(MenuButton::kUp));
    EXPECT_EQ(Cues(), sample(5));
    // Row 1 of the second page is "Robot 2"; the row below it holds no voice.
    ASSERT_TRUE(Move(MenuButton::kUp));
    ASSERT_TRUE(Move(MenuButton::kUp));
    ASSERT_TRUE(Move(MenuButton::kUp));
    ASSERT_TRUE(Move(MenuButton::kUp));
    Cues();
    Press(MenuButton::kRight);
    ASSERT_TRUE(AtRest());
    EXPECT_EQ(E().listPage, 1);
    // Turning the page keeps row 1, so the voice is 8 + 1 = 9, "Robot 2".
    EXPECT_EQ(Cues(), sample(9)) << "the row under the cursor on the new page";
    ASSERT_TRUE(Move(MenuButton::kDown));
    EXPECT_TRUE(Cues().empty()) << "below \"Robot 2\"";
}

}  // namespace
}  // namespace bex::test
