/*
 * Reads message files back with a small independent parser and compares the result with what went
 * in. ParseMessages walks the bytes record by record through At and fills ParsedMessage entries;
 * the tests hold these against the description given to the writer, or against the glyphs
 * SpellMessage gives for a known text. The glyph count at the head of a record decides where the
 * next one starts, so one wrong size shifts the records after it. The last test takes its bytes
 * from a running game's archive instead of straight from the writer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "MessageFileWriter.h"
#include "engine/EngineTestSupport.h"
#include "shell/files/FileInterface.h"

namespace bex::test {
namespace {

using datakit::MessageGlyph;

// A record as the message loader reads it, field by field from its offset.
struct ParsedMessage {
    std::vector<MessageGlyph> glyphs;
    std::array<uint32_t, 4> colours{};
    float lineHeight = 0, scale = 0, spacing = 0;
    uint8_t wrap = 0, fit = 0, sizeClass = 0;
};

// Copies with memcpy because records are not aligned: a size of 33 + 8n is odd, so the second
// record starts at an odd offset. No bounds are checked here; the caller must know that the value
// lies inside the bytes.
template <class T>
T At(const std::vector<uint8_t>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The records of a whole file; false when one does not end inside the file.
bool ParseMessages(const std::vector<uint8_t>& bytes, std::vector<ParsedMessage>& out) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 2) return false;
        const size_t n = At<uint16_t>(bytes, at);
        // A record is 2 count bytes, 8 per glyph and a 31-byte tail, so two glyphs need 49. The
        // check must come before the glyph reads; the subtraction cannot wrap, as the loop keeps
        // at below the size.
        if (bytes.size() - at < 33 + 8 * n) return false;
        ParsedMessage m;
        for (size_t g = 0; g < n; ++g) {
            const size_t p = at + 2 + 8 * g;
            m.glyphs.push_back({At<uint16_t>(bytes, p), At<uint16_t>(bytes, p + 2),
                                At<uint16_t>(bytes, p + 4), At<uint16_t>(bytes, p + 6)});
        }
        // The tail holds 16 bytes of colours, 12 of floats and 3 single bytes, which puts the next
        // record at tail + 31.
        const size_t tail = at + 2 + 8 * n;
        for (size_t c = 0; c < 4; ++c)
            m.colours[c] = At<uint32_t>(bytes, tail + 4 * c);
        m.lineHeight = At<float>(bytes, tail + 16);
        m.scale = At<float>(bytes, tail + 20);
        m.spacing = At<float>(bytes, tail + 24);
        m.wrap = bytes[tail + 28];
        m.fit = bytes[tail + 29];
        m.sizeClass = bytes[tail + 30];
        out.push_back(m);
        at = tail + 31;
    }
    // Reached only when the last record ends exactly at the end of the bytes; an empty vector also
    // gives true, with no records.
    return true;
}

TEST(MessageFileWriter, RecordsParseBackFieldByField) {
    datakit::MessageDescription first;
    first.glyphs = {{256, 0, 275, 24}, {1, 530, 3, 540}};
    first.colours = {0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u};
    first.lineHeight = 1.5f;
    first.scale = 0.75f;
    first.spacing = -0.25f;
    first.wrap = 1;
    first.fit = 2;
    first.sizeClass = 3;
    datakit::MessageDescription empty;
    empty.glyphs = {};
    const std::vector<uint8_t> bytes = datakit::MessageFileBytes({first, empty});
    // Two glyphs make 49 bytes and a message without glyphs still takes 33, so 82 in all.
    ASSERT_EQ(bytes.size(), (33u + 16u) + 33u);
    std::vector<ParsedMessage> parsed;
    ASSERT_TRUE(ParseMessages(bytes, parsed));
    ASSERT_EQ(parsed.size(), 2u);
    const ParsedMessage& m = parsed[0];
    EXPECT_EQ(m.glyphs, first.glyphs) << "a top above 512 is written as given";
    EXPECT_EQ(m.colours, first.colours);
    EXPECT_EQ(m.lineHeight, 1.5f);
    EXPECT_EQ(m.scale, 0.75f);
    EXPECT_EQ(m.spacing, -0.25f);
    EXPECT_EQ(m.wrap, 1);
    EXPECT_EQ(m.fit, 2);
    EXPECT_EQ(m.sizeClass, 3);
    EXPECT_TRUE(parsed[1].glyphs.empty());
}

TEST(MessageFileWriter, SpellingMapsLineEndsBlanksAndLetters) {
    const std::vector<MessageGlyph> glyphs = datakit::SpellMessage("Ab 9\nW");
    // The blank and the line end each yield a glyph of their own, so six characters give six
    // glyphs.
    const std::vector<MessageGlyph> expected = {
        {256, 0, 275, 24},                                // A, 19 wide
        {467, 24, 481, 48},                               // b
        datakit::kMessageSeparator, {319, 96, 335, 120},  // 9
        datakit::kMessageLineBreak, {375, 24, 402, 48},   // W, 27 wide
    };
    EXPECT_EQ(glyphs, expected);
    // The list above uses these two constants by name and would follow a change to them, so their
    // values are pinned here.
    EXPECT_EQ(datakit::kMessageSeparator, (MessageGlyph{0, 432, 10, 456}));
    EXPECT_EQ(datakit::kMessageLineBreak, (MessageGlyph{0, 0, 0, 0}));
    // A character the table lacks is a fixture mistake, not a silently dropped letter.
    EXPECT_THROW(datakit::SpellMessage("a~b"), std::invalid_argument);
    EXPECT_TRUE(datakit::SpellMessage("").empty());
}

TEST(MessageFileWriter, DefaultMessageFilesHoldReadableRecordsToTheirEnd) {
    EngineGame game(datakit::DefaultFrontEndFiles());
    ASSERT_TRUE(game.archiveReady);
    struct Case {
        const char* path;
        size_t atLeast;
    };
    // The counts are lower bounds: messages may be added without touching this test, but not
    // dropped below them.
    const Case cases[] = {{datakit::FrontEndPath::kMessages, 117},
                          {datakit::FrontEndPath::kBiographies, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadArchiveFile(game.Path(c.path), bytes));
        std::vector<ParsedMessage> parsed;
        ASSERT_TRUE(ParseMessages(bytes, parsed));
        EXPECT_GE(parsed.size(), c.atLeast);
        for (size_t k = 0; k < parsed.size(); ++k)
            EXPECT_FALSE(parsed[k].glyphs.empty()) << "message " << k;
    }
    // The messages the front end shows by number are the texts it means.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadArchiveFile(game.Path(datakit::FrontEndPath::kMessages), bytes));
    std::vector<ParsedMessage> parsed;
    ASSERT_TRUE(ParseMessages(bytes, parsed));
    EXPECT_EQ(parsed[0].glyphs, datakit::SpellMessage("Hardcore"));
    EXPECT_EQ(parsed[64].glyphs, datakit::SpellMessage("Start the match?"));
    EXPECT_EQ(parsed[67].glyphs, datakit::SpellMessage("Are you sure?"));
    // Messages 8, 19 and 30 spell the same text, so between 8 and 19 the colours are what tells
    // the states apart.
    EXPECT_NE(parsed[8].colours, parsed[19].colours) << "selected and unselected differ";
    EXPECT_EQ(parsed[8].glyphs, parsed[19].glyphs);
    EXPECT_EQ(parsed[8].glyphs, parsed[30].glyphs);
}

}  // namespace
}  // namespace bex::test
