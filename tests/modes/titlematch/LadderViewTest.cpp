/*
 * Checks the ladder view of the title match: which title a round gets, which faces the windows
 * show, how the next opponent's picture fades, and how opponents are drawn. Apart from the pure
 * RoundTitleOf check, the tests write the screen's fields through T(), put its clock on a time and
 * run frames through W(). Results are read back from the screen, the recorded draws and the sound
 * requests. The order matters: belt, length, opponents and wins must be set before the frame that
 * uses them.
 */
#include <cstring>
#include <set>

#include "engine/EngineObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/titlematch/RoundTitle.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "platform/null/RecordingDevice.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using LadderViewTest = TitleMatchFixture;

// The last round is the final and the one before it the semifinal, so with 12 opponents 10 wins
// give the semifinal. Other rounds take a cell of the number strip. The two strip cases fit a cell
// 24 wide that starts 25 further for each win: 4 wins give 4 * 25 = 100, up to 124.
TEST(RoundTitleTest, TheFinalTheSemifinalOrTheMatchNumber) {
    const struct {
        int wins, length;
        TitleMatchScreen::Texture texture;
        float u0, u1;
    } cases[] = {
        {2, 3, TitleMatchScreen::kFinalTitle, 0.0f, 1.0f},
        {1, 3, TitleMatchScreen::kSemifinalTitle, 0.0f, 1.0f},
        {0, 3, TitleMatchScreen::kMatchStrip, 0.0f, 24.0f / 256.0f},
        {4, 12, TitleMatchScreen::kMatchStrip, 100.0f / 256.0f, 124.0f / 256.0f},
        {10, 12, TitleMatchScreen::kSemifinalTitle, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const RoundTitle title = RoundTitleOf(c.wins, c.length);
        EXPECT_EQ(title.texture, c.texture) << c.wins << " of " << c.length;
        EXPECT_FLOAT_EQ(title.cell.u0, c.u0);
        EXPECT_FLOAT_EQ(title.cell.u1, c.u1);
    }
}

// With 2 wins, entries 0 and 1 are beaten and entry 2 is next, so they show their own ids 1, 2 and
// 3. Entries 3 to 7 are still to come and read 122, and the places past the length of 8 stay 255.
TEST_F(LadderViewTest, TheWindowsShowBeatenOpponentsAndTheNextOneOnly) {
    T().belt = 2;
    T().ladderLength = 8;
    T().opponents = {1, 2, 3, 4, 5, 6, 7, 8, 255, 255, 255, 255};
    T().wins = 2;
    HoldAt(560.0f);
    W().Frame();
    EXPECT_EQ(T().ladderFaces,
              (std::array<uint8_t, 12>{1, 2, 3, 122, 122, 122, 122, 122, 255, 255, 255, 255}));
}

// Draws of the opponent picture in the next frame, by the alpha of their colour.
class OpponentPictureTest : public TitleMatchFixture {
protected:
    // The device keeps the draws of earlier frames, so the count taken first marks where the new
    // frame begins. The picture's entry is read after the frame, because that frame may be the one
    // that loads it. Without a picture the result is empty.
    std::vector<uint32_t> PictureAlphasOfAFrame() {
        const size_t before = W().Device().Draws().size();
        W().Frame();
        const TextureEntry* picture = T().textures[TitleMatchScreen::kOpponentPicture];
        std::vector<uint32_t> alphas;
        const auto& draws = W().Device().Draws();
        for (size_t k = before; k < draws.size(); ++k) {
            if (!picture || draws[k].texture != picture->texture.get()) continue;
            uint32_t diffuse = 0;
            // Only the first vertex is read, so one alpha stands for the whole draw. The copy
            // makes no demand on the alignment of the vertex bytes, and the top 8 bits of the
            // colour are the alpha.
            std::memcpy(&diffuse, draws[k].vertices.data() + 12, sizeof diffuse);
            alphas.push_back(diffuse >> 24);
        }
        return alphas;
    }
};

// One win makes opponents[1], id 9, the next opponent. The view opens at 530 and again at 670, and
// both must load the same picture.
TEST_F(OpponentPictureTest, LoadedWhenTheViewOpensAndFadedIn) {
    T().ladderLength = 3;
    T().opponents = {4, 9, 12, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    T().wins = 1;
    for (float opens : {530.0f, 670.0f}) {
        SCOPED_TRACE(opens);
        // Starting one unit early lets the frame run into the opening time instead of being placed
        // on it.
        T().TitleClock.Set(opens - 1.0f);
        W().Frame();
        EXPECT_TRUE(PictureAlphasOfAFrame().empty()) << "loaded, not drawn";
        // The texture table gives a loaded picture's entry again.
        TextureEntry* nine = RosterPicturePanel::LoadPicture(9);
        ASSERT_NE(nine, nullptr);
        EXPECT_EQ(T().textures[TitleMatchScreen::kOpponentPicture], nine);
        // Pairs with the LoadPicture above, which was called just to learn the entry.
        W().Game().textures.ReleaseTexture(nine);
    }
    // The alpha rises linearly from 550 to 560: at 553 it is 0.3 * 255 = 76.5, rounded to 77, and
    // at 559 it is 229.5, rounded to 230. At 695 it is half, 127.5 rounded to 128. A list of one
    // value also requires a single draw per frame.
    const struct {
        float at;
        uint32_t alpha;
    } cases[] = {{550.0f, 0}, {553.0f, 77}, {559.0f, 230}, {560.0f, 255}, {695.0f, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        T().TitleClock.Set(c.at);
        EXPECT_EQ(PictureAlphasOfAFrame(), std::vector<uint32_t>{c.alpha});
    }
}

TEST_F(LadderViewTest, OnlyThePlayersPadTakesTheLadderToTheMatch) {
    T().belt = 5;
    T().ladderLength = 3;
    T().opponents.fill(7);
    HoldAt(560.0f);
    T().playerPad = 1;
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().RunFrames(3);
    EXPECT_EQ(Clock(), 560.0f) << "pad 0 is not the player's";
    T().playerPad = 0;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Previous(), 561.0f);
    // The requests were emptied before the first press, so a single row also shows that the
    // ignored press made no sound.
    EXPECT_EQ(Effects(), (std::vector<int>{MenuSoundRow(8)}));
}

// The set drops equal ladders, so four entries mean four different draws. The whole array can be
// searched for the player because the length of 12 fills it.
TEST_F(LadderViewTest, ChoosingASuperstarDrawsANewLadderEachTime) {
    T().belt = 0;
    T().ladderLength = 12;
    std::set<std::array<uint8_t, 12>> ladders;
    for (int choice = 0; choice < 4; ++choice) {
        HoldAt(300.0f);
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(Previous(), 301.0f);
        ladders.insert(T().opponents);
        EXPECT_EQ(T().playerPad, 0);
        EXPECT_EQ(std::find(T().opponents.begin(), T().opponents.end(), T().playerSuperstar),
                  T().opponents.end());
    }
    EXPECT_EQ(ladders.size(), 4u);
}

TEST_F(LadderViewTest, AShortRowShortensTheLadderWithOneLine) {
    T().belt = 1;
    T().opponentTable[1] = {20, 21, 22, 255};
    // The braces leave the rest of the row at 0, which would be an id and not an empty entry.
    for (size_t k = 3; k < kOpponentEntries; ++k)
        T().opponentTable[1][k] = kNoOpponent;
    T().playerSuperstar = 21;
    DebugCapture capture;
    // The row offers 20, 21 and 22, and the player is 21, so two opponents remain whatever length
    // the belt asks for. The draw order is random, hence the sort before comparing.
    EXPECT_EQ(T().PickLadderOpponents(), 2);
    EXPECT_EQ(T().ladderLength, 2);
    EXPECT_EQ(capture.lines.size(), 1u);
    std::array<uint8_t, 2> drawn = {T().opponents[0], T().opponents[1]};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::array<uint8_t, 2>{20, 22}));
}

}  // namespace
}  // namespace bex::test
