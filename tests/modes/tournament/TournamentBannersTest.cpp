/*
 * Tests what the tournament draws around a match: banner titles, position labels, the VS letter,
 * the result bracket and the side markers. Each test writes bracket, winner and main clock into a
 * built screen, calls one drawing method and looks at the outcome. Pictures are judged by the
 * draws recorded by the device, found by texture and read for position and colour, and labels by
 * the text renderer's log. The result bracket also changes state, as it moves the winner to the
 * next node, so that test runs the clock through frame by frame.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/text/MenuTextRenderer.h"
#include "modes/tournament/TournamentScreen.h"
#include "platform/null/RecordingDevice.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

using S = TournamentScreen;

// A built tournament screen in a booted front end; tests set its bracket and main clock and call
// the drawing of the banners, labels, letters and result.
class TournamentBannersTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<TournamentScreen>();
        ASSERT_TRUE(t->Init());
        W().Game().frame.delta = 1.0f;
    }
    void TearDown() override {
        // The log may still hold the address of a vector local to the test body, which no longer
        // exists at this point.
        if (Frontend().menu.textRenderer) Frontend().menu.textRenderer->log = nullptr;
        t->Release();
    }

    FrontEndWorld& W() { return world; }
    // Draws of one call whose stage 0 texture is the screen's texture `index`.
    template <typename Call>
    std::vector<RecordedDraw> DrawsWith(const BaseTexture* texture, Call call) {
        // The device keeps the draws of earlier calls too; remembering their number limits the
        // search to those made by this call.
        const size_t before = W().Device().Draws().size();
        call();
        std::vector<RecordedDraw> found;
        const std::vector<RecordedDraw>& draws = W().Device().Draws();
        for (size_t i = before; i < draws.size(); ++i)
            if (draws[i].texture == texture) found.push_back(draws[i]);
        return found;
    }
    const BaseTexture* Texture(S::Texture index) { return t->apTexture[index]->texture.get(); }
    // The first match of a kind 0 bracket between units 0 and 1.
    void FirstUnitsMatch() {
        t->bKind = 0;
        t->cMatch = 0;
        t->abNode[0] = 0;
        t->abNode[1] = 1;
    }

    FrontEndWorld world;
    std::unique_ptr<TournamentScreen> t;
};

// Up to the result the title names the current match, during it the result, and at 645 the match
// to come. After match 2 that is title 4, but without a winner the same match is played again and
// title 3 returns. The final comes at match 6 in kind 0, 3 in kind 2 and 4 in kind 3, and nothing
// follows it.
TEST_F(TournamentBannersTest, TheBottomBarTitlesFollowTheMatchAndItsResult) {
    const struct {
        uint8_t kind;
        int8_t match;
        int8_t winner;
        float clock;
        // The value kTextureCount stands for no title.
        S::Texture title;
    } cases[] = {
        {0, 0, 0, 291.0f, S::kMatchTitle1},
        {0, 0, 0, 340.0f, S::kMatchTitle1},
        {0, 0, 0, 290.0f, S::kTextureCount},
        {0, 3, 0, 320.0f, S::kMatchTitle4},
        {0, 4, 0, 320.0f, S::kSemifinalTitle},
        {1, 5, 0, 320.0f, S::kSemifinalTitle},
        {0, 6, 0, 320.0f, S::kFinalTitle},
        {2, 3, 0, 320.0f, S::kFinalTitle},
        {3, 3, 0, 320.0f, S::kMatchTitle4},
        {3, 4, 0, 320.0f, S::kFinalTitle},
        {0, 2, 0, 500.0f, S::kResultTitle},
        {0, 2, 0, 609.0f, S::kResultTitle},
        {0, 2, 0, 620.0f, S::kTextureCount},
        {0, 2, 1, 645.0f, S::kMatchTitle4},
        {0, 2, S::kNobody, 645.0f, S::kMatchTitle3},
        {0, 6, 0, 645.0f, S::kTextureCount},
        {0, 6, S::kNobody, 645.0f, S::kTextureCount},
        {2, 2, 0, 645.0f, S::kFinalTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " match " << int(c.match)
                                        << " winner " << int(c.winner) << " at " << c.clock);
        t->bKind = c.kind;
        t->cMatch = c.match;
        t->cWinner = c.winner;
        t->mainClock.Set(c.clock);
        EXPECT_EQ(t->BottomBarTitle(), c.title);
    }
    // The title chosen is the one drawn.
    FirstUnitsMatch();
    t->mainClock.Set(320.0f);
    EXPECT_EQ(DrawsWith(Texture(S::kMatchTitle1), [&] { t->DrawBanners(); }).size(), 1u);
    EXPECT_EQ(DrawsWith(Texture(S::kModeTitle), [&] { t->DrawBanners(); }).size(), 1u);
    t->mainClock.Set(660.0f);
    EXPECT_TRUE(DrawsWith(Texture(S::kModeTitle), [&] { t->DrawBanners(); }).empty())
        << "no titles between 650 and 680";
}

TEST_F(TournamentBannersTest, LabelsNameOnlyThePositionsThatHaveASuperstar) {
    std::vector<TextDraw> queued;
    ASSERT_NE(Frontend().menu.textRenderer, nullptr);
    Frontend().menu.textRenderer->log = &queued;
    FirstUnitsMatch();
    t->abEntrant[0] = 5;
    t->abEntrant[1] = S::kNoSecond;
    t->abEntrant[2] = S::kEdited;
    t->abEntrant[3] = S::kNoSecond;
    // An edited name that fills its field without its zero.
    t->aEditedEntrant[2].fill(0);
    // Writes letters over 24 bytes with no zero after the name. The label must still stop at 20
    // letters.
    std::memset(t->aEditedEntrant[2].data(), 'N', 24);
    // Controller values belong to positions: 0 is run by the computer and 2 by the second player.
    // Positions 1 and 3 have no second, so neither a controller nor a name is expected for them.
    t->abSlotController = {S::kComputer, S::kComputer, 2, S::kComputer, S::kComputer, S::kComputer};
    t->DrawPositionLabels();
    std::vector<std::string> texts;
    for (const TextDraw& d : queued)
        texts.push_back(d.text);
    const std::string roster(Frontend().menu.Header(5).DisplayName());
    // All controller labels are queued before the names, which fixes the order compared here.
    EXPECT_EQ(texts, (std::vector<std::string>{"CPU", "2P", roster, std::string(20, 'N')}));

    EXPECT_EQ(t->PositionName(1), std::nullopt) << "no second";
    t->abEntrant[0] = S::kEmpty;
    EXPECT_EQ(t->PositionName(0), std::nullopt) << "empty";
    t->bKind = 2;
    // Gives the third position a node of its own, holding entrant 2, since in kind 2 each entrant
    // stands alone.
    t->abNode[2] = 2;
    EXPECT_NE(t->PositionName(2), std::nullopt);
    EXPECT_EQ(t->PositionName(3), std::nullopt) << "a triple threat has three positions";
}

// The move must happen exactly once however long the frames are. Steps of 1 and 4 land on 550
// itself, while 7.5 goes from 545 to 552.5 and skips it. The winner leaves its node for node 8,
// the loser stays, and with no winner nothing moves.
TEST_F(TournamentBannersTest, TheWinnerMovesUpOnceWhenTheClockCrosses550) {
    const struct {
        float delta;
        int8_t winner;
        uint8_t nodeZero, nodeOne, nextNode;
    } cases[] = {
        {1.0f, 1, 0, S::kEmpty, 1},
        {4.0f, 0, S::kEmpty, 1, 0},
        {7.5f, 1, 0, S::kEmpty, 1},
        {1.0f, S::kNobody, 0, 1, S::kEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " winner " << int(c.winner));
        W().Game().frame.delta = c.delta;
        // Clears what the previous row moved, node 8 above all, before the two units are put back.
        t->abNode.fill(S::kEmpty);
        FirstUnitsMatch();
        t->cWinner = c.winner;
        t->mainClock.Set(530.0f);
        // Drawing comes before the clock step in each frame, and the run goes well past 550 so
        // that a second move would be noticed.
        while (t->fMainClock < 640.0f) {
            t->DrawResultBracket();
            t->MainClockStep();
        }
        EXPECT_EQ(t->abNode[0], c.nodeZero);
        EXPECT_EQ(t->abNode[1], c.nodeOne);
        EXPECT_EQ(t->abNode[8], c.nextNode);
    }
    // The winner's picture shrinks out of its node before 550 and grows into the next after.
    t->cWinner = 1;
    // Winner 1 stands in node 1, so at 545 that node is at half height while the loser's node 0
    // stays whole.
    const struct {
        float clock;
        int node;
        float height;
    } heights[] = {{545.0f, 1, 0.5f}, {545.0f, 0, 1.0f}, {555.0f, 8, 0.5f}, {565.0f, 8, 1.0f}};
    for (const auto& h : heights) {
        t->mainClock.Set(h.clock);
        EXPECT_FLOAT_EQ(t->ResultNodeHeight(h.node), h.height) << h.clock << " node " << h.node;
    }
}

TEST_F(TournamentBannersTest, TheVsLetterStandsLowerForTheTripleThreatAndFadesIn) {
    ASSERT_NE(t->apModel[S::kVsLetter], nullptr);
    for (uint8_t kind : {0, 2, 3}) {
        SCOPED_TRACE(int(kind));
        t->bKind = kind;
        t->mainClock.Set(400.0f);
        const size_t before = W().Device().Draws().size();
        t->DrawVsLetter();
        const std::vector<RecordedDraw>& all = W().Device().Draws();
        // Without a new draw, back() would return one from an earlier row and the checks below
        // could pass wrongly.
        ASSERT_GT(all.size(), before);
        // Row 3 of the world matrix holds the translation, so these are the letter's height and
        // depth.
        EXPECT_FLOAT_EQ(all.back().world(3, 1), kind == 2 ? -1.85f : -0.85f);
        EXPECT_FLOAT_EQ(all.back().world(3, 2), -80.0f);
    }
    // The letter is fading in at 370, whole at 400 and fading out at 420. It is whole again at
    // 3050, during the quit question, and fades at 3110.
    const struct {
        float clock, alpha;
    } alphas[] = {{359.0f, 0.0f}, {370.0f, 0.5f},  {400.0f, 1.0f},
                  {420.0f, 0.5f}, {3050.0f, 1.0f}, {3110.0f, 0.5f}};
    for (const auto& a : alphas) {
        t->mainClock.Set(a.clock);
        EXPECT_FLOAT_EQ(t->VsLetterAlpha(), a.alpha) << a.clock;
    }
}

TEST_F(TournamentBannersTest, ASideMarkerFlashesOnceWhereThePlayerStands) {
    const BaseTexture* atlas = Texture(S::kFaceAtlas);
    t->bKind = 0;
    t->abSideState[1] = 30;
    t->abSidePosition[1] = 2;
    std::vector<RecordedDraw> first = DrawsWith(atlas, [&] { t->DrawSideMarkers(); });
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].world(0, 0), 0.75f);
    // Markers are spread by player index around 1.5, the middle of four players, so that two at
    // one position do not cover each other. Index 1 gives 3.5 - 0.125 = 3.375.
    EXPECT_FLOAT_EQ(first[0].world(3, 0), 3.5f + 0.25f * (1 - 1.5f));
    EXPECT_FLOAT_EQ(first[0].world(3, 1), -2.0f);
    EXPECT_FLOAT_EQ(first[0].world(3, 2), -80.3f);
    MenuQuadVertex corner{};
    // The recorded vertices are raw bytes, so the first one is copied out before its colour is
    // read.
    std::memcpy(&corner, first[0].vertices.data(), sizeof corner);
    EXPECT_EQ(corner.diffuse, 0xFF0000FFu) << "position 2 is blue";
    // Counts the frame drawn above, so the loop adds 19 more to make 20 frames in all.
    int drawn = 1;
    for (int frame = 1; frame < 20; ++frame)
        drawn += static_cast<int>(DrawsWith(atlas, [&] { t->DrawSideMarkers(); }).size());
    EXPECT_EQ(drawn, 10) << "ten frames, then nothing";
    t->abSideState[1] = 0;
    t->DrawSideMarkers();
    // The pulse goes back to 0 once the player gives up the position, ready for a new flash.
    EXPECT_EQ(t->anSidePulse[1], 0);
}

}  // namespace
}  // namespace bex::test
