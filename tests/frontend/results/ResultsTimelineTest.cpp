/*
 * Follows the results screen along its clock: pictures fade in, stamps land and bounce, the clock
 * jumps from 200 to a stop at 300, and a button lets it run on until the screen leaves at 330.
 * Most tests put the clock just before or on a value of interest and look at the draws or sound
 * cues of the next frame. Where an event fires on crossing a value, the clock has to start below
 * it, or the event is missed.
 */
#include "frontend/draw/LitQuadVertex.h"
#include "frontend/results/ResultsFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

class ResultsTimelineTest : public ResultsFixture {
protected:
    static constexpr char kNewItemsTitle[] = "NEW ITEMS AVAILABLE!";

    // The picture quads a frame drew (11 x 11, centred on their place), in drawing order.
    std::vector<const RecordedDraw*> Pictures(size_t from) {
        // The size is checked before the copy, so a shorter buffer is never read past its end. The
        // corner (-5.5, 5.5) is half of 11 each way, and the depth of -60 sets these quads apart
        // from others of the same shape. Exact comparison works because floats hold these values
        // exactly.
        std::vector<const RecordedDraw*> out;
        const auto& draws = W().Device().Draws();
        for (size_t k = from; k < draws.size(); ++k) {
            const RecordedDraw& d = draws[k];
            if (d.vertices.size() != 4 * sizeof(LitQuadVertex)) continue;
            LitQuadVertex first{};
            std::memcpy(&first, d.vertices.data(), sizeof first);
            if (first.x == -5.5f && first.y == 5.5f && d.world.m[3][2] == -60.0f) out.push_back(&d);
        }
        return out;
    }
};

TEST_F(ResultsTimelineTest, ConfirmWaitsForTheStopAt300WhichFollows200) {
    R().clockTimeline.Set(100.0f);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_FLOAT_EQ(Clock(), 101.0f) << "confirm before 300 does nothing";
    EXPECT_FALSE(Has(TakeEffects(), MenuSoundRow(10)));

    // The first frame brings the clock from 199 to 200, and by the end of the second it must stand
    // at 300.
    R().clockTimeline.Set(199.0f);
    W().RunFrames(2);
    EXPECT_FLOAT_EQ(Clock(), 300.0f) << "200 jumps to the stop";
    W().RunFrames(5);
    EXPECT_FLOAT_EQ(Clock(), 300.0f) << "the stop holds";
}

TEST_F(ResultsTimelineTest, ConfirmOrStartAtTheStopLeavesItAndTheScreenLeavesAt330) {
    for (MenuButton button : {MenuButton::kConfirm, MenuButton::kStart}) {
        SCOPED_TRACE(button == MenuButton::kConfirm ? "confirm" : "start");
        // The pass before ended on the main menu, so the results screen has to be put back for the
        // second button.
        W().Menu().screenIndex = GameMenu::kResults;
        W().Frame();
        R().clockTimeline.Set(300.0f);
        W().Frame();
        TakeEffects();
        // A value other than 0 is planted so that the 0 expected below can only come from the
        // button press.
        Frontend().menuMovies.lastStartedEntry = 7;
        W().Press(button);
        const size_t mark = FrameMarked();
        EXPECT_TRUE(Has(TakeEffects(), MenuSoundRow(10)));
        EXPECT_FLOAT_EQ(R().clockTimeline.Previous(), 301.0f) << "set to 301, then advanced";
        EXPECT_EQ(Frontend().menuMovies.lastStartedEntry, 0);
        EXPECT_EQ(R().bNewItemCount, 0);

        // Without new items the screen leaves in the frame that crosses 330.
        float before = Clock();
        // The limit of 100 frames keeps a screen that never leaves from hanging the test; the
        // check after the loop then fails.
        int frames = 0;
        while (W().Menu().GetScreen() == GameMenu::kResults && frames++ < 100) {
            before = Clock();
            W().Frame();
        }
        ASSERT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu) << "next mode 100";
        // The clock kept from before the last frame shows that this very frame crossed 330: with a
        // step of 1, 329 is below it and 330 reaches it. The clock itself no longer tells, as it
        // is back at 30.
        EXPECT_LT(before, 330.0f);
        EXPECT_GE(before + W().frameDelta, 330.0f);
        EXPECT_FLOAT_EQ(Clock(), 30.0f) << "it re-entered itself";
        // The effects taken after the button press emptied the queue, so this holds only music
        // asked for on the way out. The last request decides what plays.
        const std::vector<std::string> music = TakeMusic();
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back(), MenuMusic(0));
        EXPECT_FALSE(Drew(kNewItemsTitle, 3.0f, mark));
    }
}

