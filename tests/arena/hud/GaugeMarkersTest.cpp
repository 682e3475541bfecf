/*
 * Checks where the wrestler markers stand and how the quads attached to them change with health,
 * input and picked-up items. The fixture leaves only the marker bit on; ShowAt makes a slot
 * visible, and the tests pick out one part by its first vertex: 96 the marker, 100 its light, 104
 * its bar, 108 to 140 the hints. Blinks and fades advance with the frames drawn, so those tests
 * count DrawFrame calls. The last test swaps in the ground arrows.
 */
#include <cmath>
#include <vector>

#include "arena/hud/GaugeHudWorld.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex::test {
namespace {

// Markers over an identity camera: a wrestler's body point (x, y + 5, z) is the marker's
// (X, Y, Z) before the screen mapping.
class GaugeMarkers : public GaugeHudWorld {
protected:
    GaugeMarkers() {
        Rules().displayFlags = GaugeHud::kShowMarkers;
        Rules().ruleWord = 0;
        IdentityCamera();
    }

    // The display takes 5 off the body point's height, so adding it here makes body the marker's
    // own point.
    void ShowAt(int s, const Vec3& body) {
        Record(s).shown = 1;
        Slot(s).controller = 1;
        Slot(s).bodyPoint = {body.x, body.y + 5.0f, body.z};
    }
};

TEST_F(GaugeMarkers, AMarkerSitsWhereTheDoubleDivisionByDepthPutsIt) {
    ShowAt(0, {0.2f, 0.3f, 0.5f});
    const std::vector<DrawnQuad> markers = Of(DrawFrame(), 96);
    ASSERT_EQ(markers.size(), 1u);
    // X / Z = 0.4, Y / Z = 0.6 on the 640 x 480 viewport: (448, 96); one division would give
    // (384, 168).
    EXPECT_NEAR(markers[0].v[0].x, 448.0f - 38.0f, 1e-3);
    // The marker is 75 wide, 38 to the left of its point and 37 to the right. The point itself is
    // (1 + 0.4) * 320 = 448 and (1 - 0.6) * 240 = 96.
    EXPECT_NEAR(markers[0].v[1].x, 448.0f + 37.0f, 1e-3);
    EXPECT_NEAR(markers[0].v[0].y, 96.0f, 1e-3);
    EXPECT_NEAR(markers[0].v[2].y, 96.0f + 13.0f, 1e-3);
    EXPECT_EQ(markers[0].v[0].colour, 0xFFFFFFFFu);
}

TEST_F(GaugeMarkers, FartherMarkersComeFirstAndOutOfDepthOnesNot) {
    ShowAt(0, {0.0f, 0.0f, 0.3f});
    ShowAt(1, {0.0f, 0.0f, 0.9f});
    ShowAt(2, {0.0f, 0.0f, 1.0f});   // at the far plane
    ShowAt(3, {0.0f, 0.0f, -0.1f});  // behind the eye
    ShowAt(4, {0.0f, 0.0f, 0.6f});
    const std::vector<DrawnQuad> quads = DrawFrame();
    // Slots 1, 4 and 0 remain, at depths 0.9, 0.6 and 0.3; drawing them in that order lets a
    // nearer marker cover a farther one.
    EXPECT_EQ(Of(quads, 96).size(), 3u);
    // The stamina bars tell the slots apart by colour.
    std::vector<uint32_t> colours;
    for (const DrawnQuad& q : Of(quads, 104))
        colours.push_back(q.Rgb());
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x00FF00, 0x00FFFF, 0xFF0000}));
}

