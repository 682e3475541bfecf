/*
 * Checks what the loading screen puts on the display and which sounds it asks for. Some tests call
 * the layout, title, sprite and caption calculations directly; the others start a mode in a
 * LoadingWorld, step it draw by draw and look at what the recording device and the sound requests
 * gathered. A mark taken from the draw count before a step separates its draws from older ones,
 * and the picture a draw used tells which element it belongs to.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/textures/TextureEntry.h"
#include "frontend/loading/LoadingCaption.h"
#include "frontend/loading/LoadingLineUp.h"
#include "frontend/loading/LoadingSprites.h"
#include "frontend/loading/LoadingWorld.h"

namespace bex::test {
namespace {

using Kind = SoundManager::Request::Kind;

// Rebuilds the vertices from the raw bytes of a recorded draw. Copying avoids reading the bytes
// through a pointer of another type, and an empty draw skips the copy because its data pointer may
// be null.
std::vector<ScreenVertex> VerticesOf(const RecordedDraw& draw) {
    std::vector<ScreenVertex> out(draw.vertices.size() / sizeof(ScreenVertex));
    if (!out.empty())
        std::memcpy(out.data(), draw.vertices.data(), out.size() * sizeof(ScreenVertex));
    return out;
}

// The draws since a mark that used a picture of the loading screen.
std::vector<const RecordedDraw*> DrawsWith(const RecordingDevice& device, size_t from,
                                           const TextureEntry* picture) {
    std::vector<const RecordedDraw*> out;
    const BaseTexture* texture = TextureOf(picture).get();
    for (size_t i = from; i < device.Draws().size(); ++i) {
        // Without the null test, a picture that did not load would match draws made with no
        // texture at all.
        if (texture && device.Draws()[i].texture == texture) out.push_back(&device.Draws()[i]);
    }
    return out;
}

int EffectsOf(const std::vector<SoundManager::Request>& requests, int row) {
    int n = 0;
    for (const SoundManager::Request& r : requests)
        if (r.kind == Kind::kEffect && r.number == row) ++n;
    return n;
}

TEST(LoadingLineUp, LayoutFollowsTheMatchTypeAndTheReadyWrestlers) {
    struct Case {
        uint8_t matchType;
        int ready;
        int size;
    };
    // The size is not the head count: type 0 with three ready takes the layout for four, and types
    // 13 and 255 take six places for two wrestlers.
    const Case cases[] = {{0, 2, 2},  {0, 4, 4},  {0, 3, 4},  {1, 4, 6}, {2, 4, 4},
                          {3, 3, 3},  {4, 4, 4},  {5, 3, 4},  {6, 2, 6}, {11, 6, 6},
                          {12, 2, 4}, {13, 2, 6}, {255, 2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int{c.matchType} << " ready " << c.ready);
        EXPECT_EQ(LoadingLineUp::LayoutSize(c.matchType, c.ready), c.size);
    }

    struct Order {
        int size;
        bool titleScreen;
        std::vector<uint8_t> order;
    };
    const Order orders[] = {{2, false, {2, 0}},
                            {2, true, {1, 0}},
                            {3, false, {0, 1, 2}},
                            {4, false, {3, 1, 2, 0}},
                            {6, true, {5, 2, 3, 4, 1, 0}}};
    for (const Order& o : orders) {
        SCOPED_TRACE(::testing::Message() << "size " << o.size << " title " << o.titleScreen);
        const LineUpLayout layout = LoadingLineUp::Layout(o.size, o.titleScreen);
        EXPECT_EQ(std::vector<uint8_t>(layout.Order().begin(), layout.Order().end()), o.order);
    }
    // Slots 0 and 2 of a one-on-one stand apart.
    const LineUpLayout two = LoadingLineUp::Layout(2, false);
    // Positions are indexed by slot and not by place in the order, which is why entry 2 is read
    // from a layout of size 2.
    EXPECT_EQ(two.positions[0].x, 3.0f);
    EXPECT_EQ(two.positions[2].x, -3.0f);
}

TEST(LoadingLineUp, TitleRowByMatchTypeAndTheTitleLaddersFinal) {
    struct Case {
        uint8_t matchType;
        bool titleScreen;
        bool finalMatch;
        int row;
    };
    // Row 5 needs type 0, the title screen and the final together; with one of the two flags
    // missing, type 0 stays at row 0.
    const Case cases[] = {{0, false, false, 0},  {0, true, true, 5},    {0, true, false, 0},
                          {0, false, true, 0},   {1, false, false, 1},  {2, false, false, 1},
                          {11, false, false, 1}, {3, false, false, 3},  {4, false, false, 2},
                          {5, false, false, 4},  {10, false, false, 4}, {12, false, false, 6},
                          {13, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int{c.matchType} << " title "
                                          << c.titleScreen << " final " << c.finalMatch);
        EXPECT_EQ(LoadingLineUp::TitleRow(c.matchType, c.titleScreen, c.finalMatch), c.row);
    }
}

TEST(LoadingSprites, PlacesRowsAtHomeOrSlidAwayAndMirrorsNegativeSizes) {
    const Viewport full{0, 0, 640, 480, 0.0f, 1.0f};
    const LoadingSprite* title = LoadingSprites::Row(0);
    ASSERT_NE(title, nullptr);
    // Layout units become pixels by 0.9 across and 1.0714285 down in this viewport. The left edge
    // is 183.5 * 0.9 = 165.15 and the right edge 526.5 * 0.9 = 473.85; corner 0 is the upper left,
    // 1 the upper right, and 2 lies on the lower edge.
    const auto home = LoadingSprites::Place(*title, 0.0f, {}, full);
    EXPECT_FLOAT_EQ(home[0].x, 183.5f * 0.9f);
    EXPECT_FLOAT_EQ(home[1].x, (183.5f + 343.0f) * 0.9f);
    EXPECT_FLOAT_EQ(home[0].y, 301.5f * 1.0714285f);
    EXPECT_FLOAT_EQ(home[2].y, (301.5f + 45.0f) * 1.0714285f);
    EXPECT_FLOAT_EQ(home[2].u, 343.0f / 512.0f);
    // Direction 3 slides right: half way is 400 layout units.
    const auto half = LoadingSprites::Place(*title, 0.5f, {}, full);
    // The slide is a fraction of the way out: 0.5 gives 400 units, which is 360 pixels, and leaves
    // the height on screen alone.
    EXPECT_FLOAT_EQ(half[0].x - home[0].x, 400.0f * 0.9f);
    EXPECT_FLOAT_EQ(half[0].y, home[0].y);
    // The offsets move the place and widen it.
    const auto moved = LoadingSprites::Place(*title, 0.0f, {-31, 0, 32, 0}, full);
    EXPECT_FLOAT_EQ(moved[0].x, (183.5f - 31.0f) * 0.9f);
    EXPECT_FLOAT_EQ(moved[1].x - moved[0].x, 375.0f * 0.9f);

    const LoadingSprite* mirrored = LoadingSprites::Row(21);
    ASSERT_NE(mirrored, nullptr);
    const auto right = LoadingSprites::Place(*mirrored, 0.0f, {}, full);
    // Mirroring swaps the texture edges and not the corners: u falls from 319/512 to 0 while x
    // still grows.
    EXPECT_FLOAT_EQ(right[0].u, 319.0f / 512.0f);
    EXPECT_FLOAT_EQ(right[1].u, 0.0f);
    EXPECT_GT(right[1].x, right[0].x);
    const auto side = LoadingSprites::Place(*LoadingSprites::Row(24), 0.0f, {}, full);
    EXPECT_GT(side[2].y, side[0].y);

    // Row numbers have gaps: 20 has no sprite although 21 and 24 do, so a null result is possible
    // inside the range as well as outside it.
    for (int row : {-1, 8, 17, 20, 25})
        EXPECT_EQ(LoadingSprites::Row(row), nullptr) << row;
}

TEST(LoadingCaption, WiderTextsShrink) {
    struct Case {
        int width;
        float scale;
    };
    const Case cases[] = {{100, 0.75f}, {300, 0.75f}, {301, 0.6f}, {400, 0.6f},
                          {500, 0.45f}, {600, 0.45f}, {800, 0.25f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LoadingCaption::Scale(c.width), c.scale) << c.width;
}

// Glyphs go in batches of 16, each drawn four times in black around its place, then in white.
TEST(LoadingPresentations, CaptionsAreOutlinedInBatchesOfSixteen) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    screen.Start(6, 0);
    ASSERT_NE(screen.captionFont.glyphs, nullptr);
    const char* text = "ABCDEFGHIJKLMNOPQRST";
    std::array<GlyphRow, 64> glyphs{};
    const int width = screen.captionFont.Layout(glyphs, text);
    ASSERT_EQ(screen.captionFont.glyphCount, 20);
    // The shrink factor acts on the width alone; heights below are multiplied by 1.8 without it.
    const float k = 1.8f * LoadingCaption::Scale(width);

    RecordingDevice& device = w.world.Device();
    const size_t mark = device.Draws().size();
    screen.DrawCaptionText(text, 100.0f, 50.0f, false, 0x80);
    const auto draws = DrawsWith(device, mark, screen.apTexture[2]);
    // Twenty glyphs make batches of 16 and 4, five passes each, hence 10 draws. A glyph is two
    // triangles: 16 give 32 primitives and the second batch, starting at draw 5, gives 8.
    ASSERT_EQ(draws.size(), 10u);
    EXPECT_EQ(draws[0]->primitiveCount, 32u);
    EXPECT_EQ(draws[5]->primitiveCount, 8u);
    const std::vector<ScreenVertex> outline = VerticesOf(*draws[0]);
    const std::vector<ScreenVertex> face = VerticesOf(*draws[4]);
    ASSERT_EQ(face.size(), 96u);
    EXPECT_FLOAT_EQ(outline[0].x, face[0].x - 1.0f);
    EXPECT_FLOAT_EQ(outline[0].y, face[0].y - 1.0f);
    EXPECT_FLOAT_EQ(face[1].x - face[0].x, static_cast<float>(glyphs[0].width) * k);
    EXPECT_FLOAT_EQ(face[2].y - face[0].y, static_cast<float>(glyphs[0].height) * 1.8f);
    // Not centred: the text ends at x.
    const int half = static_cast<int>(static_cast<float>(width) * k * 0.5f);
    // Half the width is cut to a whole number before it is doubled, so 301 pixels count as 300;
    // repeating that order of steps here keeps the comparison exact.
    EXPECT_FLOAT_EQ(face[0].x, 100.0f - static_cast<float>(2 * half) - 0.5f);
}

// Glyph rows come from the font file: edges and widths at the ends of the 32-bit range still
// give the texture rectangle and the width the row describes.
TEST(LoadingPresentations, CaptionGlyphRowsAtTheEndsOfTheRangeAreDrawnAsTheyRead) {
    const GlyphRow rows[] = {
        {INT_MAX, 0, 1, 16},
        {0, INT_MAX, 16, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    screen.Start(6, 0);
    // The letter A is row 33, counted from the space, so the table needs at least 34 rows before
    // one is overwritten.
    ASSERT_GT(screen.captionFont.glyphRows, 33u);
    RecordingDevice& device = w.world.Device();
    for (const GlyphRow& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.u << " " << row.v << " " << row.width << " " << row.height);
        screen.captionFont.glyphs['A' - ' '] = row;
        const float k = 1.8f * LoadingCaption::Scale(row.width);
        const size_t mark = device.Draws().size();
        screen.DrawCaptionText("A", 100.0f, 50.0f, true, 0xFF);
        const auto draws = DrawsWith(device, mark, screen.apTexture[2]);
        ASSERT_EQ(draws.size(), 5u);
        const std::vector<ScreenVertex> face = VerticesOf(*draws[4]);
        ASSERT_EQ(face.size(), 6u);
        const double page = 256.0;
        const auto near = [](double want) { return static_cast<float>(want); };
        EXPECT_FLOAT_EQ(face[0].u, near(row.u / page));
        EXPECT_FLOAT_EQ(face[0].v, near(row.v / page));
        // Adding two ints at INT_MAX would overflow, so the edge is summed in double.
        EXPECT_FLOAT_EQ(face[2].u, near((static_cast<double>(row.u) + row.width) / page));
        EXPECT_FLOAT_EQ(face[2].v, near((static_cast<double>(row.v) + row.height) / page));
        // Corners far from 0 keep fewer bits of the width than the width itself holds.
        const float width = static_cast<float>(row.width) * k;
        // The relative part of the tolerance serves widths near 2 to the 31st, the fixed part the
        // width of 1.
        EXPECT_NEAR(face[1].x - face[0].x, width, std::abs(width) * 1e-6f + 1e-4f);
    }
}

// The intro background shows the quarters of its picture in turn, the first again on draw 4.
TEST(LoadingPresentations, TheIntroCyclesThroughTheBackgroundsQuarters) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    screen.Start(4, 0);
    screen.bNoSkip = 1;
    RecordingDevice& device = w.world.Device();
    // Draw n takes column n % 2 and row n / 2: draw 3 gives (0.5, 0.5), and draw 4 gives v = 1.0,
    // which is the first quarter again on a repeating texture.
    const float corners[][2] = {
        {0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 1.0f}};
    for (int draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        const size_t mark = device.Draws().size();
        w.Step();
        const auto backgrounds = DrawsWith(device, mark, screen.apTexture[3]);
        ASSERT_EQ(backgrounds.size(), 1u);
        const std::vector<ScreenVertex> v = VerticesOf(*backgrounds[0]);
        ASSERT_EQ(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].u, corners[draw][0]);
        EXPECT_FLOAT_EQ(v[0].v, corners[draw][1]);
        EXPECT_FLOAT_EQ(v[2].u - v[0].u, 0.5f);
    }
}

// Each wrestler gets its capture sound when it comes up and stays 61 draws; a wrestler whose
// status has no name is shown without the name bar.
TEST(LoadingPresentations, TheIntroductionShowsEachWrestlerWithItsName) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    char name[] = "Alpha";
    w.FillWrestlers(2, 2);
    w.statuses[0].name = name;
    w.statuses[1].name = nullptr;
    screen.Start(4, 0);
    w.world.TakeSoundRequests();
    RecordingDevice& device = w.world.Device();
    std::vector<int> captureDraws;
    std::array<int, 3> barDraws{};
    std::array<int, 3> shownDraws{};
    // 20 draws of intro and 61 for each of two wrestlers make 142, so the switch to mode 5 has to
    // come with the next step.
    for (int draw = 1; draw <= 142; ++draw) {
        const size_t mark = device.Draws().size();
        EXPECT_FALSE(w.Step());
        EXPECT_EQ(screen.nMode, 4) << draw;
        if (EffectsOf(w.world.TakeSoundRequests(), 57) > 0) captureDraws.push_back(draw);
        // Read after the step, so a draw is booked under the wrestler it showed; index 0 collects
        // the intro.
        const size_t shown = static_cast<size_t>(screen.nShown);
        ++shownDraws[shown];
        barDraws[shown] += static_cast<int>(DrawsWith(device, mark, screen.apTexture[1]).size());
    }
    EXPECT_EQ(captureDraws, (std::vector<int>{21, 82}));
    EXPECT_EQ(shownDraws, (std::array<int, 3>{20, 61, 61}));
    // Four bars (the name and its three trails), each of two halves, every draw.
    EXPECT_EQ(barDraws[1], 61 * 4 * 2);
    EXPECT_EQ(barDraws[2], 0);
    w.Step();
    EXPECT_EQ(screen.nMode, 5);
}

// The roster header's pose byte picks the pose motion; anything outside 0..31, and a roster id
// outside the header table, gives the last pose.
TEST(LoadingPresentations, TheIntroductionTakesEachWrestlersPoseFromItsHeader) {
    struct Case {
        uint8_t rosterId;
        int8_t headerPose;
        uint8_t pose;
    };
    // Header 3 holds the tested pose in all four cases. Pose 40 and pose -1 become 31, and id 200
    // gives 31 although header 3 says 5.
    const Case cases[] = {{3, 5, 5}, {3, 40, 31}, {3, -1, 31}, {200, 5, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "id " << int{c.rosterId} << " pose " << int{c.headerPose});
        LoadingWorld w;
        GameMenu& menu = w.world.Menu();
        menu.characterHeaders[3].loadingPose = c.headerPose;
        menu.entrants.rosterIds[0] = c.rosterId;
        w.FillWrestlers(1, 1);
        w.Screen().abPose[0] = 0;
        w.Screen().Start(4, 0);
        // The first wrestler comes up on draw 21, after 20 draws of intro, and its pose is taken
        // then.
        for (int draw = 1; draw <= 21; ++draw)
            w.Step();
        EXPECT_EQ(w.Screen().nShown, 1);
        EXPECT_EQ(w.Screen().abPose[0], c.pose);
        menu.entrants = MatchEntrants{};
    }
}

// The line-up poses its wrestlers on its second draw and sounds 58 then, 57 when the titles
// have slid home.
TEST(LoadingPresentations, TheLineUpPosesOnceAndSoundsAsTheTitlesArrive) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    w.FillWrestlers(2, 2);
    screen.Start(5, 0);
    w.world.TakeSoundRequests();
    std::vector<int> sounds;
    for (int draw = 1; draw <= 12; ++draw) {
        w.Step();
        for (const SoundManager::Request& r : w.world.TakeSoundRequests())
            if (r.kind == Kind::kEffect) sounds.push_back(draw * 100 + r.number);
    }
    // An entry is the draw times 100 plus the sound: 258 is sound 58 on draw 2, 957 is sound 57 on
    // draw 9.
    EXPECT_EQ(sounds, (std::vector<int>{258, 957}));
}

}  // namespace
}  // namespace bex::test
