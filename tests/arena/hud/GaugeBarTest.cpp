/*
 * Checks the gauge bar and match clock by reading back the quads that one drawn frame produces.
 * Tests fill in the rules, slots and records, call DrawFrame, and pick quads by their first
 * vertex, which tells which piece of the HUD was drawn. The bar runs from x = 78 to 566 and is
 * shared out from left to right. Bad numbers such as NaN or infinity must still give quads inside
 * the layout.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "arena/hud/GaugeHudWorld.h"

namespace bex::test {
namespace {

class GaugeBar : public GaugeHudWorld {
protected:
    // Only the bar is switched on, so clock quads do not mix with those under test.
    GaugeBar() { Rules().displayFlags = GaugeHud::kShowBar; }

    // Turns on one slot for each share and gives it controller 5. Slots beyond the list keep their
    // old state, so a caller that reuses the fixture has to hide them itself.
    void ShowShares(const std::vector<float>& shares) {
        for (size_t s = 0; s < shares.size(); ++s) {
            Record(static_cast<int>(s)).shown = 1;
            Record(static_cast<int>(s)).share = shares[s];
            Slot(static_cast<int>(s)).controller = 5;
        }
    }
};

TEST_F(GaugeBar, FourQuarterSharesFillTheBarInSlotColours) {
    ShowShares({0.25f, 0.25f, 0.25f, 0.25f});
    const uint8_t controllers[4] = {1, 2, 4, 5};
    for (int s = 0; s < 4; ++s)
        Slot(s).controller = controllers[s];
    // Being outside the ring moves the label of slot 2 down by 9, from 418 to 427, and puts a mark
    // above it.
    Rules().participantFlags[2] = ParticipantFlag::kOutsideRing;

    const std::vector<DrawnQuad> quads = DrawFrame();
    const std::vector<DrawnQuad> shares = Of(quads, 16);
    ASSERT_EQ(shares.size(), 4u);
    struct Case {
        float left, right;
        uint32_t rgb;
        uint32_t label;
        float labelHalf, labelTop;
    };
    // A quarter of the 488 units is 122. A share ends one unit before the next begins, so the
    // first covers 78 to 199 and the second starts at 200; the last runs to the frame's edge at
    // 566. Labels start at vertex 20 + 4 * controller, so controller 4 gives 36.
    const Case cases[4] = {{78, 199, 0xFF0000, 24, 10, 418},
                           {200, 321, 0x00FF00, 28, 10, 418},
                           {322, 443, 0x0000FF, 36, 10, 427},
                           {444, 566, 0xFFFF00, 40, 14.5f, 418}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const DrawnQuad& share = shares[i];
        EXPECT_EQ(share.v[0].x, c.left);
        EXPECT_EQ(share.v[1].x, c.right);
        EXPECT_EQ(share.v[2].x, c.right);
        EXPECT_EQ(share.v[3].x, c.left);
        EXPECT_EQ(share.v[0].y, 420.0f);
        EXPECT_EQ(share.v[2].y, 434.0f);
        EXPECT_EQ(share.Alpha(), 0x7Fu);
        EXPECT_EQ(share.Rgb(), c.rgb);

        const std::vector<DrawnQuad> labels = Of(quads, c.label);
        ASSERT_EQ(labels.size(), 1u);
        const float centre = 78.0f + 122.0f * static_cast<float>(i) + 61.0f;
        EXPECT_EQ(labels[0].v[0].x, centre - c.labelHalf);
        EXPECT_EQ(labels[0].v[1].x, centre + c.labelHalf);
        EXPECT_EQ(labels[0].v[0].y, c.labelTop);
        EXPECT_EQ(labels[0].v[2].y, c.labelTop + 17.0f);
    }
    const std::vector<DrawnQuad> mark = Of(quads, 44);
    ASSERT_EQ(mark.size(), 1u) << "only the second has the mark";
    // The mark is centred on the share of slot 2: 78 + 2 * 122 + 61 = 383.
    EXPECT_EQ(mark[0].v[0].x, 383.0f - 6.5f);
    EXPECT_EQ(mark[0].v[0].y, 411.0f);
    EXPECT_EQ(mark[0].v[2].y, 425.0f);
    EXPECT_EQ(Firsts(quads).front(), 0u) << "the frame comes first";
    EXPECT_TRUE(Of(quads, 20).empty()) << "no slot is special-ready";
}

TEST_F(GaugeBar, SharesOutsideZeroToOneStayInsideTheFrame) {
    struct Case {
        std::vector<float> shares;
        std::vector<std::pair<float, float>> spans;
    };
    // The running total is held between 0 and 1. With 0.75 and 0.5 the second share is cut to the
    // last quarter, 444 to 566. Once the bar is full, a further share gets no quad. A negative or
    // NaN share counts as 0 but still gets a quad, whose right edge is one less than its left.
    const Case cases[] = {
        {{1.5f}, {{78, 566}}},
        {{0.75f, 0.5f}, {{78, 443}, {444, 566}}},
        {{1.0f, 0.25f}, {{78, 566}}},
        {{-0.5f, 0.5f}, {{78, 77}, {78, 321}}},
        {{std::nanf(""), 0.5f}, {{78, 77}, {78, 321}}},
        {{0.5f, std::nanf("")}, {{78, 321}, {322, 321}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shares[0] << " " << c.shares.back());
        for (int s = 0; s < 6; ++s)
            Record(s).shown = 0;
        ShowShares(c.shares);
        const std::vector<DrawnQuad> shares = Of(DrawFrame(), 16);
        ASSERT_EQ(shares.size(), c.spans.size());
        for (size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i].v[0].x, c.spans[i].first);
            EXPECT_EQ(shares[i].v[1].x, c.spans[i].second);
        }
    }
}

TEST_F(GaugeBar, TheHighlightPulsesOnlyForASpecialReadySlot) {
    ShowShares({0.5f, 0.5f});
    Record(1).specialReady = 1;
    std::vector<uint32_t> alphas;
    for (int frame = 0; frame < 275; ++frame) {
        const std::vector<DrawnQuad> highlights = Of(DrawFrame(), 20);
        ASSERT_EQ(highlights.size(), 1u);
        // The highlight starts where the second half does, 78 + 244 = 322, and reaches 13 units
        // above and below the bar.
        EXPECT_EQ(highlights[0].v[0].x, 322.0f);
        EXPECT_EQ(highlights[0].v[0].y, 407.0f);
        EXPECT_EQ(highlights[0].v[2].y, 447.0f);
        alphas.push_back(highlights[0].Alpha());
    }
    // From 0 going down: every value once on the way to 0, then a 17-frame triangle.
    EXPECT_EQ(alphas[0], 241u);
    EXPECT_EQ(alphas[1], 226u);
    // Alpha drops by 15 a frame and wraps at 256. As 15 and 256 have no common factor, it passes
    // through all other byte values before it lands on 0 in the 256th frame. From there it rises
    // to 15 * 17 = 255 and turns.
    for (int frame = 0; frame < 255; ++frame)
        EXPECT_NE(alphas[static_cast<size_t>(frame)], 0u) << frame;
    EXPECT_EQ(alphas[255], 0u);
    for (uint32_t k = 1; k <= 17; ++k)
        EXPECT_EQ(alphas[255 + k], 15u * k);
    EXPECT_EQ(alphas[273], 240u);

    // The log is held by reference, so entries added by the next DrawFrame appear after mark.
    const std::vector<std::string>& log = Device().Log();
    const std::string destColour =
        "SetRenderState 5 " + std::to_string(static_cast<uint32_t>(BlendFactor::DestColor));
    const std::string srcAlpha =
        "SetRenderState 6 " + std::to_string(static_cast<uint32_t>(BlendFactor::SrcAlpha));
    const size_t mark = log.size();
    DrawFrame();
    // The search starts at mark to leave out blend states set by earlier frames. The two states
    // have to be set directly one after the other.
    size_t at = mark;
    while (at < log.size() && log[at] != destColour)
        ++at;
    ASSERT_LT(at + 2, log.size()) << "the highlight blends destination colour";
    EXPECT_EQ(log[at + 1], srcAlpha);
}

TEST_F(GaugeBar, TheClockShowsMinutesAndSecondsUpTo9959) {
    // This replaces the bar flag and does not add to it, so the quad count below covers the clock
    // alone.
    Rules().displayFlags = GaugeHud::kShowClock;
    struct Digit {
        uint32_t d;
        float right;
    };
    struct Case {
        float ticks;
        std::vector<Digit> digits;  // seconds units, seconds tens, minute units, minute tens
    };
    // There are 60 ticks to a second: 32700 / 60 = 545 seconds, shown as 9:05. The tens of minutes
    // are left out when 0. 360000 ticks would be 100 minutes and stop at 99:59, as does infinity,
    // while NaN and minus infinity show 0:00.
    const Case cases[] = {
        {360000, {{9, 573}, {5, 555}, {9, 526}, {9, 508}}},
        {999999, {{9, 573}, {5, 555}, {9, 526}, {9, 508}}},
        {216000, {{0, 573}, {0, 555}, {0, 526}, {6, 508}}},
        {32700, {{5, 573}, {0, 555}, {9, 526}}},
        {0, {{0, 573}, {0, 555}, {0, 526}}},
        {std::nanf(""), {{0, 573}, {0, 555}, {0, 526}}},
        {-std::numeric_limits<float>::infinity(), {{0, 573}, {0, 555}, {0, 526}}},
        {std::numeric_limits<float>::infinity(), {{9, 573}, {5, 555}, {9, 526}, {9, 508}}},
    };
    // Digits differ in width, so each is placed by its right edge: a 5 ending at 573 is 14 wide
    // and starts at 559.
    const float widths[10] = {18, 10, 15, 13, 15, 14, 15, 13, 14, 15};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        Rules().matchClock = c.ticks;
        const std::vector<DrawnQuad> quads = DrawFrame();
        ASSERT_EQ(quads.size(), 2 + c.digits.size());
        EXPECT_EQ(quads[0].first, 88u);
        EXPECT_EQ(quads[0].v[0].x, 474.0f);
        EXPECT_EQ(quads[0].v[2].y, 99.0f);
        EXPECT_EQ(quads[1].first, 92u);
        EXPECT_EQ(quads[1].v[0].x, 529.0f);
        // Digits are drawn from the right, after the two fixed quads, so a missing minute digit
        // only shortens the list.
        for (size_t i = 0; i < c.digits.size(); ++i) {
            const DrawnQuad& q = quads[2 + i];
            EXPECT_EQ(q.first, 48 + 4 * c.digits[i].d);
            EXPECT_EQ(q.v[1].x, c.digits[i].right);
            EXPECT_EQ(q.v[0].x, c.digits[i].right - widths[c.digits[i].d]);
            EXPECT_EQ(q.v[0].y, 65.0f);
            EXPECT_EQ(q.v[2].y, 85.0f);
        }
    }
}

}  // namespace
}  // namespace bex::test