TEST_F(ResultsTimelineTest, TheStampsLandWithCue21AndBounce) {
    // This frame ends at 119 without the cue, which comes with the next one as the clock moves on
    // from there.
    FrameAt(118.0f);
    EXPECT_FALSE(Has(TakeEffects(), MenuSoundRow(21)));
    W().Frame();
    EXPECT_TRUE(Has(TakeEffects(), MenuSoundRow(21))) << "the frame crossing 119";

    EXPECT_TRUE(Stamps(FrameAt(119.5f)).empty());
    const struct {
        float clock;
        float scale;
    } cases[] = {{120, 1.4f},  {121, 1.0f},  {122, 1.2f}, {123, 1.0f}, {124, 1.1f},
                 {126, 1.05f}, {128, 1.05f}, {129, 1.0f}, {130, 1.0f}, {300, 1.0f}};
    // The stamp overshoots to 1.4, 1.2 and 1.1 with returns to 1.0 at 121 and 123, and rests at
    // 1.0 from 129. Only the first stamp's scale is compared.
    for (const auto& c : cases) {
        const std::vector<Stamp> stamps = Stamps(FrameAt(c.clock));
        ASSERT_EQ(stamps.size(), 2u) << c.clock;
        EXPECT_NEAR(stamps[0].scale, c.scale, 1e-5f) << c.clock;
    }
    EXPECT_TRUE(Stamps(FrameAt(310.0f)).empty()) << "gone from 310";
}

TEST_F(ResultsTimelineTest, AOneOnOneWithoutSecondsPlacesItsPicturesAndFadesThem) {
    const size_t mark = FrameAt(150.0f);
    const std::vector<const RecordedDraw*> pictures = Pictures(mark);
    // In slot order 0 to 3. Absent slots 1 and 3 get a quad too, which is why four are expected
    // for two entrants.
    const float expected[4][2] = {{-13, 1}, {-13, -4}, {13, 1}, {13, -4}};
    ASSERT_EQ(pictures.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(pictures[k]->world.m[3][0], expected[k][0]) << "slot " << k;
        EXPECT_FLOAT_EQ(pictures[k]->world.m[3][1], expected[k][1]) << "slot " << k;
    }
    const BaseTexture* empty = R().apPicture[1] ? R().apPicture[1]->texture.get() : nullptr;
    EXPECT_EQ(pictures[1]->texture, empty) << "the absent second shows the empty picture";

    // The fade in runs from 60 to 70, so 65 gives 5 / 10 = 0.5, and the fade out from 310 to 320
    // gives the same at 315. The quads are still drawn at alpha 0, so their count stays at four.
    const struct {
        float clock;
        float alpha;
    } fades[] = {{59, 0.0f}, {65, 0.5f}, {70, 1.0f}, {300, 1.0f}, {315, 0.5f}, {320, 0.0f}};
    for (const auto& f : fades) {
        const std::vector<const RecordedDraw*> drawn = Pictures(FrameAt(f.clock));
        ASSERT_EQ(drawn.size(), 4u) << f.clock;
        EXPECT_NEAR(drawn[0]->material.diffuse.a, f.alpha, 1e-5f) << f.clock;
    }
}

TEST_F(ResultsTimelineTest, NamesAreClampedToTheirSlotAndOnlyPresentSlotsAreLabelled) {
    ResultsScreen& r = R();
    // Slot 3 is filled before the overlong name goes into slot 2, so that a write running past
    // slot 2 would damage it and be noticed.
    r.SetEntrantName(3, "NEXT");
    r.SetEntrantName(2, std::string(40, 'Z').c_str());
    EXPECT_EQ(std::string(r.names[2].data()), std::string(29, 'Z'));
    EXPECT_EQ(std::string(r.names[3].data()), "NEXT") << "the next slot is untouched";
    {
        // The capture is confined to this block and counts one line for each refused slot, one
        // above the range and one below it.
        DebugCapture capture;
        r.SetEntrantName(6, "NOBODY");
        r.SetEntrantName(-1, "NOBODY");
        EXPECT_EQ(capture.lines.size(), 2u) << "a slot outside 0..5 is refused";
    }

    const std::string whole(29, 'W');
    r.SetEntrantName(0, whole.c_str());
    // Slot 1 is absent but now has an owner that would read "2P", which shows that presence
    // decides on the label and not the owner.
    r.owners[1] = 1;
    const size_t mark = FrameAt(150.0f);
    EXPECT_TRUE(Drew(whole.c_str(), 1.5f, mark)) << "29 characters are shown whole";
    EXPECT_TRUE(Drew("1P", 1.5f, mark));
    EXPECT_TRUE(Drew("CPU", 1.5f, mark));
    EXPECT_FALSE(Drew("2P", 1.5f, mark)) << "an absent slot has no label";
}

}  // namespace
}  // namespace bex::test
