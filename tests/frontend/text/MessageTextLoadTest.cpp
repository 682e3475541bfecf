/*
 * Writes string files in memory with the test kit, puts them in a game's archive, loads them
 * through MessageText and compares records, glyph edges, debug lines and heap use with what went
 * in. A load is measured against a heap figure taken just before it, so that freeing the messages
 * must bring the figure back exactly. Short, oversized and absent files go through the same path,
 * and the last test takes the instance that the front end loads for itself. After a successful
 * load Count is one more than the number of records held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "MessageFileWriter.h"
#include "engine/EngineTestSupport.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

using datakit::MessageDescription;

constexpr char kMessageTextLoadPath[] = "FemtalFiles\\string\\test.str";

// A game whose front-end archive holds the bytes as kMessageTextLoadPath, and a message text to
// load them.
struct StrFile {
    explicit StrFile(const std::vector<uint8_t>& bytes) : game({{kMessageTextLoadPath, bytes}}) {}

    bool Load() { return text.Load(kMessageTextLoadPath); }

    // Members are built in this order and destroyed in reverse: the capture is in place before the
    // game starts, and the text goes before the game whose heap it uses.
    DebugCapture debug;
    EngineGame game;
    MessageText text;
};

MessageDescription LoadedMessage(std::vector<datakit::MessageGlyph> glyphs) {
    MessageDescription message;
    message.glyphs = std::move(glyphs);
    return message;
}

TEST(MessageTextLoad, RecordsReadBackAsTheKitWroteThemWithTheirEdgesFolded) {
    // The edges sit on both sides of the fold: 530 becomes 18, 1000 becomes 488 and 513 becomes 1,
    // while 512 and everything below it stay.
    MessageDescription first =
        LoadedMessage({{256, 0, 275, 24}, {1, 530, 3, 1000}, {0, 512, 10, 513}});
    first.colours = {0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u};
    first.lineHeight = 1.5f;
    first.scale = 0.75f;
    first.spacing = -0.25f;
    first.wrap = 1;
    first.sizeClass = 2;
    MessageDescription third = datakit::TextMessage("Hi there", 0x80FF0000u);
    third.fit = 1;
    third.sizeClass = 1;
    StrFile file(datakit::MessageFileBytes({first, LoadedMessage({}), third}));
    const uint32_t heap = file.game.HeapUsed();
    int reports = 0;
    // A lambda without captures converts to a plain function pointer, so the counter travels
    // through the user pointer.
    file.game.game->models.SetProgressCallback([](void* n) { ++*static_cast<int*>(n); }, &reports);
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(reports, 4) << "one a record and one at the end";
    EXPECT_TRUE(file.debug.lines.empty());
    EXPECT_EQ(file.text.Count(), 4);

    const MessageText& text = file.text;
    const std::vector<MessageDescription> written = {first, LoadedMessage({}), third};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const MessageDescription& w = written[static_cast<size_t>(k)];
        const MessageRecord* r = text.Record(k);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->glyphCount, w.glyphs.size());
        EXPECT_EQ((std::array{r->topLeft, r->topRight, r->bottomLeft, r->bottomRight}), w.colours);
        EXPECT_EQ(r->lineHeight, w.lineHeight);
        EXPECT_EQ(r->scale, w.scale);
        EXPECT_EQ(r->spacing, w.spacing);
        EXPECT_EQ(r->wrap, w.wrap);
        EXPECT_EQ(r->fit, w.fit);
        EXPECT_EQ(r->sizeClass, w.sizeClass);
        // Null for the message without glyphs. The loop below then runs zero times and the pointer
        // is not read.
        const GlyphRect* g = text.Glyphs(k);
        for (size_t i = 0; i < w.glyphs.size(); ++i) {
            const datakit::MessageGlyph& f = w.glyphs[i];
            // Applied to top and bottom alone; left and right must come back as written.
            auto fold = [](uint16_t v) { return v > 512 ? v - 512 : v; };
            EXPECT_EQ(g[i].left, f.left);
            EXPECT_EQ(g[i].top, fold(f.top));
            EXPECT_EQ(g[i].right, f.right);
            EXPECT_EQ(g[i].bottom, fold(f.bottom));
        }
    }
    EXPECT_EQ(text.Glyphs(0)[1].top, 18) << "530 folds to 18";
    EXPECT_EQ(text.Glyphs(0)[2].top, 512) << "512 itself stays";
    EXPECT_EQ(text.Glyphs(1), nullptr) << "no glyphs, no block";
    EXPECT_EQ(text.Record(3), nullptr);
    EXPECT_EQ(text.Record(-1), nullptr);

    file.text.FreeMessages();
    EXPECT_EQ(file.game.HeapUsed(), heap);
    EXPECT_EQ(file.text.Count(), 0);
    EXPECT_EQ(file.text.Record(0), nullptr);
}

TEST(MessageTextLoad, AFileEndingInsideARecordKeepsTheRecordsBeforeItAndLeaksNothing) {
    const std::vector<uint8_t> two =
        datakit::MessageFileBytes({datakit::TextMessage("Ok"), datakit::TextMessage("Fine")});
    // Where the second record starts: "Ok" has two glyphs of 8 bytes, and the other 33 bytes are
    // the 2-byte glyph count in front and 31 bytes of fields behind, so 2 + 16 + 31 = 49.
    const size_t second = 33 + 8 * 2;
    struct Case {
        const char* name;
        size_t size;
        int loaded;
        // False where the data stops on a record boundary, at 0, 49 or the full size. A cut there
        // can't be told from a complete file, so it passes silently.
        bool reported;
    };
    const Case cases[] = {
        {"empty file", 0, 0, false},
        {"one byte of a count", 1, 0, true},
        {"after the first glyph count", 2, 0, true},
        {"inside the first glyph array", 2 + 8 + 3, 0, true},
        {"inside the trailing fields", second - 1, 0, true},
        {"after the first record", second, 1, false},
        {"after the second glyph count", second + 2, 1, true},
        {"inside the second glyph array", second + 2 + 8 * 3, 1, true},
        {"one byte short", two.size() - 1, 1, true},
        {"whole", two.size(), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh game, so neither heap use nor debug lines carry over from the one
        // before.
        StrFile file({two.begin(), two.begin() + static_cast<long>(c.size)});
        const uint32_t before = file.game.HeapUsed();
        // A truncated file still counts as loaded; the debug line is the sign that something was
        // cut off.
        ASSERT_TRUE(file.Load());
        EXPECT_EQ(file.text.Count(), c.loaded + 1);
        EXPECT_EQ(file.text.Record(c.loaded), nullptr) << "no half-read record";
        if (c.loaded > 0) {
            EXPECT_EQ(file.text.Record(0)->glyphCount, 2);
        }
        EXPECT_EQ(file.debug.Mentions("test.str"), c.reported);
        file.text.FreeMessages();
        EXPECT_EQ(file.game.HeapUsed(), before) << "heap bytes back";
    }
}

TEST(MessageTextLoad, MessagesAndGlyphsPastTheTablesAreSkippedWithOneLineEach) {
    {
        std::vector<MessageDescription> many(MessageText::kMaxMessages + 2,
                                             datakit::TextMessage("x"));
        // The last message that fits has four glyphs against one for the others, so a surplus
        // message written over it would show in its glyph count.
        many[MessageText::kMaxMessages - 1] = datakit::TextMessage("last");
        StrFile file(datakit::MessageFileBytes(many));
        ASSERT_TRUE(file.Load());
        EXPECT_EQ(file.text.Count(), MessageText::kMaxMessages + 1);
        EXPECT_EQ(file.text.Record(MessageText::kMaxMessages - 1)->glyphCount, 4);
        ASSERT_EQ(file.debug.lines.size(), 1u);
        EXPECT_TRUE(file.debug.Mentions("test.str"));
    }
    {
        MessageDescription longMessage = LoadedMessage({});
        // The right edge cycles from 1 to 16 to identify each glyph. Glyph 599 has 8; glyphs 600
        // to 602 would have 9 to 11 if they landed in its place.
        for (int i = 0; i < 603; ++i)
            longMessage.glyphs.push_back({0, 100, static_cast<uint16_t>(i % 16 + 1), 124});
        MessageDescription after = datakit::TextMessage("after", 0xFF00FF00u);
        StrFile file(datakit::MessageFileBytes({longMessage, longMessage, after}));
        ASSERT_TRUE(file.Load());
        ASSERT_EQ(file.text.Count(), 4);
        EXPECT_EQ(file.text.Record(0)->glyphCount, MessageText::kMaxGlyphs);
        EXPECT_EQ(file.text.Glyphs(0)[599].right, 599 % 16 + 1);
        // The colours follow the glyphs in the file. If the reader stopped at the table's limit
        // without consuming the rest, it would take them from glyph bytes, and the next records
        // would be misplaced too.
        EXPECT_EQ(file.text.Record(0)->topLeft, 0xFFFFFFFFu) << "the skipped glyphs were read";
        EXPECT_EQ(file.text.Record(2)->glyphCount, 5);
        EXPECT_EQ(file.text.Record(2)->topLeft, 0xFF00FF00u);
        // Two messages were too long, yet they share a single line.
        ASSERT_EQ(file.debug.lines.size(), 1u);
        EXPECT_TRUE(file.debug.Mentions("test.str"));
    }
}

TEST(MessageTextLoad, AMissingFileIsReportedAndLoadsNothing) {
    EngineGame game;
    DebugCapture debug;
    MessageText text;
    int reports = 0;
    game.game->models.SetProgressCallback([](void* n) { ++*static_cast<int*>(n); }, &reports);
    EXPECT_FALSE(text.Load("FemtalFiles\\string\\none.str"));
    ASSERT_EQ(debug.lines.size(), 1u);
    EXPECT_EQ(debug.lines[0], "Load Failed  " + game.Path("FemtalFiles\\string\\none.str"));
    // Unlike an empty file, which loads and gives a count of 1.
    EXPECT_EQ(text.Count(), 0);
    EXPECT_EQ(reports, 0);
}

// The front end's own instance, through GameMenu::Init and Release.
TEST(MessageTextLoad, TheMenuLoadsTheSampleMessagesAndGivesEverythingBack) {
    // Stands before the world so that it catches what the menu writes while it starts.
    DebugCapture debug;
    FrontEndWorld world;
    EXPECT_FALSE(debug.Mentions("MES_Text")) << (debug.lines.empty() ? "" : debug.lines[0]);
    MessageText& text = *world.Menu().messageText;
    const std::vector<MessageDescription> sample = datakit::DefaultFrontEndSet().messages;
    ASSERT_EQ(text.Count(), sample.size() + 1);
    // Message 64 of the sample is identified by its length and the left edge of its first letter.
    const MessageRecord* start = text.Record(64);
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->glyphCount, datakit::SpellMessage("Start the match?").size());
    EXPECT_EQ(text.Glyphs(64)[0].left, datakit::SpellMessage("S")[0].left);
    ASSERT_NE(text.texture, nullptr);
    EXPECT_NE(text.textBuffer, 0u);
    EXPECT_NE(text.stripIndices, 0u);
    EXPECT_EQ(text.centred, 1);

    // The box goes to the menu text renderer as well.
    text.SetBoxSize(3.8f, 1.4f);
    EXPECT_EQ(text.boxWidth, 3.8f);
    EXPECT_EQ(world.Menu().textRenderer->boxWidth, 3.8f);
    EXPECT_EQ(world.Menu().textRenderer->boxHeight, 1.4f);
}

}  // namespace
}  // namespace bex::test
