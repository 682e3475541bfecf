/*
 * Checks that a face list file is read into entries holding two tracks of keys each, and that a
 * track can be looked up by time. Byte images built by the test writer go into an archive,
 * FaceList::Read parses them through a running game, and the results are compared key by key.
 * Damaged images go the same way and must give false, an empty list and no file left open. The
 * lookup tests need no game: they call FaceKeyAt on tracks built in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/scenes/PerformerFileSupport.h"
#include "arena/scenes/PerformerFiles.h"
#include "shell/ArchiveTestSupport.h"

namespace bex::test {
namespace {

// Differs from the name stored by FaceFile only in the case of the first folder. Both must lead to
// the same file, or the reading test finds nothing.
constexpr char kFacePath[] = "LorquintFiles\\face\\c000.fif";

datakit::ArchiveFile FaceFile(const std::vector<uint8_t>& bytes) {
    return {"LORQUINTFILES\\face\\c000.fif", bytes};
}

// Rows are {value, start, length}; the key's second field is set to 0. The casts narrow silently,
// so values must fit 8 bits and starts and lengths 16 bits.
std::vector<FaceKey> Keys(const std::vector<std::array<int, 3>>& rows) {
    std::vector<FaceKey> keys;
    for (const auto& [value, start, length] : rows) {
        keys.push_back({static_cast<uint8_t>(value), 0, static_cast<uint16_t>(start),
                        static_cast<uint16_t>(length)});
    }
    return keys;
}

TEST(FaceList, ReadsEveryEntryAndTrack) {
    // The second entry pairs an empty track with a key of length 65535, the largest a 16-bit
    // length can hold.
    const std::vector<datakit::FaceEntry> entries = {
        {{{1, 20, 30}, {4, 60, 5}}, {{2, 20, 30}}},
        {{}, {{7, 0, 65535}}},
    };
    EngineGame game({FaceFile(datakit::FaceListBytes(entries))});
    FaceList list;
    ASSERT_TRUE(list.Read(game.Path(kFacePath)));
    ASSERT_EQ(list.entries.size(), 2u);
    const auto same = [](const std::vector<FaceKey>& keys, const std::vector<FaceKey>& expected) {
        ASSERT_EQ(keys.size(), expected.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].value, expected[i].value);
            EXPECT_EQ(keys[i].start, expected[i].start);
            EXPECT_EQ(keys[i].length, expected[i].length);
        }
    };
    same(list.entries[0][0], Keys({{1, 20, 30}, {4, 60, 5}}));
    same(list.entries[0][1], Keys({{2, 20, 30}}));
    same(list.entries[1][0], {});
    same(list.entries[1][1], Keys({{7, 0, 65535}}));
    EXPECT_TRUE(NoFileOpen(game));
}

TEST(FaceList, MalformedListsLeaveNoEntries) {
    const std::vector<datakit::FaceEntry> good = {{{{1, 20, 30}}, {{2, 20, 30}}},
                                                  {{{3, 0, 10}}, {}}};
    // The first entry is well formed and only the second has three tracks, so one bad entry must
    // cost the whole list.
    std::vector<uint8_t> threeTracks = datakit::FaceListBytes({good[0], {{}, {}, {}}});
    std::vector<uint8_t> cutInKey = datakit::FaceListBytes(good);
    cutInKey.resize(cutInKey.size() - 3);
    std::vector<uint8_t> hugeKeyCount = datakit::FaceListBytes({{{{1, 0, 1}}}});
    // Offset 8 holds the first track's key count and offset 0 the entry count. Both are patched
    // far beyond what the few bytes of the file could hold.
    PutU32(hugeKeyCount, 8, 0x7FFFFFFF);
    std::vector<uint8_t> hugeEntryCount = datakit::FaceListBytes(good);
    PutU32(hugeEntryCount, 0, 0x40000000);
    std::vector<uint8_t> negativeKeys = datakit::FaceListBytes(good);
    // 0xFFFFFFFF is -1 as a signed 32-bit count, so a check against an upper limit alone would let
    // it through.
    PutU32(negativeKeys, 8, 0xFFFFFFFF);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"three tracks", threeTracks},
        {"end of file inside a key", cutInKey},
        {"key count past the file", hugeKeyCount},
        {"entry count past the file", hugeEntryCount},
        {"negative key count", negativeKeys},
        {"empty file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineGame game({FaceFile(c.bytes)});
        DebugCapture debug;
        FaceList list;
        EXPECT_FALSE(list.Read(game.Path(kFacePath)));
        EXPECT_TRUE(list.entries.empty());
        EXPECT_TRUE(NoFileOpen(game));
    }
    // With no archive files at all the path leads nowhere, and Read must report that as failure
    // too.
    EngineGame none;
    FaceList list;
    EXPECT_FALSE(list.Read(none.Path(kFacePath)));
}

TEST(FaceKeyAt, CoversStartThroughStartPlusLength) {
    // The keys cover 100 to 120, 130 to 150 and 200 to 210, both ends included, with uncovered
    // gaps between them.
    const std::vector<FaceKey> track = Keys({{3, 100, 20}, {5, 130, 20}, {9, 200, 10}});
    struct Case {
        int t;
        int value;
    };
    // At 200 the third key does apply, but its value 9 is outside the eight usable ones (0 to 7),
    // so the answer is 0, as in a gap.
    const Case cases[] = {
        {99, 0},
        {100, 3},
        {110, 3},
        {120, 3},
        {121, 0},
        {130, 5},
        {150, 5},
        {151, 0},
        // Values index eight face textures and head variants.
        {200, 0},
        {-1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceKeyAt(track, c.t), c.value) << "t = " << c.t;
    EXPECT_EQ(FaceKeyAt({}, 0), 0);
}

}  // namespace
}  // namespace bex::test
