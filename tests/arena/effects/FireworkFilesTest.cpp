/*
 * Checks how the fireworks' two binary formats are parsed: the fixed-size base with its positions
 * and definitions, and the counted list of entries. Bytes made by the datakit writers, or word by
 * word for broken lists, go into FireworkBase::Parse or FireworkList::Parse, and the tests compare
 * the tables left behind. Refusals show in the return value, in emptied tables and in the line a
 * DebugLines object catches, so that object has to exist before the Parse it watches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "FireworkFileWriters.h"
#include "FireworksFixture.h"
#include "arena/effects/FireworkBase.h"
#include "arena/effects/FireworksManager.h"
#include "support/DistinctFirework.h"

namespace bex::test {
namespace {

// The file is 54 positions of 12 bytes, 648 in all, followed by 110 definitions of 208 bytes. The
// test fills the first and last position and the last definition, which starts at 648 + 109 * 208
// = 23320; a wrong record size would be furthest off there.
TEST(FireworkBaseFile, ReadsThePositionsAndEveryDefinitionField) {
    datakit::FireworkBase file;
    file.positions[0] = {0, 20, 300};
    file.positions[53] = {-1, -2, -3};
    file.definitions[109] = DistinctFireworkDefinition();
    std::vector<uint8_t> bytes = datakit::FireworkBaseBytes(file);
    // Padding is not read.
    std::memset(&bytes[648 + 109 * 208 + 29], 0xEE, 3);
    // Like bytes 29 to 31 above, bytes 181 to 183 fill up to a four-byte boundary. A reader that
    // took them as part of the field before would pick up 0xEE and fail below.
    std::memset(&bytes[648 + 109 * 208 + 181], 0xEE, 3);
    FireworkBase base;
    ASSERT_TRUE(base.Parse(bytes.data(), bytes.size(), "effectbase.bin"));
    EXPECT_EQ(base.positions[0].z, 300.0f);
    EXPECT_EQ(base.positions[53].x, -1.0f);
    const FireworkDefinition& d = base.definitions[109];
    EXPECT_EQ(d.duration, 0.5f);
    EXPECT_EQ(d.eventType, 6);
    EXPECT_EQ(d.eventA, 1.5f);
    EXPECT_EQ(d.eventB, 2.5f);
    EXPECT_EQ(d.eventC, 3.5f);
    EXPECT_EQ(d.soundRow, 98);
    EXPECT_EQ(d.eventTime, 0.25f);
    EXPECT_EQ(d.emitter, 1);
    EXPECT_EQ(d.pattern, 5);
    EXPECT_EQ(d.particleTextures, -1);
    EXPECT_EQ(d.maxParticles, 50);
    EXPECT_EQ(d.rate, 200);
    EXPECT_EQ(d.particleSize, 4.5f);
    // Colours stay packed 32-bit words in the parsed table.
    EXPECT_EQ(d.startColour, 0xFFFFFFFEu);
    EXPECT_EQ(d.endColour, 0x00FF8000u);
    EXPECT_EQ(d.offset.x, 1.0f);
    EXPECT_EQ(d.offset.z, 3.0f);
    EXPECT_EQ(d.velocity.y, 5.0f);
    EXPECT_EQ(d.acceleration.z, 9.0f);
    EXPECT_EQ(d.spokeRadius, 10.5f);
    EXPECT_EQ(d.spokeTurns, 11.5f);
    EXPECT_EQ(d.sprites, 2);
    EXPECT_EQ(d.spriteTextures, 4);
    EXPECT_EQ(d.twoSprites, 3);
    EXPECT_EQ(d.spriteColour, 0x80402010u);
    EXPECT_EQ(d.spriteWidth, 12.5f);
    EXPECT_EQ(d.spriteHeight, 13.5f);
    EXPECT_EQ(d.spritePivotX, 14.5f);
    EXPECT_EQ(d.spritePivotY, 15.5f);
    EXPECT_EQ(d.spriteCycle, 16.5f);
    EXPECT_EQ(d.spriteLoops, 17);
    EXPECT_EQ(d.puffs, 4);
    EXPECT_EQ(d.puffTextures, 8);
    EXPECT_EQ(d.puffCount, 18);
    EXPECT_EQ(d.puffSize, 19.5f);
    EXPECT_EQ(d.puffPivotX, 20.5f);
    EXPECT_EQ(d.puffPivotY, 21.5f);
    EXPECT_EQ(d.puffLife, 22.5f);
    EXPECT_EQ(d.puffInterval, 23.5f);
    EXPECT_EQ(d.puffMode, 2);
    EXPECT_EQ(d.flare, 5);
    EXPECT_EQ(d.flareCentre, 0x11223344u);
    EXPECT_EQ(d.flareAxis, 0x55667788u);
    EXPECT_EQ(d.flareDiagonal, 0x99AABBCCu);
    EXPECT_EQ(d.flareScale, 24.5f);
    EXPECT_EQ(d.flareStar, 25.5f);
    EXPECT_EQ(d.flareCurve, 3);
    EXPECT_EQ(base.definitions[108].pattern, 0) << "the neighbour stays empty";
}

// Each pass parses the whole file first so there are filled tables to lose: a Parse that merely
// returned false would leave z at 300. The sizes are an empty file, one byte short of the position
// table, that table with no definitions, and one byte short of the end. At 648 the positions are
// complete, yet they must be zero too.
TEST(FireworkBaseFile, AShortFileIsRefusedNamingItAndLeavesNoTables) {
    datakit::FireworkBase file;
    file.positions[0] = {0, 20, 300};
    file.definitions[0] = DistinctFireworkDefinition();
    const std::vector<uint8_t> whole = datakit::FireworkBaseBytes(file);
    FireworkBase base;
    for (size_t size : {size_t{0}, size_t{647}, size_t{648}, whole.size() - 1}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(base.Parse(whole.data(), whole.size(), "effectbase.bin"));
        DebugLines debug;
        EXPECT_FALSE(base.Parse(whole.data(), size, "short.bin"));
        EXPECT_TRUE(debug.Any("Load Failed  short.bin"));
        EXPECT_EQ(base.positions[0].z, 0.0f);
        EXPECT_EQ(base.definitions[0].maxParticles, 0);
    }
    std::vector<uint8_t> longer = whole;
    longer.resize(whole.size() + 5, 0xFF);
    EXPECT_TRUE(base.Parse(longer.data(), longer.size(), "longer.bin")) << "the rest is not read";
}

// The expected outcome of one list file; a refused file leaves 0 entries.
struct ListCase {
    const char* name;
    std::vector<uint8_t> bytes;
    bool read;
    size_t entries;
};

// Builds a file from raw words in the machine's byte order, so a case can hold a count that
// disagrees with the entries after it.
std::vector<uint8_t> Words(const std::vector<int32_t>& words) {
    std::vector<uint8_t> bytes(words.size() * 4);
    std::memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
}

// A list is a count word and three words per entry, so n entries need 4 + 12 * n bytes. Count 2
// needs 28: the seven words of "two entries" are enough, the six of "one entry short" are 24
// bytes. 0x7FFFFFFF * 12 does not fit in 32 bits, so a length check done in that width could wrap
// and accept the file.
TEST(FireworkListFile, ACountTheFileCannotHoldIsRefused) {
    const std::vector<ListCase> cases = {
        {"empty file", {}, false, 0},
        {"half a count", {1, 0}, false, 0},
        {"no entries", Words({0}), true, 0},
        {"two entries", Words({2, 15, 0, 0, 30, 109, 53}), true, 2},
        {"bytes after the entries", Words({1, 15, 0, 0, 99}), true, 1},
        {"one entry short", Words({2, 15, 0, 0, 30, 1}), false, 0},
        {"negative count", Words({-1, 15, 0, 0}), false, 0},
        {"huge count", Words({0x7FFFFFFF, 15, 0, 0}), false, 0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        FireworkList list;
        // This entry must be gone after each Parse, good or bad, so a refused file cannot leave an
        // earlier list in place.
        list.entries = {{1, 2, 3}};
        DebugLines debug;
        EXPECT_EQ(list.Parse(c.bytes.data(), c.bytes.size(), "list.efc"), c.read);
        EXPECT_EQ(list.entries.size(), c.entries);
        EXPECT_EQ(debug.Any("Load Failed  list.efc"), !c.read);
    }
    {
        // A garbled count word is told as the unsigned number it is in the file.
        FireworkList list;
        DebugLines debug;
        // The same bits read as unsigned: -841445086 + 4294967296 = 3453522210.
        const std::vector<uint8_t> bytes = Words({-841445086, 15, 0, 0});
        EXPECT_FALSE(list.Parse(bytes.data(), bytes.size(), "list.efc"));
        EXPECT_TRUE(debug.Any("the 3453522210 entries it counts"));
    }
    // A list longer than the cap keeps its first entries, with one line naming the file.
    for (const int32_t count : {FireworkList::kMaxEntries, FireworkList::kMaxEntries + 1, 5000}) {
        SCOPED_TRACE(count);
        std::vector<datakit::FireworkListEntry> many;
        // The frame equals the entry's index, so the last frame kept shows that the cut took the
        // tail. The remainders keep definitions within 0 to 109 and positions within 0 to 53.
        for (int32_t i = 0; i < count; ++i)
            many.push_back({i, i % 110, i % 54});
        const std::vector<uint8_t> bytes = datakit::FireworkListBytes(many);
        FireworkList list;
        DebugLines debug;
        ASSERT_TRUE(list.Parse(bytes.data(), bytes.size(), "many.efc"));
        ASSERT_EQ(list.entries.size(), size_t{FireworkList::kMaxEntries});
        EXPECT_EQ(list.entries.back().frame, FireworkList::kMaxEntries - 1);
        const auto naming = std::count_if(
            debug.lines.begin(), debug.lines.end(),
            [](const std::string& line) { return line.find("many.efc") != std::string::npos; });
        EXPECT_EQ(naming, count > FireworkList::kMaxEntries ? 1 : 0);
    }
    FireworkList list;
    // Three different numbers pin the order of the words in an entry: frame, definition, position.
    const std::vector<uint8_t> bytes = datakit::FireworkListBytes({{15, 7, 43}});
    ASSERT_TRUE(list.Parse(bytes.data(), bytes.size(), "list.efc"));
    EXPECT_EQ(list.entries[0].frame, 15);
    EXPECT_EQ(list.entries[0].definition, 7);
    EXPECT_EQ(list.entries[0].position, 43);
}

}  // namespace
}  // namespace bex::test
