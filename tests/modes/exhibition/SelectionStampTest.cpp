#include <cmath>

#include "engine/textures/TextureEntry.h"
#include "modes/exhibition/ExhibitionFixture.h"

namespace bex::test {
namespace {

class SelectionStampTest : public ExhibitionFixture {
protected:
    // The stamp quads drawn since the mark: their size factor and material alpha.
    struct StampDraw {
        float size;
        float alpha;
    };
    std::vector<StampDraw> StampDrawsSince(size_t mark) {
        const TextureEntry* stump = X().apLightTexture[2];
        EXPECT_NE(stump, nullptr);
        std::vector<StampDraw> out;
        const auto& draws = W().Device().Draws();
        for (size_t k = mark; k < draws.size(); ++k) {
            const RecordedDraw& d = draws[k];
            if (!stump || d.texture != stump->texture.get()) continue;
            const float rowX = std::hypot(d.world(0, 0), d.world(0, 1));
            out.push_back({rowX / 2.56f, d.material.diffuse.a});
        }
        return out;
    }
};

// One drawn frame per row at the mains' hold: the counter it finds, how the stamp is drawn,
// the cue it plays and the counter it leaves.
TEST_F(SelectionStampTest, EachDrawnFrameSizesFadesCuesAndCountsTheStampOnce) {
    struct Row {
        uint8_t counter;
        float size;
        float alpha;
        int cue;
        uint8_t next;
    };
    const Row rows[] = {
        {1, 1.4f, 1.0f, 13, 2},   {2, 1.0f, 1.0f, -1, 3},   {3, 1.2f, 1.0f, -1, 4},
        {4, 1.0f, 1.0f, -1, 5},   {5, 1.1f, 1.0f, -1, 6},   {6, 1.0f, 1.0f, -1, 7},
        {7, 1.05f, 1.0f, -1, 8},  {8, 1.0f, 1.0f, -1, 9},   {9, 1.05f, 1.0f, -1, 10},
        {10, 1.0f, 1.0f, -1, 10}, {11, 1.0f, 0.9f, 14, 12}, {15, 1.0f, 0.5f, -1, 16},
        {19, 1.0f, 0.1f, -1, 20}, {20, 1.0f, 0.0f, -1, 0},
    };
    HoldAt(120.0f);
    X().bExhibitionType = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("counter " + std::to_string(row.counter));
        X().abStamp[0] = row.counter;
        TakeEffects();
        const size_t mark = W().Device().Draws().size();
        W().Frame();
        const std::vector<StampDraw> drawn = StampDrawsSince(mark);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].size, row.size, 1e-5f);
        EXPECT_NEAR(drawn[0].alpha, row.alpha, 1e-5f);
        const std::vector<int> effects = TakeEffects();
        EXPECT_EQ(Count(effects, Cue(13)), row.cue == 13 ? 1 : 0);
        EXPECT_EQ(Count(effects, Cue(14)), row.cue == 14 ? 1 : 0);
        EXPECT_EQ(X().abStamp[0], row.next);
    }
    const size_t mark = W().Device().Draws().size();
    W().Frame();
    EXPECT_TRUE(StampDrawsSince(mark).empty()) << "a stamp at 0 is not drawn";
}

TEST_F(SelectionStampTest, TheStampCountsDrawnFramesNotTicks) {
    HoldAt(120.0f);
    X().bExhibitionType = 4;
    W().frameDelta = 3.0f;
    X().abStamp[2] = 1;
    int frames = 0;
    while (X().abStamp[2] != ExhibitionScreen::kStampDown && frames < 20) {
        W().Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 9);
}

// Back from the seconds the kept mains are stamped again as the panels arrive: the frame that
// crosses 110 sets the counter 1 and draws it, with the landing sound once per stamp.
TEST_F(SelectionStampTest, KeptMainsComeDownAgainAt110) {
    X().bExhibitionType = 0;
    X().abParticipant = {7, 9, 255, 255, 100, 12};
    X().abStamp = {0, 0, 0, 0, 11, 11};
    X().bBackRequest = 1;
    X().bSecondsFlag = 1;
    X().clockTimeline.Set(271.0f);
    W().Frame();
    ASSERT_EQ(Clock(), 31.0f) << "271 goes back to 30";
    ASSERT_TRUE(W().RunUntil([&] { return X().clockTimeline.Previous() >= 109.0f; }));
    EXPECT_EQ(X().abStamp[0], 0);
    TakeEffects();
    const size_t mark = W().Device().Draws().size();
    W().Frame();
    EXPECT_EQ(X().clockTimeline.Previous(), 110.0f);
    const std::vector<StampDraw> drawn = StampDrawsSince(mark);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0].size, 1.4f, 1e-5f) << "drawn at counter 1";
    EXPECT_EQ(Count(TakeEffects(), Cue(13)), 2);
    EXPECT_EQ(X().abStamp[0], 2);
    EXPECT_EQ(X().abStamp[1], 2);
    EXPECT_EQ(X().abStamp[2], 0) << "an empty position is not stamped";
}

}  // namespace
}  // namespace bex::test
