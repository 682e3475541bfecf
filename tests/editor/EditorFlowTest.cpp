/*
 * Runs the booted editor frame by frame with pad presses and checks its clocks, requests and
 * screen changes. The main clock starts at 30, holds at 120 for the create-or-edit choice and
 * again at 150 while a category is open; values above 1000 are the ways out. Each category has a
 * clock that holds at 20 on its menu, and the save menu has its own timeline. Some tests set a
 * clock just short of an event so that the next frame triggers it, which makes the order of
 * setting, pressing and stepping matter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/EditorFixture.h"
#include "editor/moves/MoveCategory.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "match/MatchObjects.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using Category = EditorCategory;

class EditorFlowTest : public EditorFixture {};

// Matches the kind as well as the row, because other kinds of request carry numbers too.
int CountEffects(const std::vector<SoundManager::Request>& requests, int row) {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
        return r.kind == SoundManager::Request::Kind::kEffect && r.number == row;
    }));
}

TEST_F(EditorFlowTest, InitLoadsTheListsAndTheIntroHoldsTheChoiceWithItsMusicAt35) {
    EXPECT_TRUE(E().Init());
    EXPECT_EQ(E().NextMode(), GameMenu::kEditor);
    EXPECT_EQ(E().mainTimeline.now, 30.0f);
    EXPECT_EQ(E().lists.movePresetCount, 32);
    EXPECT_EQ(E().wrestler.moveIds, E().lists.movePresets[0].moveIds) << "the first move preset";
    EXPECT_TRUE(std::equal(E().wrestler.entranceBytes.begin(), E().wrestler.entranceBytes.end(),
                           E().lists.entrancePresets[0].entranceBytes.begin()));
    EXPECT_NE(E().moveHeaders, nullptr);
    EXPECT_EQ(E().wrestler.bodyGender, 0) << "no body set before a choice";
    // Drops what Init and the entry asked for, so that the requests read below come from the
    // intro's frames.
    W().TakeSoundRequests();

    // Five frames take the clock from 30 to 35. The music is requested by the frame that starts at
    // 35, so it shows up only after the sixth.
    W().RunFrames(5);
    for (const auto& r : W().TakeSoundRequests())
        EXPECT_NE(r.kind, Kind::kMusic);
    EXPECT_EQ(E().mainTimeline.now, 35.0f);
    W().Frame();
    const std::vector<SoundManager::Request> music = W().TakeSoundRequests();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].kind, Kind::kMusic);
    EXPECT_EQ(music[0].name, W().Menu().musicNames[10].data());
    EXPECT_EQ(music[0].delay, 10);

    // The clock reads 36 here, so 83 frames bring it to 119 and one more to the hold.
    W().RunFrames(83);
    EXPECT_EQ(E().mainTimeline.now, 119.0f);
    W().Frame();
    EXPECT_EQ(E().mainTimeline.now, 120.0f) << "30 + 90 frames";
    W().RunFrames(20);
    EXPECT_EQ(E().mainTimeline.now, 120.0f) << "held";
    EXPECT_EQ(E().NextMode(), GameMenu::kEditor);
}

class EditorWithoutNicknamesTest : public EditorFixture {
protected:
    // The list is already missing when SetUp runs, so entering the editor has to work without it
    // too.
    EditorWithoutNicknamesTest()
        : EditorFixture(FrontEndWorld::Options{
              .files = {}, .without = {"FemtalFiles\\EditList\\name\\Nickname.lst"}}) {}
};

TEST_F(EditorWithoutNicknamesTest, InitStopsAtTheListAndSaysWhichFileWhileThePlatesAreThere) {
    // The capture has to exist before Init is called to catch both lines.
    DebugCapture capture;
    EXPECT_FALSE(E().Init());
    EXPECT_TRUE(capture.Mentions("Load Failed  ")) << "the reader's own line";
    EXPECT_TRUE(std::any_of(capture.lines.begin(), capture.lines.end(), [](const auto& line) {
        return line.find("editor") != std::string::npos &&
               line.find("Nickname.lst") != std::string::npos;
    })) << "and the editor's line naming the file";
    // Init gives up at the nickname list, so the other lists checked here stay empty. The menus
    // are there all the same, which lets the editor run on after Init has returned false.
    const EditLists& lists = E().lists;
    EXPECT_EQ(lists.nicknameCount, 0);
    for (const auto& label : lists.voiceLabels)
        EXPECT_EQ(label[0], '\0');
    EXPECT_EQ(lists.accessories.counts, (std::array<uint8_t, 6>{}));
    EXPECT_EQ(lists.entranceCounts, (std::array<uint8_t, 5>{}));
    EXPECT_EQ(lists.malePresets.count, 0);
    EXPECT_EQ(lists.movePresetCount, 0);
    EXPECT_EQ(lists.entrancePresetCount, 0);
    ASSERT_NE(E().menus[WrestlerEditor::kCreateOrEditMenu], nullptr);
    EXPECT_EQ(E().menus[WrestlerEditor::kCreateOrEditMenu]->GetPlateCount(), 2);
    EXPECT_EQ(E().menus[WrestlerEditor::kProfileMenu]->GetPlateCount(), 9);

    // The editor still runs: the intro reaches the choice.
    EXPECT_TRUE(driver.RunTo(120.0f));
}

TEST_F(EditorFlowTest, CreateSetsUpANewSuperstarAndOpensTheProfileMenu) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    // A planted value: the choice has to put the voice back to 1 before the new superstar is set
    // up.
    E().wrestler.voice = 7;
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(E().createOrEditChoice, 1);
    EXPECT_GT(E().mainTimeline.now, 120.0f);
    EXPECT_LE(E().mainTimeline.now, 122.0f) << "set to 121 and stepped on";
    EXPECT_EQ(CountEffects(W().TakeSoundRequests(), MenuSoundRow(6)), 1);
    EXPECT_EQ(E().wrestler.voice, 1) << "reset at the choice";

    ASSERT_TRUE(driver.RunTo(149.0f));
    // Filled with 77 so that only the frame leaving 149 can account for the preset's models found
    // afterwards. That same frame loads the partner and the preview, which is why the slot is
    // checked as free just before it.
    E().wrestler.partModels.fill(77);
    WrestlerSlots& wrestlers = Match().wrestlers;
    EXPECT_FALSE(wrestlers.slots[PreviewWrestler::kPartnerSlot].InUse());
    W().Frame();
    EXPECT_EQ(E().wrestler.partModels, E().lists.malePresets.rows[0].models)
        << "preset 0 of the male body set";
    EXPECT_EQ(wrestlers.slots[PreviewWrestler::kPartnerSlot].controller, 5)
        << "the partner asked for at 149 and loaded";
    EXPECT_TRUE(E().Preview().Loaded()) << "and the preview with it";
    EXPECT_EQ(E().requests[WrestlerEditor::kPartnerRebuild], 0) << "cleared by the rebuild";
    EXPECT_EQ(E().mainTimeline.now, 150.0f);
    EXPECT_EQ(E().wrestler.moveIds, E().lists.movePresets[0].moveIds);
    EXPECT_EQ(E().wrestler.bodyGender, 1);
    EXPECT_EQ(Clock(Category::kProfile).now, 2.0f) << "started at 1 once held at 150, and stepped";
    ASSERT_TRUE(CategoryTo(Category::kProfile, 20.0f));
    // Ten frames in which neither clock may move: the category waits for input, and the main clock
    // waits for the category.
    W().RunFrames(10);
    EXPECT_EQ(Clock(Category::kProfile).now, 20.0f) << "held at its menu";
    EXPECT_EQ(E().mainTimeline.now, 150.0f) << "held while editing";
}

TEST_F(EditorFlowTest, AConfirmWhileALockClockRunsIsIgnored) {
    struct Case {
        const char* clock;
        // A pointer to member lets one loop arm either clock on the editor.
        EditorClock WrestlerEditor::*member;
        float closesAfter;
    };
    const Case cases[] = {{"input lock", &WrestlerEditor::inputLockClock, 46.0f},
                          {"page", &WrestlerEditor::pageClock, 45.0f}};
    ASSERT_TRUE(driver.RunTo(120.0f));
    // Each lock is tried alone. Started at 1, it swallows the press, and after the first 3 frames
    // another 46 or 45 carry it past its end, so the next round starts with no lock left over. A
    // press made during a lock is dropped, not kept, so the final confirm has to be a fresh one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        (E().*c.member).Set(1.0f);
        W().Press(MenuButton::kConfirm);
        W().RunFrames(3);
        EXPECT_EQ(E().createOrEditChoice, 0);
        EXPECT_EQ(E().mainTimeline.now, 120.0f);
        W().RunFrames(static_cast<int>(c.closesAfter));
        EXPECT_TRUE((E().*c.member).IsClosed());
    }
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(E().createOrEditChoice, 1) << "taken once both rest";
}

TEST_F(EditorFlowTest, LeftAndRightWalkTheRingOfCategories) {
    ASSERT_TRUE(ToProfileMenu());
    struct Step {
        MenuButton button;
        Category from;
        Category to;
    };
    // Five steps right go once around and wrap from moves to profile; the two steps left then wrap
    // the other way.
    const Step steps[] = {
        {MenuButton::kRight, Category::kProfile, Category::kAppearance},
        {MenuButton::kRight, Category::kAppearance, Category::kAbilities},
        {MenuButton::kRight, Category::kAbilities, Category::kEntrance},
        {MenuButton::kRight, Category::kEntrance, Category::kMoves},
        {MenuButton::kRight, Category::kMoves, Category::kProfile},
        {MenuButton::kLeft, Category::kProfile, Category::kMoves},
        {MenuButton::kLeft, Category::kMoves, Category::kEntrance},
    };
    // Indexed by the category being left, and used only in the failure message.
    const float ends[] = {40, 220, 40, 100, 320};
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.to));
        ASSERT_EQ(E().activeCategory, s.from);
        W().Press(s.button);
        W().Frame();
        // The two clocks overlap: the new one is parked at 1 while the old one runs on from 20 to
        // its end, and only then does activeCategory change. Code that reads activeCategory during
        // the change still sees the old category.
        EXPECT_EQ(Clock(s.to).now, 1.0f) << "waits while the menu it leaves runs out";
        EXPECT_GT(Clock(s.from).now, 20.0f);
        EXPECT_EQ(E().activeCategory, s.from);
        const float end = ends[static_cast<int>(s.from)];
        ASSERT_TRUE(W().RunUntil([&] { return E().activeCategory != s.from; }));
        EXPECT_TRUE(Clock(s.from).IsClosed()) << "closed at " << end;
        EXPECT_EQ(E().activeCategory, s.to);
        // The next press counts only once the new menu stands at its hold.
        ASSERT_TRUE(CategoryTo(s.to, 20.0f));
    }
    EXPECT_EQ(E().mainTimeline.now, 150.0f);
}

TEST_F(EditorFlowTest, TheSaveMenuReturnsToItsCategoryAtItsBackEndAndQuitsAtItsQuitEnd) {
    ASSERT_TRUE(ToProfileMenu());
    W().Press(MenuButton::kStart);
    W().Frame();
    EXPECT_EQ(E().slotCursor, 0);
    ASSERT_TRUE(W().RunUntil([&] { return E().activeCategory == Category::kSaveMenu; }));
    EXPECT_EQ(E().returnCategory, Category::kProfile);
    EXPECT_TRUE(Clock(Category::kProfile).IsClosed());
    ASSERT_TRUE(CategoryTo(Category::kSaveMenu, 60.0f)) << "the slot grid";
    W().RunFrames(5);
    EXPECT_EQ(E().saveMenuTimeline.now, 60.0f) << "held";

    // The ends of the save screen's ways out.
    E().saveMenuTimeline.Set(239.0f);
    // The timeline was put at 239, so this one frame reaches the back end without a walk through
    // the save screens. Control goes to the category remembered in returnCategory.
    W().Frame();
    EXPECT_TRUE(E().saveMenuTimeline.IsClosed());
    EXPECT_EQ(E().activeCategory, Category::kProfile);
    W().Frame();
    EXPECT_LE(Clock(Category::kProfile).now, 2.0f) << "the profile restarts at 1";
    EXPECT_GE(Clock(Category::kProfile).now, 1.0f);
    ASSERT_TRUE(CategoryTo(Category::kProfile, 20.0f));

    W().Press(MenuButton::kStart);
    ASSERT_TRUE(W().RunUntil([&] { return E().activeCategory == Category::kSaveMenu; }));
    // One step before the quit end. It closes the save menu like the back end does, but also sends
    // the main clock on to the way out.
    E().saveMenuTimeline.Set(329.0f);
    W().Frame();
    EXPECT_TRUE(E().saveMenuTimeline.IsClosed());
    EXPECT_EQ(E().activeCategory, Category::kProfile);
    EXPECT_EQ(E().returnCategory, Category::kProfile);
    // This path joins at 1170, past the 1070 at which closing a category frees the move headers
    // and returns to the choice.
    EXPECT_EQ(E().mainTimeline.now, 1170.0f);
    ASSERT_TRUE(driver.RunTo(1199.0f));
    // At 1199 the editor still asks for itself; the screen changes in the next frame, and the
    // change starts the editor over at 30.
    EXPECT_EQ(E().NextMode(), GameMenu::kEditor);
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kEditor);
    W().Frame();
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu) << "at 1200";
    EXPECT_EQ(E().mainTimeline.now, 30.0f) << "re-entered by the screen change";
}

TEST_F(EditorFlowTest, ClosingTheLastCategoryReturnsToTheChoiceAndBackLeavesTheEditor) {
    ASSERT_TRUE(ToProfileMenu());
    // What a Yes to the quit question does.
    Clock(Category::kProfile).Set(21.0f);
    // The profile clock was moved to 21, one past its hold, so it runs out with no neighbour
    // opened. With no category left, the main clock leaves 150 for 1070.
    ASSERT_TRUE(driver.RunTo(1070.0f));
    EXPECT_EQ(E().createOrEditChoice, 0);
    EXPECT_NE(E().moveHeaders, nullptr);
    // The headers are freed by the frame that starts at 1070, so they still exist when the clock
    // first reads that value.
    W().Frame();
    EXPECT_EQ(E().moveHeaders, nullptr) << "freed at 1070";
    ASSERT_TRUE(driver.RunTo(120.0f));
    // The clock has to go back to 120 without passing 1100; running on would end in the screen
    // change at 1200.
    EXPECT_TRUE(std::none_of(driver.visited.begin(), driver.visited.end(),
                             [](float t) { return t > 1100.0f; }));
    W().RunFrames(3);
    EXPECT_EQ(E().mainTimeline.now, 120.0f);

    // At the choice, cancel leads to a shorter way out that changes the screen at 1031.
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_GT(E().mainTimeline.now, 1000.0f);
    ASSERT_TRUE(driver.RunTo(1030.0f));
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kEditor);
    W().Frame();
    EXPECT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu) << "at 1031";
    EXPECT_EQ(E().mainTimeline.now, 30.0f);
}

TEST_F(EditorFlowTest, AFrameDeltaOfFourStillStopsAtEveryHold) {
    // Counting by 4 from 30 gives 118 and then 122, so the hold at 120 works only if the clock
    // stops on it when a step would pass it. A hold tested by equality alone would be missed.
    W().frameDelta = 4.0f;
    ASSERT_TRUE(driver.RunTo(120.0f));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(driver.RunTo(149.0f));
    ASSERT_TRUE(driver.RunTo(150.0f));
    ASSERT_TRUE(CategoryTo(Category::kProfile, 20.0f));
    W().Press(MenuButton::kRight);
    ASSERT_TRUE(W().RunUntil([&] { return E().activeCategory == Category::kAppearance; }));
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 20.0f));
}

TEST_F(EditorFlowTest, ReenterKeepsTheMovesCategoryAndClosesTheRest) {
    ASSERT_TRUE(ToProfileMenu());
    WrestlerEditor& e = E();
    // These values are planted to tell apart what Reenter keeps from what it resets. The move
    // clock and the one after it survive, while the profile clock, clock 3 and the save timeline
    // are closed.
    e.categoryClocks[WrestlerEditor::kMoveClock].Set(77.0f);
    e.categoryClocks[WrestlerEditor::kMoveClock + 1].Set(5.0f);
    e.categoryClocks[3].Set(9.0f);
    e.saveMenuTimeline.Set(30.0f);
    // Each byte differs, so the result shows which positions survive: indices 6 and 7 keep 7 and
    // 8, and the other eight become 0.
    e.pageBytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    e.activeCategory = Category::kMoves;
    // Cleared so that NextMode can name the editor again only if Reenter restores it.
    e.nextModeByte = 0;
    // Comparing the pointer afterwards shows that the same headers are still in place and were not
    // loaded a second time.
    const EditMoveHeaders* headers = e.moveHeaders;
    e.Reenter();
    EXPECT_EQ(e.mainTimeline.now, 30.0f);
    EXPECT_EQ(e.NextMode(), GameMenu::kEditor);
    EXPECT_EQ(e.activeCategory, Category::kProfile);
    EXPECT_EQ(e.createOrEditChoice, 0);
    EXPECT_EQ(e.categoryClocks[WrestlerEditor::kMoveClock].now, 77.0f);
    EXPECT_EQ(e.categoryClocks[WrestlerEditor::kMoveClock + 1].now, 5.0f);
    for (int k : {WrestlerEditor::kProfileClock, 3})
        EXPECT_TRUE(e.categoryClocks[k].IsClosed());
    EXPECT_TRUE(e.saveMenuTimeline.IsClosed());
    EXPECT_EQ(e.pageBytes, (std::array<uint8_t, 10>{0, 0, 0, 0, 0, 0, 7, 8, 0, 0}));
    EXPECT_EQ(e.moveHeaders, headers) << "nothing reloaded";
    EXPECT_EQ(e.lists.movePresetCount, 32);
}

TEST_F(EditorFlowTest, InitAgainAfterReleaseLeavesTheHeapTexturesAndBuffersAsTheFirstInit) {
    // The baseline is taken with the editor already set up once, so a later difference is
    // something leaked or not recreated.
    const size_t heap = W().Game().app.pool.UsedBytes();
    const int textures = W().Device().LiveTextures();
    const int buffers = W().Device().LiveVertexBuffers();
    E().Release();
    // Only a drop is required here, not zero.
    EXPECT_LT(W().Device().LiveVertexBuffers(), buffers);
    EXPECT_EQ(E().moveHeaders, nullptr);
    EXPECT_EQ(E().menus[WrestlerEditor::kCreateOrEditMenu], nullptr);
    E().Init();
    EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap);
    EXPECT_EQ(W().Device().LiveTextures(), textures);
    EXPECT_EQ(W().Device().LiveVertexBuffers(), buffers);
    // Called without a Release in between: if Init did not free its old objects first, the heap
    // and the texture count would grow.
    E().Init();
    EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap) << "Init over Init frees first";
    EXPECT_EQ(W().Device().LiveTextures(), textures);
}

}  // namespace
}  // namespace bex::test
