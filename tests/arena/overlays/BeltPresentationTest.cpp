/*
 * Checks the belt card from loading to release: which pictures and item each card type brings,
 * which archive faults refuse it, and how its name plate and name captions are laid out. The tests
 * go through BeltWorld, a started game over sample archives, and read the results from the card's
 * fields, the texture manager, the vertex buffers and the recorded draws. Where cases share one
 * world, a load also has to clear what the case before it left. A card that is to be drawn goes
 * through Load, Start, draw and Release in that order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "arena/overlays/BeltWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Marks a carried-item slot that Load did not write. It differs from the items in the case table
// below (28, 9, 27, 29), so a slot still holding 7 was left alone.
constexpr uint8_t kUntouched = 7;

// A single card clears the carried slots of the wrestler in slot 0 and puts its item in one of
// them; a team card must leave all five as they were.
TEST(BeltLoad, EachTypeLoadsItsPicturesAndASingleCardHangsItsBeltOnSlotZero) {
    struct Case {
        int type;
        const char* emblem;
        const char* belt;  // null: a team card
        int carried;       // counted from 1
        uint8_t item;
    };
    const Case cases[] = {
        {0, "etc_heavy", "belt_heavy", 5, 28},
        {1, "etc_ic", "belt_ic", 4, 9},
        {3, "etc_hardcore", "belt_hardcore", 4, 27},
        {5, "etc_women", "belt_women", 5, 29},
        {7, "etc_heavy", nullptr, 0, 0},
        {-1, "etc_heavy", nullptr, 0, 0},
    };
    BeltWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        WrestlerStatus& status = *world.Game().wrestlers.slots[0].status;
        // The world is shared by the cases, so the slots are marked afresh each time; otherwise a
        // team card would be compared with the item a single card left before it.
        status.carriedItems.fill(kUntouched);
        BeltPresentation& belt = world.Belt();
        ASSERT_TRUE(belt.Load(c.type, "A", nullptr, nullptr));
        TextureManager& textures = world.Game().textures;
        EXPECT_EQ(belt.team, c.belt ? 0 : 1);
        EXPECT_NE(belt.emblemTexture, nullptr);
        EXPECT_EQ(belt.emblemTexture, textures.FindTexture(c.emblem));
        EXPECT_EQ(belt.beltTexture, c.belt ? textures.FindTexture(c.belt) : nullptr);
        EXPECT_NE(belt.fontTexture, nullptr);
        EXPECT_EQ(belt.fontTexture, textures.FindTexture("CaptionFont"));
        ASSERT_NE(belt.font, nullptr);
        EXPECT_EQ(belt.font->type, BitmapFont::kFaction);
        EXPECT_NE(belt.font->glyphs, nullptr);
        std::array<uint8_t, 5> expected;
        expected.fill(c.belt ? ItemSet::kNone : kUntouched);
        // Places count from 1 and the array from 0: type 0 has carried 5, so 28 is expected at
        // index 4 and kNone at the other four.
        if (c.belt) expected[static_cast<size_t>(c.carried - 1)] = c.item;
        EXPECT_EQ(status.carriedItems, expected);
        EXPECT_EQ(world.Game().wrestlers.slots[0].heldItem, nullptr);
    }
}

TEST(BeltLoad, AMissingNamePictureOrTableOrAShortTableRefusesTheCardAndKeepsNothing) {
    // The inner function keeps its own copy of the path because it runs after this one has
    // returned. The match is exact, letter case included, so a path spelled otherwise than in the
    // sample files would remove nothing and the card would load.
    const auto without = [](const std::string& path) {
        return [path](std::vector<datakit::ArchiveFile>& files) {
            std::erase_if(files, [&](const auto& f) { return f.path == path; });
        };
    };
    const auto withTable = [](datakit::ArchiveFile table) {
        return [table](std::vector<datakit::ArchiveFile>& files) {
            std::erase_if(files, [&](const auto& f) { return f.path == table.path; });
            files.push_back(table);
        };
    };
    const std::string tablePath = datakit::ChampionTableFile(24).path;
    // The row count is a good one, 24, so the width of the rows is the only thing left to refuse.
    datakit::ArchiveFile wideRows{
        tablePath, datakit::FdaBytes(datakit::V28Table(std::vector<datakit::V28Row>(24)))};
    struct Case {
        const char* what;
        std::function<void(std::vector<datakit::ArchiveFile>&)> change;
        const char* name;
        bool loads;
        const char* named;  // what the refusal's line names
    };
    const Case cases[] = {
        {"no first name", [](auto&) {}, nullptr, false, nullptr},
        {"no emblem", without("TEXFILES\\Pellwick\\Champ\\Etc\\ETC_HEAVY.BMP"), "A", false,
         "etc_heavy"},
        {"no belt", without("TEXFILES\\Pellwick\\Champ\\Belts\\BELT_HEAVY.BMP"), "A", false,
         "belt_heavy"},
        {"no table", without(tablePath), "A", false, "Champion.fda"},
        {"23 rows", withTable(datakit::ChampionTableFile(23)), "A", false, "Champion.fda"},
        {"28-byte rows", withTable(wideRows), "A", false, "Champion.fda"},
        {"24 rows", withTable(datakit::ChampionTableFile(24)), "A", true, nullptr},
        {"30 rows", withTable(datakit::ChampionTableFile(30)), "A", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a world of its own, as the archive files are fixed when it is built.
        BeltWorld world(BeltFilesWhere(c.change));
        const uint32_t buffersBefore = world.Game().app.vertexBuffers.Count();
        DebugCapture debug;
        BeltPresentation& belt = world.Belt();
        EXPECT_EQ(belt.Load(0, c.name, nullptr, nullptr), c.loads);
        if (c.named) {
            EXPECT_TRUE(debug.Mentions(c.named)) << "the line names the file";
        }
        if (c.loads) continue;
        EXPECT_EQ(belt.emblemTexture, nullptr);
        EXPECT_EQ(belt.beltTexture, nullptr);
        EXPECT_EQ(belt.fontTexture, nullptr);
        EXPECT_EQ(belt.cardBuffer, 0u);
        EXPECT_EQ(belt.font, nullptr);
        // Cleared pointers alone would not show a picture still held by the texture manager, so it
        // is asked by name too.
        TextureManager& textures = world.Game().textures;
        for (const char* stem : {"etc_heavy", "belt_heavy", "CaptionFont"})
            EXPECT_EQ(textures.FindTexture(stem), nullptr) << stem;
        EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffersBefore);
        // A refused card draws nothing, started or not.
        belt.Start();
        EXPECT_TRUE(world.DrawFrame().empty());
    }
}

// The four rows from 12 on are one quad. Both rows of a pair take the negated y of the pair's
// first row: 12 and 13 get minus row 12's y, 14 and 15 minus row 14's. The other rows keep their
// y, and x and v have to match the table in every row.
TEST(BeltLoad, TheNamePlateIsTurnedUpsideDownAndTheOtherRowsAreKept) {
    BeltWorld world;
    ASSERT_TRUE(world.Belt().Load(0, "A", nullptr, nullptr));
    const std::vector<PlateVertex> card = world.Vertices<PlateVertex>(world.Belt().cardBuffer);
    const std::vector<datakit::V24Row> table = datakit::ChampionRows();
    ASSERT_EQ(card.size(), table.size());
    for (size_t r = 0; r < card.size(); ++r) {
        SCOPED_TRACE(r);
        float y = table[r].y;
        if (r == 12 || r == 13) y = -table[12].y;
        if (r == 14 || r == 15) y = -table[14].y;
        EXPECT_FLOAT_EQ(card[r].y, y);
        EXPECT_FLOAT_EQ(card[r].x, table[r].x);
        EXPECT_FLOAT_EQ(card[r].v, table[r].v);
    }
    // The sample stores the plate so that turning it puts its top edge up.
    EXPECT_GT(card[12].y, card[14].y);
}

// The caption vertices of a loaded card.
std::vector<PromptVertex> CaptionVertices(BeltWorld& world, int n) {
    // Vertices gives an empty list for a handle it cannot find, which is how a caption without
    // glyphs (handle 0) comes out with no vertices.
    return world.Vertices<PromptVertex>(world.Belt().captions[static_cast<size_t>(n)].vertexBuffer);
}

// Names are packed against the last caption, so name i lands in caption 3 - nameCount + i: with
// two names, "A" goes to caption 1 and "BB" to caption 2. A single card takes just its first name,
// even when three are given.
TEST(BeltCaptions, TheNamesFillTheCaptionsByCardAndNameCount) {
    struct Case {
        const char* what;
        int type;
        const char* names[3];
        std::array<int, 3> glyphs;  // per caption
        int nameCount;
    };
    // Names of 1, 2 and 3 characters tell the captions apart.
    const Case cases[] = {
        {"single card", 0, {"A", "BB", "CCC"}, {0, 0, 1}, 1},
        {"team of three", 6, {"A", "BB", "CCC"}, {1, 2, 3}, 3},
        {"team of two", 6, {"A", "BB", nullptr}, {0, 1, 2}, 2},
        {"team of one", 6, {"A", nullptr, nullptr}, {0, 0, 1}, 1},
    };
    BeltWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeltPresentation& belt = world.Belt();
        // Loading the team of two after the team of three also shows that caption 0 is emptied
        // again.
        ASSERT_TRUE(belt.Load(c.type, c.names[0], c.names[1], c.names[2]));
        EXPECT_EQ(belt.nameCount, c.nameCount);
        for (int n = 0; n < BeltPresentation::kCaptions; ++n) {
            const BeltPresentation::Caption& caption = belt.captions[static_cast<size_t>(n)];
            EXPECT_EQ(caption.glyphCount, c.glyphs[static_cast<size_t>(n)]) << "caption " << n;
            EXPECT_EQ(caption.vertexBuffer != 0, c.glyphs[static_cast<size_t>(n)] > 0);
            EXPECT_EQ(CaptionVertices(world, n).size(), size_t{6} * c.glyphs[size_t(n)]);
        }
    }
}

TEST(BeltCaptions, EachCaptionStandsAtItsPlacePlusTheCameraModeValues) {
    BeltWorld world;
    // Set ahead of Load because the caption vertices are read back with no draw in between, so the
    // offsets have to be in them from loading.
    world.Game().camera.modeA = 32;
    world.Game().camera.modeB = 16;
    ASSERT_TRUE(world.Belt().Load(6, "AB", "CDE", "FGHI"));
    const float left[] = {108, 76, 44};
    const float top[] = {326, 368, 410};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const std::vector<PromptVertex> v = CaptionVertices(world, n);
        ASSERT_EQ(v.size(), size_t{6} * static_cast<size_t>(n + 2));
        // Corners (0, 1, 2) and (0, 2, 3) of each glyph's quad.
        EXPECT_FLOAT_EQ(v[0].x, left[n] + 32);
        EXPECT_FLOAT_EQ(v[0].y, top[n] + 16);
        EXPECT_FLOAT_EQ(v[1].x, left[n] + 32 + 20);
        EXPECT_FLOAT_EQ(v[2].y, top[n] + 16 + 35);
        EXPECT_FLOAT_EQ(v[5].x, v[0].x);
        EXPECT_FLOAT_EQ(v[5].y, v[2].y);
        // The last vertex is the lower left corner of the last glyph, so n + 1 glyph widths lie
        // before it: caption 2 gives 44 + 32 + 60 = 136.
        EXPECT_FLOAT_EQ(v.back().x, left[n] + 32 + 20 * static_cast<float>(n + 1));
        EXPECT_FLOAT_EQ(v[0].rhw, 1.0f);
        EXPECT_EQ(v[0].colour, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(v[1].u - v[0].u, 20.0f / 512.0f);
        EXPECT_FLOAT_EQ(v[2].v - v[0].v, 32.0f / 512.0f);
    }
}

// A glyph is 20 pixels wide here, so 18 letters make 360 and 19 make 380, which has to shrink. The
// cut comes before the squeeze: 40 letters become 31 glyphs of 620 pixels, and 360 / 620 leaves
// each about 11.6 wide.
TEST(BeltCaptions, ANameWiderThan360PixelsIsSqueezedAndOneOver31GlyphsIsCut) {
    struct Case {
        size_t letters;
        int glyphs;
        float width;  // drawn, in screen pixels
    };
    const Case cases[] = {
        {3, 3, 60},      // keeps its width
        {18, 18, 360},   // exactly fits
        {19, 19, 360},   // 380 squeezed
        {31, 31, 360},   // 620 squeezed
        {40, 31, 360},   // cut to 31 glyphs, then squeezed
        {200, 31, 360},  // far past the list
    };
    BeltWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        const std::string name(c.letters, 'W');
        ASSERT_TRUE(world.Belt().Load(0, name.c_str(), nullptr, nullptr));
        const BeltPresentation::Caption& caption = world.Belt().captions[2];
        EXPECT_EQ(caption.glyphCount, c.glyphs);
        // The list keeps its end entry after the last glyph.
        const GlyphRow end = caption.glyphs[static_cast<size_t>(c.glyphs)];
        EXPECT_EQ(end.u, -1);
        EXPECT_EQ(end.width, -1);
        const std::vector<PromptVertex> v = CaptionVertices(world, 2);
        ASSERT_EQ(v.size(), size_t{6} * static_cast<size_t>(c.glyphs));
        // The last glyph's right edge: corner 2 of its second triangle.
        EXPECT_NEAR(v[v.size() - 2].x - v.front().x, c.width, 1e-3);
        // The glyph's picture is not squeezed.
        EXPECT_FLOAT_EQ(v[1].u - v[0].u, 20.0f / 512.0f);
    }
}

TEST(BeltLifecycle, LoadingAgainReleasesTheCardBeforeAndReleaseTwiceIsHarmless) {
    BeltWorld world;
    BeltPresentation& belt = world.Belt();
    TextureManager& textures = world.Game().textures;
    const uint32_t buffersBefore = world.Game().app.vertexBuffers.Count();
    // Release on a card never loaded does nothing.
    belt.Release();
    EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffersBefore);

    ASSERT_TRUE(belt.Load(0, "AB", nullptr, nullptr));
    belt.Start();
    for (int i = 0; i < 30; ++i)
        world.DrawFrame();
    EXPECT_EQ(belt.tick, 30);
    // The card and one caption.
    EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffersBefore + 2);

    // A card loaded but not started is released too.
    for (int type : {1, 6}) {
        // The type 1 card replaces one that was started and drawn, the type 6 card one that was
        // only loaded. Both must come up stopped, with tick back at 0.
        ASSERT_TRUE(belt.Load(type, "A", "B", "C"));
        EXPECT_EQ(belt.active, 0);
        EXPECT_EQ(belt.tick, 0);
    }
    EXPECT_EQ(textures.FindTexture("belt_heavy"), nullptr);
    EXPECT_EQ(textures.FindTexture("belt_ic"), nullptr);
    EXPECT_EQ(textures.FindTexture("etc_ic"), nullptr);
    EXPECT_EQ(textures.FindTexture("etc_heavy"), belt.emblemTexture);
    // The team card uses the same emblem as the first card, so finding it proves little; a
    // refCount of 1 shows that the first card's reference was given back.
    EXPECT_EQ(belt.emblemTexture->refCount, 1u);
    EXPECT_EQ(belt.fontTexture->refCount, 1u);
    // The card and three captions.
    EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffersBefore + 4);

    // The second pass repeats Release on an already empty card and must find everything as the
    // first left it.
    for (int i = 0; i < 2; ++i) {
        belt.Release();
        EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffersBefore);
        EXPECT_EQ(textures.FindTexture("etc_heavy"), nullptr);
        EXPECT_EQ(textures.FindTexture("CaptionFont"), nullptr);
        EXPECT_EQ(belt.font, nullptr);
        for (const BeltPresentation::Caption& caption : belt.captions)
            EXPECT_EQ(caption.glyphCount, 0);
    }
    EXPECT_TRUE(world.DrawFrame().empty());
}

}  // namespace
}  // namespace bex::test