TEST_F(GaugeMarkers, TeamOneIsMirroredAndABenchedPartnerIsGrey) {
    ShowAt(0, {0.0f, 0.0f, 0.5f});
    Rules().twoSided = 1;
    Rules().team[0] = 1;
    Rules().ruleWord = RuleFlag::kPartnerMode;
    Rules().participantFlags[0] = ParticipantFlag::kOut;
    // A full share keeps the light on; with a low one it would be dark in the first frame and the
    // lookup of quad 100 would throw.
    Record(0).bodyShare = 1.0f;
    Record(0).spiritShare = 0.5f;
    const std::vector<DrawnQuad> quads = DrawFrame();
    const DrawnQuad marker = Of(quads, 96).at(0);
    // The marker's first vertex is now its right edge, while the light and the bar below still
    // begin at their left.
    EXPECT_EQ(marker.v[0].x, 320.0f + 37.0f);
    EXPECT_EQ(marker.v[1].x, 320.0f - 38.0f);
    EXPECT_EQ(marker.Rgb(), 0x7F7F7Fu);
    EXPECT_EQ(marker.Alpha(), 127u) << "an outside participant is half seen";
    const DrawnQuad light = Of(quads, 100).at(0);
    EXPECT_EQ(light.v[0].x, 320.0f + 22.0f);
    EXPECT_EQ(light.v[1].x, 320.0f + 32.0f);
    const DrawnQuad bar = Of(quads, 104).at(0);
    EXPECT_EQ(bar.v[0].x, 320.0f - 33.0f);
    EXPECT_EQ(bar.v[1].x, 320.0f - 33.0f + 25.0f);
    EXPECT_EQ(bar.v[0].colour, 0x7FFF0000u);
}

TEST_F(GaugeMarkers, TheLowHealthLightBlinksFasterTheLowerTheShare) {
    struct Case {
        float share;
        uint32_t period;  // 0: always on
    };
    for (const Case c : {Case{0.0f, 8}, Case{0.3f, 32}, Case{0.6f, 0}}) {
        SCOPED_TRACE(c.share);
        Hud().blinkTicks = 0;
        Hud().lightBlink = {};
        ShowAt(0, {0.0f, 0.0f, 0.5f});
        Record(0).bodyShare = c.share;
        for (uint32_t tick = 1; tick <= 70; ++tick) {
            const bool lit = !Of(DrawFrame(), 100).empty();
            // The light begins dark and turns over after every period: with 8 it is dark for ticks
            // 1 to 7, lit for 8 to 15 and dark from 16. Seventy ticks also cover the lit stretch
            // from 32 to 63.
            const bool expected = c.period == 0 || (tick / c.period) % 2 == 1;
            ASSERT_EQ(lit, expected) << "tick " << tick;
        }
    }
}

TEST_F(GaugeMarkers, HoldHintsShowTheArrowAndButtonOfTheInputBits) {
    WrestlerStatus status;
    Slot(0).status = &status;
    ShowAt(0, {0.0f, 0.0f, 0.5f});
    struct Case {
        int32_t action;
        uint32_t bits;
        float timer;
        std::vector<uint32_t> quads;  // hint quads in drawing order
    };
    // Bits 0x02 to 0x10 pick the arrow, the higher ones the button. 0xC0 shows the button of 0x80,
    // while 0x60 has its own, 140, and needs no arrow; an arrow bit alone shows nothing. Action 25
    // or a timer at zero hides the hint.
    const Case cases[] = {
        {26, 0x02 | 0x80, 1.0f, {108, 124}},
        {27, 0x04 | 0x40, 1.0f, {112, 128}},
        {64, 0x08 | 0x20, 1.0f, {116, 136}},
        {65, 0x10 | 0xC0, 1.0f, {120, 124}},
        {26, 0x60, 1.0f, {140}},
        {26, 0x02, 1.0f, {}},
        {25, 0x02 | 0x80, 1.0f, {}},
        {26, 0x02 | 0x80, 0.0f, {}},
        {26, 0x02 | 0x80, 0.2f, {108, 124}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.bits << " " << c.timer);
        status.action = c.action;
        Record(0).inputWord = c.bits;
        Record(0).inputClock = c.timer;
        std::vector<DrawnQuad> hints;
        for (const DrawnQuad& q : DrawFrame()) {
            if (q.first >= 108 && q.first <= 140) hints.push_back(q);
        }
        ASSERT_EQ(Firsts(hints), c.quads);
        for (const DrawnQuad& q : hints)
            EXPECT_EQ(q.Alpha(), c.timer > 0.4f ? 255u : 127u);
    }
    // The down arrow moves the icon up a row.
    status.action = 26;
    Record(0).inputWord = 0x04 | 0x80;
    Record(0).inputClock = 1.0f;
    const std::vector<DrawnQuad> quads = DrawFrame();
    EXPECT_EQ(Of(quads, 112).at(0).v[0].x, 320.0f - 12.0f);
    EXPECT_EQ(Of(quads, 112).at(0).v[0].y, 240.0f - 24.0f);
    EXPECT_EQ(Of(quads, 124).at(0).v[0].y, 240.0f - 48.0f);
    // The game outlives the local status, so the slot must not keep pointing to it.
    Slot(0).status = nullptr;
}

