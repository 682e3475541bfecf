/*
 * Builds item header files in memory, hands them to an ItemWorld as archive files and checks what
 * the ItemManager makes of them. A good file yields header slots that are found by item id, with
 * some flag bits recomputed and the debris models loaded. A bad file must leave the manager
 * without headers and name itself and the cause in the debug output. Headers load once per
 * manager, so tests that load files themselves pass false to ItemWorld, which then leaves the
 * headers unloaded.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ItemWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using datakit::ItemHeaderRecord;

ItemHeaderRecord Record(int32_t id, float size1, float size2, float size3, uint8_t flags) {
    ItemHeaderRecord r;
    r.id = id;
    r.mass = 10;
    r.size1 = size1;
    r.size2 = size2;
    r.size3 = size3;
    r.flags = flags;
    return r;
}

// The top three flag bits follow the sizes and the rest are kept. Sizes 1, 0, 2 turn 0x47 into
// 0xA7: 0x40 goes because size2 is 0, while 0x20 and 0x80 are set. A negative size counts as none,
// so -1, 1, 0 gives just 0x40.
TEST(ItemHeaders, FootprintFlagsAreRewrittenAndDebrisModelsPreloaded) {
    ItemHeaderRecord chair = datakit::ChairAndBinHeaders()[0];
    ItemHeaderRecord withDebris = Record(40, 1, 0, 2, 0x47);
    // Id 20 is the chair, the last record, so the debris refers to a header that comes later in
    // the file.
    withDebris.debris[0].id = 20;
    withDebris.debris[1].id = 777;  // no header: nothing to preload
    const std::vector<ItemHeaderRecord> records = {withDebris, Record(41, 0, 0, 0, 0xE3),
                                                   Record(42, -1, 1, 0, 0x00), chair};
    ItemWorld world(ItemFilesWithHeaders(records));
    ItemManager& items = world.Items();
    ASSERT_EQ(items.HeaderCount(), 4);

    struct Case {
        int index;
        uint8_t flags;
    };
    for (const Case& c : {Case{0, 0xA7}, Case{1, 0x03}, Case{2, 0x40}}) {
        EXPECT_EQ(items.HeaderSlot(c.index)->header.flags, c.flags) << "header " << c.index;
    }
    EXPECT_NE(items.HeaderSlot(3)->models[0], nullptr) << "the debris chair's model is loaded";
    EXPECT_EQ(items.HeaderSlot(3)->models[1], nullptr) << "model 1 is \"null\"";
    EXPECT_EQ(items.HeaderSlot(0)->models[0], nullptr) << "only debris items are preloaded";

    EXPECT_EQ(items.FindHeader(42), 2);
    EXPECT_EQ(items.FindHeader(43), ItemManager::kNoHeader);
    EXPECT_FALSE(items.LoadHeaders(ItemManager::kDefaultHeaders)) << "headers are loaded once";
    EXPECT_EQ(items.HeaderCount(), 4);
    EXPECT_EQ(items.FindHeader(20), 3);
}

TEST(ItemHeaders, NoHeadersFindNothing) {
    ItemWorld world(ItemFilesWithHeaders({}));
    EXPECT_EQ(world.Items().HeaderCount(), 0);
    EXPECT_EQ(world.Items().FindHeader(20), ItemManager::kNoHeader);
    EXPECT_FALSE(world.Items().IsItemUsed(20));
}

// The count claimed by a header file, with the records actually written after it.
std::vector<uint8_t> HeaderFile(int32_t count, const std::vector<ItemHeaderRecord>& records) {
    std::vector<uint8_t> bytes = datakit::ItemHeaderFileBytes(records);
    // The count is the file's first four bytes, so overwriting them leaves the records as they
    // were.
    std::memcpy(bytes.data(), &count, 4);
    return bytes;
}

TEST(ItemHeaders, FilesThatCannotBeTrustedAreRefusedNamingTheFileAndRecord) {
    const ItemHeaderRecord good = Record(1, 1, 0, 0, 0);
    ItemHeaderRecord massless = good;
    massless.mass = 0;
    ItemHeaderRecord kind6 = good;
    kind6.kind = 6;
    std::vector<ItemHeaderRecord> full;
    // 256 records that really are present show that the limit is on the count itself, not on the
    // file's size.
    for (int i = 0; i < 256; ++i)
        full.push_back(Record(i, 1, 0, 0, 0));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* detail;
    };
    // Record numbers in the messages start at 0, so the massless second record is reported as
    // record 1.
    const std::vector<Case> cases = {
        {"short.ith", {1, 0}, "header count"},
        {"negative.ith", HeaderFile(-1, {good}), "header count -1"},
        {"toomany.ith", HeaderFile(256, full), "header count 256"},
        {"beyond.ith", HeaderFile(3, {good, good}), "header count 3"},
        {"huge.ith", HeaderFile(0x7FFFFFFF, {good}), "header count 2147483647"},
        {"massless.ith", HeaderFile(2, {good, massless}), "record 1 (item id 1): mass 0"},
        {"kind6.ith", HeaderFile(1, {kind6}), "record 0 (item id 1): kind above 5"},
    };
    std::vector<datakit::ArchiveFile> files = datakit::SampleItemFiles();
    for (const Case& c : cases)
        files.push_back({std::string("RUVEXFILES\\ITH\\") + c.name, c.bytes});
    // Dropping the last record leaves ids 0 to 254, each at the index equal to its id.
    full.pop_back();
    files.push_back({"RUVEXFILES\\ITH\\most.ith", datakit::ItemHeaderFileBytes(full)});
    ItemWorld world(files, false);
    ItemManager& items = world.Items();

    for (const Case& c : cases) {
        DebugCapture debug;
        EXPECT_FALSE(items.LoadHeaders(c.name)) << c.name;
        EXPECT_TRUE(debug.Mentions(std::string("Load Failed  RuvexFiles\\ITH\\") + c.name))
            << c.name;
        EXPECT_TRUE(debug.Mentions(c.detail)) << c.name;
        EXPECT_EQ(items.HeaderCount(), 0) << c.name;
    }
    // The same manager still loads a good file afterwards, so failed loads do not use up the
    // single load.
    EXPECT_FALSE(items.LoadHeaders("absent.ith"));
    ASSERT_TRUE(items.LoadHeaders("most.ith")) << "255 headers are the most there can be";
    EXPECT_EQ(items.HeaderCount(), 255);
    EXPECT_EQ(items.FindHeader(254), 254);
}

}  // namespace
}  // namespace bex::test
