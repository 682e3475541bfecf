/*
 * Checks the parts that surround the editor's menus: dates, picture cells, sign cards, menu
 * presses, title, tabs, arrows, colour bars, help legend and captions. Most tests set a clock or
 * field, call one editor method directly and examine the recorded draws, texts or sounds, so that
 * the result depends on that state alone. The opening legend and the captions are run through
 * whole frames, because there the clocks' own stepping is under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"
#include "support/DrawsDuring.h"
#include "support/TextLog.h"

namespace bex::test {
namespace {

using Category = EditorCategory;

class EditorFurnitureTest : public EditorFixture {
protected:
    // Returns the drawn strings in drawing order. The log has to be alive during the call, since
    // it records only what is drawn while it exists.
    std::vector<std::string> DateStrings(std::array<uint8_t, 6> date) {
        TextLog log(W().Menu());
        E().DrawSaveDate(date, Matrix::Identity(), 0xFFFFFFFFu);
        std::vector<std::string> strings;
        for (const TextDraw& e : log.entries)
            strings.push_back(e.text);
        return strings;
    }

    // The pad gives these edges this frame; the editor reads the carousel.
    int Read(const PlateCarousel* carousel, uint32_t edges) {
        // The press word stays set after the call, but the next call overwrites it, so
        // Read(plates, 0) stands for a frame without a press. No frame is run, and the carousel's
        // clock stays where the test put it.
        E().controllingPad = 0;
        Shell().pads.Pad(0).pressed[0] = edges;
        return E().ReadMenuPress(carousel);
    }

    bool DrawsTitle() {
        const TextureEntry* title = E().textures[WrestlerEditor::kTitle];
        // The title is recognised by its texture. If that did not load, the answer is false, and
        // the cases that expect a title fail.
        for (const RecordedDraw& d : DrawsDuring(W().Device(), [&] { E().DrawHeadings(); }))
            if (title && d.texture == title->texture.get()) return true;
        return false;
    }
};

TEST_F(EditorFurnitureTest, SaveDateReadsMonthDayYearAndTimeAndNothingForAMonthOutside1To12) {
    // The bytes are year from 2000, month, day, hour, minute and second. {2, 10, 5, 9, 7, 3}
    // becomes October 05.2002, 09:07:03, with everything after the year padded to two digits.
    EXPECT_EQ(
        DateStrings({2, 10, 5, 9, 7, 3}),
        (std::vector<std::string>{"October", "05", ".", "2002", ",", "09", ":", "07", ":", "03"}));
    EXPECT_EQ(DateStrings({23, 1, 31, 23, 59, 10})[0], "January");
    // A month of 0 or 13 has no name, and the whole date is left out, not just the month.
    EXPECT_TRUE(DateStrings({2, 0, 5, 9, 7, 3}).empty());
    EXPECT_TRUE(DateStrings({2, 13, 5, 9, 7, 3}).empty());
}

TEST_F(EditorFurnitureTest, PictureCellsBySheetWithTheLastSheetsRulesAndTheLockedPlaceholders) {
    struct Case {
        int id;
        bool unlocked;
        int sheet;
        float u, v;
    };
    // A sheet holds 5 by 5 cells of 0.2. Id 46 is cell 46 - 25 = 21 of sheet 1, so column 1, row
    // 4: (0.2, 0.8). The sheet starting at 72 departs from this: its first row uses v = 1.0
    // instead of 0, and 90 shares the cell of 91. From 97 on, ids get the first cell of sheet 2,
    // which also holds the placeholders for the locked ids 11, 21, 39 and 40.
    const Case cases[] = {
        {0, false, 0, 0.0f, 0.0f},  {24, false, 0, 0.8f, 0.8f},  {25, false, 1, 0.0f, 0.0f},
        {46, false, 1, 0.2f, 0.8f}, {47, false, 3, 0.0f, 0.0f},  {71, false, 3, 0.8f, 0.8f},
        {72, false, 4, 0.0f, 1.0f}, {76, false, 4, 0.8f, 1.0f},  {77, false, 4, 0.0f, 0.2f},
        {90, false, 4, 0.8f, 0.6f}, {91, false, 4, 0.8f, 0.6f},  {96, false, 4, 0.8f, 0.8f},
        {97, false, 2, 0.0f, 0.0f}, {255, false, 2, 0.0f, 0.0f}, {11, false, 2, 0.0f, 0.8f},
        {21, false, 2, 0.2f, 0.8f}, {39, false, 2, 0.6f, 0.8f},  {40, false, 2, 0.4f, 0.8f},
        {11, true, 0, 0.2f, 0.4f},  {40, true, 1, 0.0f, 0.6f},
    };
    for (const Case& c : cases) {
        // Set for every case, so the order of the table does not matter. With the low 16 bits set,
        // 11 and 40 show their own pictures instead of placeholders.
        Shell().settings.Image().rankWord = c.unlocked ? 0xFFFF : 0;
        // No cell lies at -1, so a coordinate left unwritten fails the comparison.
        float u = -1.0f, v = -1.0f;
        EXPECT_EQ(E().SetPictureCell(c.id, u, v), c.sheet) << "id " << c.id;
        EXPECT_FLOAT_EQ(u, c.u) << "id " << c.id;
        EXPECT_FLOAT_EQ(v, c.v) << "id " << c.id;
    }
}

TEST_F(EditorFurnitureTest, SignCardLoadsByThreeDigitNumberAndReplacesTheLastOne) {
    TextureEntry* first = E().LoadScPicture(3);
    ASSERT_NE(first, nullptr) << "SC003 of the sample";
    EXPECT_EQ(first->refCount, 1u);
    // Loading a second card makes it the editor's current one, which scPicture has to show.
    TextureEntry* second = E().LoadScPicture(4);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(E().scPicture, second);
    EXPECT_EQ(E().LoadScPicture(999), nullptr) << "no such card";
}

TEST_F(EditorFurnitureTest, AConfirmWhileTheCarouselTurnsIsCarriedOutOnceItRests) {
    PlateCarousel* plates = E().menus[WrestlerEditor::kProfileMenu].get();
    ASSERT_NE(plates, nullptr);
    W().TakeSoundRequests();
    // A scroll clock other than 0 means the carousel is still turning. The confirm is then
    // remembered together with its carousel instead of being answered.
    plates->scrollClock = 3.0f;
    EXPECT_EQ(Read(plates, menu_keys::kConfirm), 0);
    EXPECT_EQ(E().pendingConfirm, plates);
    EXPECT_EQ(Read(plates, menu_keys::kCancel), 0) << "back waits behind the confirm";
    EXPECT_EQ(Read(plates, 0), 0) << "still turning";
    EXPECT_TRUE(W().TakeEffectRows().empty());
    // At rest the remembered confirm is delivered with no new press, and only now does its sound
    // play. It is cleared on delivery, so the next read returns 0.
    plates->scrollClock = 0.0f;
    EXPECT_EQ(Read(plates, 0), 'A') << "the first resting frame";
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({6}));
    EXPECT_EQ(E().pendingConfirm, nullptr);
    EXPECT_EQ(Read(plates, 0), 0) << "once";

    EXPECT_EQ(Read(plates, menu_keys::kCancel), 'B');
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({7}));
    EXPECT_EQ(Read(plates, menu_keys::kStart), 'A') << "start confirms on a menu";
    // At 20 the moves category stands at its menu. Start is refused there, while the confirm
    // button still works.
    E().CategoryClock(Category::kMoves).Set(20);
    EXPECT_EQ(Read(plates, menu_keys::kStart), 0) << "not where the moves give start its own use";
    EXPECT_EQ(Read(plates, menu_keys::kConfirm), 'A');
    // Closed again so that the checks below see the effect of the page clock alone.
    E().CategoryClock(Category::kMoves).Close();
    W().TakeSoundRequests();

    // A running page clock drops both buttons without a sound.
    E().pageClock.Set(3);
    EXPECT_EQ(Read(plates, menu_keys::kConfirm | menu_keys::kCancel), 0) << "page lock";
    EXPECT_TRUE(W().TakeEffectRows().empty());
}

TEST_F(EditorFurnitureTest, APendingConfirmStaysWithItsCarousel) {
    PlateCarousel* first = E().menus[WrestlerEditor::kAppearancePartsMenu].get();
    PlateCarousel* next = E().menus[WrestlerEditor::kHeadMenu].get();
    first->scrollClock = 2.0f;
    EXPECT_EQ(Read(first, menu_keys::kConfirm), 0);
    // Reading a different carousel discards the waiting confirm. Otherwise a press made on one
    // menu level would select a plate on another.
    EXPECT_EQ(Read(next, 0), 0) << "the press belonged to the level that was left";
    EXPECT_EQ(E().pendingConfirm, nullptr);
    first->scrollClock = 0.0f;
    EXPECT_EQ(Read(first, 0), 0) << "dropped, not kept for a return";
}

TEST_F(EditorFurnitureTest, TheTitleTextureShowsOnlyWhileTheTitleBarIsUp) {
    // The times stand on both sides of each edge: the title is up from 70 through 1009 and again
    // from 1070 through 1189.
    const std::pair<float, bool> cases[] = {
        {60, false},   {69, false},  {70, true},   {120, true},   {1009, true}, {1010, false},
        {1069, false}, {1070, true}, {1189, true}, {1190, false}, {1200, false}};
    for (const auto& [t, shown] : cases) {
        E().mainTimeline.Set(t);
        EXPECT_EQ(DrawsTitle(), shown) << "t " << t;
    }
}

TEST_F(EditorFurnitureTest, TheLitTabFollowsTheActiveCategory) {
    ASSERT_TRUE(ToProfileMenu());
    const std::pair<Category, float> cases[] = {{Category::kProfile, -20.7f},
                                                {Category::kAppearance, -10.0f},
                                                {Category::kAbilities, 0.2f},
                                                {Category::kEntrance, 10.3f},
                                                {Category::kMoves, 20.8f}};
    for (const auto& [category, x] : cases) {
        // Written directly, so the highlight is shown to follow this field and not the category
        // clocks.
        E().activeCategory = category;
        std::vector<RecordedDraw> lit;
        // The highlight is the only draw of the strip without a texture, which is how it is told
        // from the rest. Its x comes from the translation row of its world matrix.
        for (const RecordedDraw& d : DrawsDuring(W().Device(), [&] { E().DrawTabStrip(); }))
            if (!d.texture) lit.push_back(d);
        ASSERT_EQ(lit.size(), 1u) << "one highlight";
        EXPECT_NEAR(lit[0].world.m[3][0], x, 1e-4f) << static_cast<int>(category);
    }
    EXPECT_EQ(E().underBars[1]->kind, 5) << "the bar carries the tabs";
}

// The colour of a menu quad's first corner.
uint32_t Diffuse(const RecordedDraw& d) {
    // The recorded vertices are raw bytes, so the corner is copied out instead of being read
    // through a cast. A draw with too few bytes yields colour 0, which counts as unlit.
    MenuQuadVertex corner{};
    if (d.vertices.size() >= sizeof corner) std::memcpy(&corner, d.vertices.data(), sizeof corner);
    return corner.diffuse;
}

TEST_F(EditorFurnitureTest, TheArrowTowardsThePageTurnIsLitAndAlphaIsCappedAt1) {
    struct Case {
        float turn;
        float alpha;
        bool leftLit, rightLit;
        uint32_t alphaByte;
    };
    // The sign of the turn picks the arrow: negative left, positive right, 0 neither. An alpha of
    // 2 is capped to 255, and 0.5 * 255 = 127.5 is cut to 127.
    const Case cases[] = {{-3.0f, 1.0f, true, false, 255},
                          {0.0f, 1.0f, false, false, 255},
                          {4.0f, 2.0f, false, true, 255},
                          {4.0f, 0.5f, false, true, 127}};
    for (const Case& c : cases) {
        E().pageTurnClock.now = c.turn;
        const auto draws = DrawsDuring(W().Device(), [&] { E().DrawLRArrows(c.alpha, 10); });
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_LT(draws[0].world.m[3][0], draws[1].world.m[3][0]) << "left, then right";
        // Lit means pure white in the colour bits; the alpha byte is masked off because it changes
        // separately.
        EXPECT_EQ((Diffuse(draws[0]) & 0xFFFFFFu) == 0xFFFFFFu, c.leftLit) << c.turn;
        EXPECT_EQ((Diffuse(draws[1]) & 0xFFFFFFu) == 0xFFFFFFu, c.rightLit) << c.turn;
        EXPECT_EQ(Diffuse(draws[0]) >> 24, c.alphaByte) << c.alpha;
    }
    // At alpha 0 nothing is submitted at all, not even transparent quads.
    EXPECT_TRUE(DrawsDuring(W().Device(), [&] { E().DrawLRArrows(0.0f, 10); }).empty());
}

TEST_F(EditorFurnitureTest, AColourBarDrawsTheTextureOfItsKindAndNothingOutside0To8) {
    // The range goes one past each end, so -1 and 9 show that a kind without a texture draws
    // nothing.
    for (int kind = -1; kind <= 9; ++kind) {
        const auto draws =
            DrawsDuring(W().Device(), [&] { E().DrawColourBar(kind, Matrix::Identity()); });
        if (kind < 0 || kind > 8) {
            EXPECT_TRUE(draws.empty()) << kind;
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << kind;
        // The textures of the kinds lie one after another from kColourBar0, so the order of that
        // block must match the kinds.
        const TextureEntry* bar = E().textures[WrestlerEditor::kColourBar0 + kind];
        ASSERT_NE(bar, nullptr) << kind;
        EXPECT_EQ(draws[0].texture, bar->texture.get()) << kind;
    }
}

TEST_F(EditorFurnitureTest, HelpLegendFadesOutAtTheChoiceAndTheSlotLegendFadesIn) {
    const std::pair<float, float> cases[] = {{120, 1.0f}, {135, 0.5f},  {140, 0.0f},
                                             {155, 0.5f}, {165, 0.5f},  {200, 1.0f},
                                             {295, 0.5f}, {1075, 0.5f}, {1095, 1.0f}};
    for (const auto& [t, alpha] : cases) {
        // Set without running a frame, so each alpha belongs to the given time and not to a fade
        // carried on from the case before.
        E().mainTimeline.Set(t);
        E().DrawHelpLegend();
        EXPECT_FLOAT_EQ(E().helpBar->alpha, alpha) << "t " << t;
    }
}

TEST_F(EditorFurnitureTest, TheOpeningCategoryFadesTheLegendInOnlyAfterANewSuperstar) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(driver.RunTo(150.0f));
    // While this flag is set, the legend follows the clock of the opening category instead of
    // standing at full alpha. It is cleared once the menu is reached.
    EXPECT_EQ(E().helpFadeFlag, 1) << "set at 149";
    ASSERT_TRUE(CategoryTo(Category::kProfile, 5.0f));
    W().Frame();
    // One frame changes the alpha by about 0.1, and the tolerance allows for one such step either
    // way.
    EXPECT_NEAR(E().helpBar->alpha, 0.5f, 0.11f) << "rising with the category's clock";
    ASSERT_TRUE(CategoryTo(Category::kProfile, 20.0f));
    W().Frame();
    EXPECT_EQ(E().helpFadeFlag, 0);
    EXPECT_FLOAT_EQ(E().helpBar->alpha, 1.0f);
}

TEST_F(EditorFurnitureTest, ACaptionSlidesInHoldsSwapsUnseenAndSlidesOut) {
    // The moves screen's captions name the chosen plates of its string tables.
    MessageText* text = E().movePlateTexts[0].get();
    std::vector<TextDraw> drawn;
    text->log = &drawn;
    // Searches the whole log, which is not emptied until the end, so it tells whether a message
    // has been drawn at some point so far.
    auto shows = [&](int number) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const TextDraw& d) { return d.message == number; });
    };
    const int32_t value = 7;
    E().SetCaption(1, text, 1, &value);
    E().SetCaption(3, text, 2);
    // The value passed along with the message is found in the caption's own area.
    EXPECT_EQ(E().captions[1].number, 1);
    EXPECT_EQ(E().captions[1].area[0], 7);
    E().captionClocks[1].Set(1);
    // Twelve steps from 1 would reach 13, so a reading of 10 shows the hold.
    W().RunFrames(12);
    EXPECT_EQ(E().captionClocks[1].now, 10.0f) << "held";
    EXPECT_TRUE(shows(1));

    // From 11 the caption slides out and reaches 20 after nine frames. The text is exchanged at
    // that point, while it is out of sight, and ten more frames bring it in again; at 30 the clock
    // returns to the hold at 10.
    E().captionClocks[1].Set(11);
    W().RunFrames(9);
    EXPECT_EQ(E().captionClocks[1].now, 20.0f);
    E().SetCaption(1, text, 2);
    W().RunFrames(10);
    EXPECT_EQ(E().captionClocks[1].now, 10.0f) << "back to the hold at 30";
    EXPECT_TRUE(shows(2));

    // Starting at 31 takes the closing way: nine frames lead to 40, where the clock goes to 0.
    E().captionClocks[1].Set(31);
    W().RunFrames(9);
    EXPECT_EQ(E().captionClocks[1].now, 0.0f) << "closed at 40";
    // Emptied so that the next check sees the draws of a single frame.
    drawn.clear();
    W().Frame();
    EXPECT_TRUE(drawn.empty()) << "a closed caption is not drawn";
    // The text object belongs to the editor and outlives this test's local vector, so the pointer
    // has to be taken back before the vector goes.
    text->log = nullptr;
}

}  // namespace
}  // namespace bex::test