TEST_F(GaugeMarkers, APickedUpItemShowsItsIconAndBannerWhileItFades) {
    ShowAt(0, {0.0f, 0.0f, 0.5f});
    Hud().ShowItem(0, 37, true);
    int frames = 0;
    bool bannerBackSeen = false;
    // Counts the frames with an icon: it shows in frames 0 to 99 and is gone in frame 100. The
    // assertion inside keeps a fade that never ends from looping forever.
    for (;; ++frames) {
        const std::vector<DrawnQuad> quads = DrawFrame();
        const std::vector<DrawnQuad> icons = Of(quads, 164);
        if (icons.empty()) break;
        ASSERT_LE(frames, 100);
        const DrawnQuad& icon = icons[0];
        // Item 37 is column 5 of row 2 in a 16 by 16 sheet, since 37 = 2 * 16 + 5.
        EXPECT_EQ(icon.v[0].u, 5.0f / 16);
        EXPECT_EQ(icon.v[1].u, 6.0f / 16);
        EXPECT_EQ(icon.v[0].v, 2.0f / 16);
        EXPECT_EQ(icon.v[2].v, 3.0f / 16);
        EXPECT_EQ(icon.v[0].x, 320.0f - 24.0f);
        EXPECT_EQ(icon.v[0].y, 240.0f + 15.0f);
        EXPECT_NEAR(icon.Alpha(), (1.0 - 0.01 * frames) * 255.0, 1.0) << frames;
        const std::vector<DrawnQuad> front = Of(quads, 160);
        ASSERT_EQ(front.size(), 1u);
        EXPECT_EQ(front[0].v[0].v, 0.20921901f);
        EXPECT_EQ(front[0].v[0].x, 320.0f - 31.0f);
        EXPECT_EQ(front[0].v[2].y, 240.0f + 90.0f);
        bannerBackSeen = bannerBackSeen || !Of(quads, 156).empty();
    }
    EXPECT_EQ(frames, 100);
    EXPECT_TRUE(bannerBackSeen);

    // Without the banner bit only the icon shows; a second pick-up restarts the fade.
    Hud().ShowItem(0, 3, false);
    DrawFrame();
    // One frame has already faded the icon to 0.99, about 252; the second pick-up brings it back
    // to 255.
    Hud().ShowItem(0, 3, false);
    const std::vector<DrawnQuad> quads = DrawFrame();
    EXPECT_EQ(Of(quads, 164).at(0).Alpha(), 255u);
    EXPECT_TRUE(Of(quads, 160).empty());
}

TEST_F(GaugeMarkers, AnOpponentChangeHidesTheGroundArrowThenItFades) {
    Rules().displayFlags = GaugeHud::kShowArrows;
    // The arrow is 5 long: a tenth of the world fits the depth range.
    Device().SetTransform(TransformType::Projection, Matrix::Scaling(0.1f, 0.1f, 0.1f));
    Record(0).shown = 1;
    Record(0).opponent = 1;
    Slot(0).headPoint = {0.0f, 0.0f, 1.0f};
    Slot(0).position = {0.0f, -0.5f, 1.0f};
    std::vector<uint32_t> alphas;
    for (int frame = 0; frame < 60; ++frame) {
        const std::vector<DrawnQuad> arrows = Of(DrawFrame(), 148);
        if (frame < 5) {
            EXPECT_TRUE(arrows.empty()) << frame;
            continue;
        }
        if (arrows.empty()) break;
        EXPECT_EQ(arrows[0].Rgb(), 0x00FF00u) << "the opponent's colour";
        alphas.push_back(arrows[0].Alpha());
    }
    // Each frame takes off 0.02, which reaches nothing after 50.
    ASSERT_EQ(alphas.size(), 50u);
    EXPECT_EQ(alphas[0], 255u);
    EXPECT_EQ(alphas[1], static_cast<uint32_t>(0.98f * 255.0f));
    // The first arrow has faded out by now; a new opponent starts the wait of five frames again
    // and then brings an arrow in slot 2's colour.
    Record(0).opponent = 2;
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_TRUE(Of(DrawFrame(), 148).empty());
    EXPECT_EQ(Of(DrawFrame(), 148).at(0).Rgb(), 0x0000FFu);
}

}  // namespace
}  // namespace bex::test
