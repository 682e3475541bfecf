/*
 * Drives the late stages of a tournament screen by setting its main clock to the stage under test
 * and stepping it from there. EndFrame runs a chosen few of the screen's steps, gated by clock
 * ranges, and then lets the input go, so a press or direction set before it lasts one frame.
 * Outcomes are read from the recorded draws, the sound effect rows, the logged menu movies and
 * texts, and the screen's own fields. Logs are emptied or indexed from a remembered size, so that
 * a check sees just what its own step caused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "SaveWriter.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "modes/tournament/TournamentScreen.h"
#include "platform/null/RecordingDevice.h"
#include "shell/save/SettingsRecord.h"
#include "support/DrawsDuring.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

using namespace menu_keys;
using Kind = SoundManager::Request::Kind;
// Codes written to menuDirection. EndFrame puts kRest back after its steps, so a test sets a
// direction again for each further move.
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr int8_t kUp = 8;
constexpr int8_t kRest = 5;

// A built tournament screen in a booted front end; tests set its main clock and run the steps
// of its frame that the new items, the quit question and the auto-save take part in.
class TournamentEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<TournamentScreen>();
        ASSERT_TRUE(t->Init());
        // One tick a frame, so the frame counts in the tests read directly as clock ticks.
        W().Game().frame.delta = 1.0f;
        W().Game().menuMovies.log = &movies;
        // Drops what the boot and Init requested, so that a test's first Effects() starts from an
        // empty list.
        W().TakeSoundRequests();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, movies before world, so the log pointer is
        // cleared while the vector still exists.
        W().Game().menuMovies.log = nullptr;
        t->Release();
    }

    FrontEndWorld& W() { return world; }
    // Assigns the whole word, so a second Press before the frame replaces the first instead of
    // adding to it.
    void Press(uint32_t bits) { W().Game().pads.Pad(0).pressed[0] = bits; }
    void Direction(int8_t code) { W().Game().menuInput.menuDirection[0] = code; }
    std::vector<int> Effects() { return W().TakeEffectRows(); }
    // The screen's steps of one frame that concern the end, then the input let go.
    void EndFrame() {
        // Both windows below are judged by the clock at the start of the frame, even if
        // NewItemsFrame moves it on.
        const float clock = t->fMainClock;
        if (clock > 680.0f && clock < 750.0f) t->NewItemsFrame();
        if (clock >= 3000.0f && clock <= 3200.0f) t->DrawQuitMessage();
        // The clock moves before the auto-save looks at it, so a hold reached in this frame can
        // also be passed in it.
        t->MainClockStep();
        t->AutoSaveStep();
        Press(0);
        Direction(kRest);
    }
    void RunFrames(int n) {
        for (int k = 0; k < n; ++k)
            EndFrame();
    }
    void Items(int count) {
        t->bNewItemCount = static_cast<uint8_t>(count);
        // Entries are unlock bit numbers; here entry k is simply bit k. The count has to fit both
        // a byte and the array.
        for (int k = 0; k < count; ++k)
            t->abNewItem[static_cast<size_t>(k)] = static_cast<uint8_t>(k);
        t->bNewItemPage = 0;
        t->fPageTurn = 0.0f;
        // The same value that a finished turn leaves behind, so the page starts at rest.
        t->fPageTurnPrevious = -0.5f;
    }
    // The icon quads of one call of the grid.
    std::vector<RecordedDraw> Icons() {
        const BaseTexture* sheet = Frontend().lists.ItemIconSheet()->texture.get();
        // The device keeps adding to one list of draws, so those of this call start at the size it
        // had before.
        const size_t before = W().Device().Draws().size();
        t->DrawNewItems();
        std::vector<RecordedDraw> icons;
        const std::vector<RecordedDraw>& draws = W().Device().Draws();
        for (size_t i = before; i < draws.size(); ++i)
            if (draws[i].texture == sheet) icons.push_back(draws[i]);
        return icons;
    }
    int ArrowDraws() {
        const BaseTexture* arrows = t->apTexture[TournamentScreen::kPageArrows]->texture.get();
        const size_t before = W().Device().Draws().size();
        // The clock window and the count of 60 are tested before the call, so with 59 items
        // DrawPageArrows is not called and the result is 0.
        if (t->fMainClock >= 680.0f && t->fMainClock < 720.0f && t->bNewItemCount >= 60)
            t->DrawPageArrows();
        int n = 0;
        const std::vector<RecordedDraw>& draws = W().Device().Draws();
        for (size_t i = before; i < draws.size(); ++i)
            n += draws[i].texture == arrows ? 1 : 0;
        return n;
    }
    static MenuQuadVertex Corner(const RecordedDraw& draw) {
        MenuQuadVertex v{};
        // Copies the first vertex out of the recorded data; the draw has to hold at least one.
        std::memcpy(&v, draw.vertices.data(), sizeof v);
        return v;
    }
    // Runs a whole page turn in the given direction from the hold.
    void TurnPage(int8_t direction) {
        Direction(direction);
        EndFrame();
        // The first frame leaves the turn at 2 and 18 more bring it to 20, its end. The spare
        // frames change nothing, as the input has been let go.
        RunFrames(25);
    }

    // Declared before the screen, so it is destroyed after it.
    FrontEndWorld world;
    std::unique_ptr<TournamentScreen> t;
    std::vector<MenuMovieList::Call> movies;
};

TEST_F(TournamentEndTest, ItemsFillSixtyAPageUpToThreePages) {
    ASSERT_NE(Frontend().lists.ItemIconSheet(), nullptr);
    const struct {
        int count;
        int arrows;  // quads drawn at 700
        // The last page is count / 60, counted from 0, so a full multiple leaves an empty page at
        // the end: 120 items give 60, 60 and 0, while 177 give 60, 60 and 57.
        std::vector<size_t> perPage;
    } cases[] = {
        {59, 0, {59}},         {60, 2, {60, 0}},       {61, 2, {60, 1}},
        {120, 2, {60, 60, 0}}, {177, 2, {60, 60, 57}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Items(c.count);
        t->mainClock.Set(700.0f);
        EXPECT_EQ(ArrowDraws(), c.arrows);
        // The clock holds at 710, so page turns can follow one another without the screen moving
        // on.
        t->mainClock.Set(710.0f);
        for (size_t page = 0; page < c.perPage.size(); ++page) {
            SCOPED_TRACE(page);
            ASSERT_EQ(t->bNewItemPage, page);
            EXPECT_EQ(Icons().size(), c.perPage[page]);
            // Also runs on the last page, where the turn has to be refused; the checks after the
            // loop look at the outcome.
            TurnPage(kRight);
        }
        EXPECT_EQ(t->bNewItemPage, c.perPage.size() - 1) << "right on the last page does nothing";
        EXPECT_EQ(t->fPageTurn, 0.0f);
        EXPECT_EQ(t->fMainClock, 710.0f);
    }
}

TEST_F(TournamentEndTest, EachIconShowsItsBitsCellAtItsPlaceInTheGrid) {
    Items(2);
    t->abNewItem[0] = 0;
    // The sheet has 16 columns and 37 = 2 * 16 + 5, so the cell is column 5 of row 2.
    t->abNewItem[1] = 37;
    const std::vector<RecordedDraw> icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    const MenuQuadVertex first = Corner(icons[0]);
    EXPECT_FLOAT_EQ(first.u, 0.0f);
    EXPECT_FLOAT_EQ(first.v, 0.0f);
    const MenuQuadVertex second = Corner(icons[1]);
    EXPECT_FLOAT_EQ(second.u, 5.0f / 16.0f) << "bit 37: column 5";
    EXPECT_FLOAT_EQ(second.v, 2.0f / 16.0f) << "row 2";
    // Row 3 of the matrix holds the translation and the diagonal holds the scale. The second icon
    // stands one step of 3.5 to the right of -15.75, at x = -12.25.
    EXPECT_FLOAT_EQ(icons[1].world(0, 0), 1.75f);
    EXPECT_FLOAT_EQ(icons[1].world(3, 0), 3.5f - 15.75f);
    EXPECT_FLOAT_EQ(icons[1].world(3, 1), 9.0f);
    EXPECT_FLOAT_EQ(icons[1].world(3, 2), -60.0f);
}

TEST_F(TournamentEndTest, APageTurnTakesTwentyTicksAndIgnoresInputWhileItRuns) {
    Items(61);
    t->mainClock.Set(710.0f);
    Direction(kLeft);
    EndFrame();
    EXPECT_EQ(t->fPageTurn, 0.0f) << "left on page 0 does nothing";
    Direction(kRight);
    EndFrame();
    // The turn already counts 2 after its first frame and gains one a frame from then on.
    EXPECT_EQ(t->fPageTurn, 2.0f);
    // Seven frames bring the turn to 9, one short of the halfway point at 10.
    RunFrames(7);
    EXPECT_EQ(t->bNewItemPage, 0);
    Press(kConfirm);
    EndFrame();
    EXPECT_EQ(t->bNewItemPage, 1) << "the page changes halfway";
    EXPECT_EQ(t->fMainClock, 710.0f) << "a confirm during the turn is ignored";
    // From 10 these nine frames reach 19; the next one reaches 20 and puts the turn back to 0.
    RunFrames(9);
    EXPECT_NE(t->fPageTurn, 0.0f);
    EndFrame();
    EXPECT_EQ(t->fPageTurn, 0.0f);
    EXPECT_EQ(t->fPageTurnPrevious, -0.5f);
    // Throws away the sounds of the turn, so that the check below sees only the one of the start
    // button.
    Effects();
    Press(kStart);
    EndFrame();
    // NewItemsFrame takes 710 to 711 and MainClockStep makes it 712.
    EXPECT_EQ(t->fMainClock, 712.0f) << "on by one, then the clock's own step";
    EXPECT_EQ(Effects(), std::vector<int>{MenuSoundRow(8)});
}

TEST_F(TournamentEndTest, TheQuitQuestionOpensOnNoAndCancelReturnsToTheSides) {
    std::vector<TextDraw> texts;
    MessageText& messages = *Frontend().menu.messageText;
    messages.log = &texts;
    t->mainClock.Set(3000.0f);
    // Set to Yes beforehand, so that the 0 checked below shows that the opening itself picks No.
    t->bDialogYes = 1;
    // Forty ticks would carry a free clock to 3040; it stops at 3030 and waits for the answer.
    RunFrames(40);
    // Taken off before the first ASSERT, which could leave the test and with it the local vector
    // the log points at.
    messages.log = nullptr;
    ASSERT_TRUE(t->HeldAt(3030.0f));
    for (int number : {116, 119}) {
        SCOPED_TRACE(number);
        const MessageRecord* record = messages.Record(number);
        ASSERT_NE(record, nullptr);
        EXPECT_GT(record->glyphCount, 0) << "a text of its own in the sample";
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const TextDraw& d) {
            return d.kind == TextDraw::Kind::kMessage && d.message == number;
        }));
    }
    EXPECT_EQ(t->bDialogYes, 0) << "No is preselected";
    EXPECT_FLOAT_EQ(t->fQuitCursorY, -4.3f);
    // The cursor beside No: its quad scaled about its centre, then placed.
    ASSERT_NE(t->pRuleCursorTexture, nullptr);
    const BaseTexture* cursor = t->pRuleCursorTexture->texture.get();
    const auto draws = DrawsDuring(W().Device(), [&] { t->DrawQuitCursor(); });
    const auto drawn = std::find_if(draws.begin(), draws.end(),
                                    [&](const RecordedDraw& d) { return d.texture == cursor; });
    ASSERT_NE(drawn, draws.end());
    const Vec3 at = drawn->world.GetTranslation();
    EXPECT_FLOAT_EQ(at.x, -3.0f);
    EXPECT_FLOAT_EQ(at.y, -4.3f);
    EXPECT_FLOAT_EQ(at.z, -60.5f);
    EXPECT_FLOAT_EQ(drawn->world(0, 0), 1.25f);
    Effects();
    Press(kCancel);
    EndFrame();
    // Cancel sets the clock to 3040 and the clock's own step adds one.
    EXPECT_EQ(t->fMainClock, 3041.0f) << "straight to the closing";
    EXPECT_EQ(Effects(), std::vector<int>{MenuSoundRow(11)});
    RunFrames(30);
    EXPECT_TRUE(t->HeldAt(400.0f)) << t->fMainClock;
    // By the time the side selection is back the flag is Yes again, although the answer was No.
    // The second round below therefore also shows that the question resets it to No.
    EXPECT_EQ(t->bDialogYes, 1);

    // Confirm on No answers No as well.
    t->mainClock.Set(3000.0f);
    RunFrames(40);
    Effects();
    Press(kConfirm);
    EndFrame();
    // Unlike cancel, confirm only moves the clock off its hold: 3030 to 3031, then one more by the
    // clock's step.
    EXPECT_EQ(t->fMainClock, 3032.0f);
    EXPECT_EQ(Effects(), std::vector<int>{MenuSoundRow(10)});
    RunFrames(40);
    EXPECT_TRUE(t->HeldAt(400.0f)) << t->fMainClock;
}

TEST_F(TournamentEndTest, YesSavesAndLeavesForTheMainMenu) {
    W().Game().settings.Image().autoSave = 0;
    W().Game().settings.Apply();
    t->mainClock.Set(3000.0f);
    RunFrames(40);
    ASSERT_TRUE(t->HeldAt(3030.0f));
    Effects();
    Direction(kUp);
    EndFrame();
    // The choice changes at once; only the cursor's picture takes time to follow.
    EXPECT_EQ(t->bDialogYes, 1);
    EXPECT_EQ(Effects(), std::vector<int>{MenuSoundRow(9)});
    // A sixth of the way after one frame: (-1.3 - 21.5) / 6 = -3.8.
    EXPECT_FLOAT_EQ(t->fQuitCursorY, (-1.3f + 5.0f * -4.3f) / 6.0f) << "gliding up from No";
    Press(kConfirm);
    EndFrame();
    EXPECT_TRUE(t->HeldAt(3030.0f)) << "no answer while the cursor glides";
    RunFrames(6);
    EXPECT_EQ(t->fDialogCursorMove, 0.0f);
    EXPECT_FLOAT_EQ(t->fQuitCursorY, -1.3f);
    Press(kConfirm);
    EndFrame();
    movies.clear();
    std::vector<float> clocks;
    // From here the whole Frame runs instead of the chosen steps, with the clock noted after each.
    // The limit of 120 ends the loop if the screen never leaves.
    for (int k = 0; k < 120 && t->bNextMode == GameMenu::kTournament; ++k) {
        t->Frame();
        clocks.push_back(t->fMainClock);
    }
    EXPECT_EQ(t->bNextMode, GameMenu::kMainMenu);
    const MenuMovieList::Call leave{MenuMovieList::Call::Kind::kPlayEntry, 0, 0};
    EXPECT_NE(std::find(movies.begin(), movies.end(), leave), movies.end());
    const auto saved =
        std::find_if(clocks.begin(), clocks.end(), [](float c) { return c >= 3080.0f; });
    ASSERT_NE(saved, clocks.end());
    // Arriving at 3080 and passing it happen in one frame, so 3080 itself is never noted.
    EXPECT_EQ(*saved, 3081.0f) << "with auto-save off the hold passes in the frame that sets it";
}

TEST_F(TournamentEndTest, TheAutoSaveHoldsLastWhileTheSaveFlowRuns) {
    datakit::WriteSystemSave(W().booted.headless.Install().Path(), {});
    SettingsRecord& settings = W().Game().settings;
    settings.Image().autoSave = 0;
    settings.Apply();
    // The two clock values at which AutoSaveStep holds: after the new items and after a Yes to the
    // quit question.
    for (float hold : {715.0f, 3080.0f}) {
        t->mainClock.Set(hold);
        t->AutoSaveStep();
        EXPECT_EQ(t->fMainClock, hold + 1.0f) << hold << ": off, on at once";
    }
    settings.Image().autoSave = 1;
    settings.Apply();
    // Gives the save flow something to save; the flag being clear at the end is the sign that it
    // did.
    settings.MarkChanged();
    t->mainClock.Set(715.0f);
    int frames = 0;
    while (t->HeldAt(715.0f) && frames < 500) {
        // The save flow's result message is confirmed like any other.
        if (frames % 20 == 19) W().Press(MenuButton::kConfirm);
        // The fixture's screen is not the one in the world's menu, so the world's frame runs the
        // save flow and the screen's step is called by hand.
        W().Frame();
        t->AutoSaveStep();
        ++frames;
    }
    EXPECT_GT(frames, 1) << "on: the hold lasts while the save flow runs";
    EXPECT_LT(frames, 500);
    // MainClockStep is not run in this test, so the one tick comes from AutoSaveStep letting go of
    // the hold.
    EXPECT_EQ(t->fMainClock, 716.0f);
    EXPECT_FALSE(settings.Changed()) << "saved";
}

TEST_F(TournamentEndTest, AChampionWithoutNewItemsIsSavedFirstWhenTheSettingsChanged) {
    SettingsRecord& settings = W().Game().settings;
    settings.Image().autoSave = 0;
    settings.Apply();
    std::vector<TextDraw> texts;
    Frontend().menu.messageText->log = &texts;
    for (bool changed : {true, false}) {
        SCOPED_TRACE(changed);
        if (changed) {
            settings.MarkChanged();
        } else {
            settings.ClearChanged();
        }
        t->bNewItemCount = 0;
        t->bNextMode = GameMenu::kTournament;
        // Starts just before 680, where a champion without new items either leaves or goes on to
        // the save.
        t->mainClock.Set(675.0f);
        std::vector<float> clocks;
        for (int k = 0; k < 120 && t->bNextMode == GameMenu::kTournament; ++k) {
            t->Frame();
            clocks.push_back(t->fMainClock);
        }
        EXPECT_EQ(t->bNextMode, 100);
        ASSERT_FALSE(clocks.empty());
        if (changed) {
            // With auto-save off the hold at 715 passes in the frame that reaches it, so the first
            // value noted is 716.
            EXPECT_NE(std::find(clocks.begin(), clocks.end(), 716.0f), clocks.end())
                << "through the auto-save at 715";
            EXPECT_GE(clocks.back(), 750.0f);
        } else {
            // Nothing to save: the screen leaves in the first frame at or past 680, which at one
            // tick a frame lies below 681.
            EXPECT_GE(clocks.back(), 680.0f);
            EXPECT_LT(clocks.back(), 681.0f);
        }
    }
    Frontend().menu.messageText->log = nullptr;
    // The log has gathered the texts of both rounds, so this covers the way through the save as
    // well.
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const TextDraw& d) {
        return d.text == "NEW ITEMS AVAILABLE!";
    })) << "no caption without items";
}

}  // namespace
}  // namespace bex::test
