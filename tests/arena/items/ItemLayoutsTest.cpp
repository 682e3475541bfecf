/*
 * Covers the way from placement files to item instances. A layout file lists box placements and
 * then fixed items; each box placement names a box file, which holds a model name and weighted
 * contents. The tests build these files as bytes, add them to the sample archive before the
 * ItemWorld is made, load them through the ItemManager and then walk its list, which runs newest
 * first. Results depend on three pieces of shared state: the game's random numbers, its rule word
 * and its stored unlock bits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "ItemModels.h"
#include "ItemWorld.h"
#include "arena/items/ItemPlacementFiles.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using datakit::BoxBytes;
using datakit::ItemLayout;
using datakit::LayoutBytes;

const std::string kLayouts = "RUVEXFILES\\Layout\\";
const std::string kBoxes = "RUVEXFILES\\BSH\\";

// The list is taken by value, so the caller's files stay unchanged and the extended copy is
// returned.
std::vector<datakit::ArchiveFile> With(std::vector<datakit::ArchiveFile> files,
                                       const std::string& path, std::vector<uint8_t> bytes) {
    files.push_back({path, std::move(bytes)});
    return files;
}

// Steps the game's random numbers until the next draw's value % 32767 is (or is not) zero.
void NextRollIsZero(GameRandom& random, bool zero) {
    for (;;) {
        // Drawing from a copy leaves the real generator in place, so on return the matching value
        // is still the next one to be drawn.
        GameRandom peek = random;
        if ((peek.Next() % 32767 == 0) == zero) return;
        random.Next();
    }
}

// The first four bytes are skipped whatever they hold, and reading stops at the first non-digit,
// so "abcd147x9" gives 147. No digits give 0. A value above the int32_t range gives -1, but
// leading zeros do not count towards overflow.
TEST(ItemLayouts, IdTextIsTheDigitsFromByteFour) {
    struct Case {
        const char* text;
        int32_t id;
    };
    for (const Case& c : {Case{"    20", 20}, Case{"abcd147x9", 147}, Case{"20  ", 0},
                          Case{"    ", 0}, Case{"    2147483647", 2147483647},
                          Case{"    2147483648", -1}, Case{"    000000000057", 57}}) {
        const std::string text = c.text;
        // The bytes carry no terminating zero, so the parser has to stop at the vector's size.
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(ItemIdText(bytes), c.id) << '"' << c.text << '"';
    }
}

TEST(ItemLayouts, FixedItemsStandOnTheFloorAndAreAlwaysShown) {
    ItemLayout layout;
    // Each item is id, x, y, z, angle in degrees and a trailing byte. The chair's height of 99 is
    // dropped for the floor's 0, and its 90 degrees become about 1.5708 radians.
    layout.items = {{20, 5, 99, 7, 90, 1}, {77, 1, 0, 1, 0, 0}, {32, -3, 0, 4, 0, 0}};
    ItemWorld world(With(datakit::SampleItemFiles(), kLayouts + "fixed.bsh", LayoutBytes(layout)));
    ItemManager& items = world.Items();
    // False asks for a hidden layout; fixed items are shown regardless.
    ASSERT_TRUE(items.LoadLayout("fixed.bsh", false));

    const std::vector<ItemInstance*> list = world.List();
    ASSERT_EQ(list.size(), 2u) << "no header has id 77";
    // The list is newest first, so the bin, placed last, comes before the chair.
    const ItemInstance& bin = *list[0];
    const ItemInstance& chair = *list[1];
    EXPECT_EQ(chair.header->id, 20);
    EXPECT_EQ(chair.state, ItemInstance::kFlying) << "a trailing byte 1 starts it falling";
    EXPECT_EQ(chair.position, (Vec3{5, 0, 7}));
    EXPECT_FLOAT_EQ(chair.angle, 1.5707960f);
    EXPECT_TRUE(chair.visible);
    EXPECT_EQ(chair.velocity, Vec3{});
    EXPECT_EQ(bin.header->id, 32);
    EXPECT_EQ(bin.state, ItemInstance::kFree);
    EXPECT_TRUE(bin.visible);
    EXPECT_EQ(items.InstanceCount(), 2);
}

TEST(ItemLayouts, TheDefaultLayoutPlacesTheChairAndTheBoxAndReadsTheMasksBack) {
    ItemWorld world;
    ItemManager& items = world.Items();
    std::array<uint8_t, ItemManager::kMaskBytes> stored{};
    // This is stored after the world has loaded its headers. Finding exactly this one bit in the
    // manager later shows that loading the layout replaces the masks with the record's instead of
    // merging the two.
    stored[1] = 0x80;
    world.Game().settings.SetUnlockBits(stored);
    ASSERT_TRUE(items.LoadDefaultLayoutFile());
    EXPECT_EQ(items.Masks(), stored);

    const std::vector<ItemInstance*> list = world.List();
    ASSERT_EQ(list.size(), 2u);
    // The chair heads the list because a layout's boxes are placed before its fixed items.
    EXPECT_EQ(list[0]->header->id, 20);
    EXPECT_EQ(list[0]->position, (Vec3{40, 0, 40}));
    const ItemInstance& box = *list[1];
    EXPECT_EQ(box.header->id, 254);
    EXPECT_EQ(box.header->kind, ItemKind::kBox);
    EXPECT_EQ(box.header->ModelName(0), "box.fml");
    EXPECT_EQ(box.debris[0].id, 20) << "the box holds its chosen content";
    EXPECT_EQ(box.debris[1].id, ItemDebrisEntry::kNone);
    EXPECT_EQ(box.position, (Vec3{0, 0, 60}));
    EXPECT_EQ(box.state, ItemInstance::kFree);
    EXPECT_TRUE(box.visible);
    EXPECT_TRUE(box.uncounted);
    EXPECT_EQ(box.shadowFrame, nullptr) << "boxes draw no shadow";
    EXPECT_TRUE(box.parts[0].hasMorphFrame);
    EXPECT_EQ(items.InstanceCount(), 1) << "boxes are not counted";
}

// The first entry whose running weight sum reaches the roll is chosen. With weights 0, 0, 5 a zero
// roll is reached at once by id 20, while any other roll needs the 5 of id 32. If all weights are
// 0, the first entry wins even on a nonzero draw. A chosen id without a header leaves the content
// at 0, but the box is still placed.
TEST(ItemLayouts, BoxContentsAreAWeightedChoice) {
    std::vector<datakit::ArchiveFile> files = datakit::SampleItemFiles();
    const auto box = [&](const char* name, std::vector<datakit::BoxContent> contents) {
        files.push_back({kBoxes + name, BoxBytes({"box.fml", "", std::move(contents)})});
    };
    box("weights.bsh", {{20, 0}, {57, 0}, {32, 5}});
    box("nothing.bsh", {{20, 0}, {32, 0}});
    box("empty.bsh", {});
    box("unknown.bsh", {{99, 1}});
    // Negative weights: the running sum never reaches the roll.
    box("negative.bsh", {{20, -3}, {32, 1}});
    ItemWorld world(files);
    ItemManager& items = world.Items();
    // This must be a reference: stepping a copy would not change what the manager draws.
    GameRandom& random = world.Game().random;

    struct Case {
        const char* file;
        bool zeroRoll;
        int32_t content;
    };
    for (const Case& c : {Case{"weights.bsh", true, 20}, Case{"weights.bsh", false, 32},
                          Case{"nothing.bsh", false, 20}, Case{"unknown.bsh", false, 0},
                          Case{"negative.bsh", false, 32}}) {
        // Set the generator right before the load, since any draw in between would use up the
        // prepared value.
        NextRollIsZero(random, c.zeroRoll);
        ASSERT_TRUE(items.LoadBoxPlacement(c.file, {1, 2, 3}, 0.5f, false)) << c.file;
        const ItemInstance& placed = *items.Head();
        EXPECT_EQ(placed.debris[0].id, c.content) << c.file << " zero roll " << c.zeroRoll;
        EXPECT_EQ(placed.position, (Vec3{1, 2, 3})) << "boxes keep their height";
        EXPECT_FLOAT_EQ(placed.angle, 0.5f) << "in radians as given";
        EXPECT_FALSE(placed.visible);
    }
    EXPECT_NE(items.HeaderSlot(items.FindHeader(20))->models[0], nullptr)
        << "the content's model is preloaded";

    const size_t placed = world.List().size();
    // A box file with no contents loads successfully but adds no instance, so the list keeps its
    // length.
    EXPECT_TRUE(items.LoadBoxPlacement("empty.bsh", {}, 0, true)) << "an empty box is no fault";
    EXPECT_EQ(world.List().size(), placed);
    EXPECT_EQ(items.InstanceCount(), 0);
}

// With no headers at all the box is not placed, unlike a box whose content alone is unknown. The
// load still reports success.
TEST(ItemLayouts, BoxesWithoutAnyHeaderPlaceNothing) {
    ItemWorld world(ItemFilesWithHeaders({}));
    EXPECT_TRUE(world.Items().LoadDefaultLayoutFile());
    EXPECT_EQ(world.Items().Head(), nullptr);
}

TEST(ItemLayouts, EachBoxModelHasItsOwnSlotAndBoxesNeverMoveTheCount) {
    std::vector<datakit::ArchiveFile> files = datakit::SampleItemFiles();
    files.push_back({"QUIBFILES\\Fml\\Ruvex\\Item\\Model\\crate_sixteen.fm",
                     datakit::FmlBytes(datakit::CrateModel())});
    files.push_back({kBoxes + "other.bsh", BoxBytes({"bin.fml", "", {{32, 1}}})});
    // A box model name that fills its 16 bytes without a terminator.
    std::vector<uint8_t> longName = BoxBytes({"x", "", {{32, 1}}});
    // The name is exactly 16 characters, so the bytes after it belong to the next field and the
    // reader must stop at the field's width.
    std::memcpy(longName.data(), "crate_sixteen.fm", 16);
    files.push_back({kBoxes + "long.bsh", longName});
    ItemWorld world(files);
    ItemManager& items = world.Items();

    // One counted item gives the count a baseline of 1, so that a box wrongly raising or lowering
    // it would show.
    ItemInstance* chair = items.Spawn(20, 0, {}, {}, 0.0f, true);
    ASSERT_TRUE(items.LoadBoxPlacement("box0.bsh", {}, 0, true));
    ItemInstance* first = items.Head();
    ASSERT_TRUE(items.LoadBoxPlacement("other.bsh", {}, 0, true));
    ItemInstance* other = items.Head();
    ASSERT_TRUE(items.LoadBoxPlacement("box0.bsh", {}, 0, true));
    ItemInstance* again = items.Head();
    ASSERT_TRUE(items.LoadBoxPlacement("long.bsh", {}, 0, true));
    ItemInstance* longBox = items.Head();

    // Slots go by model: two boxes from box0.bsh share one, while other.bsh with its bin.fml gets
    // another. The content belongs to the instance, so sharing a slot does not mix contents.
    EXPECT_EQ(first->slot, again->slot);
    EXPECT_NE(first->slot, other->slot);
    EXPECT_EQ(other->header->ModelName(0), "bin.fml");
    EXPECT_EQ(other->parts[0].model, other->slot->models[0]);
    EXPECT_NE(other->parts[0].model, first->parts[0].model) << "each box shows its own model";
    EXPECT_EQ(other->debris[0].id, 32);
    EXPECT_EQ(first->debris[0].id, 20) << "a later box does not change an earlier one's content";
    EXPECT_EQ(longBox->header->ModelName(0), "crate_sixteen.fm");
    EXPECT_NE(longBox->parts[0].model, nullptr);

    EXPECT_EQ(items.InstanceCount(), 1);
    for (ItemInstance* box : {first, other, again, longBox})
        EXPECT_TRUE(items.RemoveItem(box));
    EXPECT_EQ(items.InstanceCount(), 1) << "removing boxes never lowers the count";
    EXPECT_TRUE(items.RemoveItem(chair));
    EXPECT_EQ(items.InstanceCount(), 0);
}

// Boxes are placed in file order. The first stands at z 1, the second has no file, and so neither
// the third box nor the chair is reached.
TEST(ItemLayouts, AMissingBoxFileStopsTheLayoutKeepingWhatWasPlaced) {
    ItemLayout layout;
    layout.boxes = {{"box0.bsh", 0, 0, 1, 0}, {"absent.bsh", 0, 0, 2, 0}, {"box0.bsh", 0, 0, 3, 0}};
    layout.items = {{20, 1, 0, 1, 0, 0}};
    ItemWorld world(With(datakit::SampleItemFiles(), kLayouts + "stops.bsh", LayoutBytes(layout)));
    DebugCapture debug;
    EXPECT_FALSE(world.Items().LoadLayout("stops.bsh", true));
    EXPECT_TRUE(debug.Mentions("Load Failed  RuvexFiles\\BSH\\absent.bsh"));
    const std::vector<ItemInstance*> list = world.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->position.z, 1.0f);
    EXPECT_FALSE(world.Items().LoadLayout("absent.bsh", true));
}

// Writes four bytes at the given offset of a copy. The caller must keep at + 4 within the size;
// memcpy is used because the offset need not be aligned.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, int32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}

// Meant for shortening: a size above the current one would append zero bytes instead.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(ItemLayouts, CountsThatDoNotFitTheFileRefuseIt) {
    ItemLayout layout;
    layout.boxes = {{"box0.bsh", 0, 0, 1, 0}};
    layout.items = {{20, 1, 0, 1, 0, 0}, {32, 2, 0, 2, 0, 0}};
    const std::vector<uint8_t> good = LayoutBytes(layout);
    // The fixed item count follows the four-byte box count and one 32-byte box placement, so it
    // starts at byte 36. This holds only while the layout has exactly one box.
    const size_t m = 4 + 32;
    const std::vector<uint8_t> box = BoxBytes({"box.fml", "", {{20, 1}, {32, 1}}});
    struct Case {
        std::string path;
        std::vector<uint8_t> bytes;
        const char* detail;
    };
    // Counts are tried negative, larger than the data behind them, and correct but with the data
    // cut short. The content count of a box file starts at byte 33, so cutting at 35 leaves just
    // two of its four bytes. For 0x7FFFFFFF a size computed in 32 bits would overflow, which the
    // check has to withstand.
    const std::vector<Case> cases = {
        {kLayouts + "b_negative.bsh", Patched(good, 0, -1), "box placement count -1"},
        {kLayouts + "b_beyond.bsh", Patched(good, 0, 4), "box placement count 4"},
        {kLayouts + "b_huge.bsh", Patched(good, 0, 0x7FFFFFFF), "box placement count"},
        {kLayouts + "m_negative.bsh", Patched(good, m, -2), "fixed item count -2"},
        {kLayouts + "m_beyond.bsh", Patched(good, m, 3), "fixed item count 3"},
        {kLayouts + "m_cut.bsh", Cut(good, good.size() - 1), "fixed item count 2"},
        {kLayouts + "no_m.bsh", Cut(good, m), "ends before the fixed item count"},
        {kLayouts + "tiny.bsh", {1, 0}, "ends before the box placement count"},
        {kBoxes + "k_negative.bsh", Patched(box, 33, -1), "content count -1"},
        {kBoxes + "k_beyond.bsh", Patched(box, 33, 3), "content count 3"},
        {kBoxes + "k_cut.bsh", Cut(box, box.size() - 2), "content count 2"},
        {kBoxes + "no_k.bsh", Cut(box, 35), "ends before the content count"},
    };
    std::vector<datakit::ArchiveFile> files = datakit::SampleItemFiles();
    for (const Case& c : cases)
        files.push_back({c.path, c.bytes});
    ItemWorld world(files);
    ItemManager& items = world.Items();

    for (const Case& c : cases) {
        DebugCapture debug;
        // The directory in the path decides which loader is used. Both loaders take the bare file
        // name and add the directory themselves.
        const bool isLayout = c.path.starts_with(kLayouts);
        const std::string name = c.path.substr((isLayout ? kLayouts : kBoxes).size());
        const bool loaded = isLayout ? items.LoadLayout(name.c_str(), true)
                                     : items.LoadBoxPlacement(name.c_str(), {}, 0, true);
        EXPECT_FALSE(loaded) << c.path;
        EXPECT_TRUE(debug.Mentions(
            "Load Failed  " + std::string(isLayout ? "RuvexFiles\\Layout\\" : "RuvexFiles\\BSH\\") +
            name))
            << c.path;
        EXPECT_TRUE(debug.Mentions(c.detail)) << c.path;
        // The layouts with a bad fixed item count still begin with a good box. Nothing is placed
        // even so, which means both counts are checked before the first placement. A missing box
        // file, in contrast, is noticed only while placing.
        EXPECT_EQ(items.Head(), nullptr) << c.path << ": a refused file places nothing";
    }
}

TEST(ItemLayouts, ALayoutNameFillingSixteenBytesIsReadWhole) {
    ItemLayout layout;
    layout.boxes = {{"x", 0, 0, 0, 0}};
    std::vector<uint8_t> bytes = LayoutBytes(layout);
    // Byte 4, just after the box count, is where the first box name starts. The 16 characters fill
    // its field without a terminator.
    std::memcpy(bytes.data() + 4, "sixteen_char.bsh", 16);
    std::vector<datakit::ArchiveFile> files =
        With(datakit::SampleItemFiles(), kLayouts + "long.bsh", bytes);
    // Content 32 differs from the 20 in box0.bsh, so it shows that this very file was opened.
    files.push_back({kBoxes + "sixteen_char.bsh", BoxBytes({"box.fml", "", {{32, 1}}})});
    ItemWorld world(files);
    ASSERT_TRUE(world.Items().LoadLayout("long.bsh", true));
    ASSERT_NE(world.Items().Head(), nullptr);
    EXPECT_EQ(world.Items().Head()->debris[0].id, 32);
}

TEST(ItemLayouts, RandomLayoutsAreHiddenAndNamedByTheRules) {
    std::vector<datakit::ArchiveFile> files = datakit::SampleItemFiles();
    ItemLayout withBox;
    withBox.boxes = {{"box0.bsh", 0, 0, 0, 0}};
    withBox.items = {{32, 0, 0, 0, 0, 0}};
    // Every normal layout gets the same box and bin, so the result does not depend on which ones
    // the random numbers pick.
    for (auto& file : files) {
        if (file.path.starts_with(kLayouts + "layoutN")) file.bytes = LayoutBytes(withBox);
    }
    // Without the falls-anywhere layouts, so that their refusal shows.
    std::erase_if(files, [](const datakit::ArchiveFile& file) {
        return file.path.starts_with(kLayouts + "layoutH");
    });
    ItemWorld world(files);
    ItemManager& items = world.Items();
    uint32_t& rules = world.Game().rules.ruleWord;

    const std::regex normal("layoutN[A-D]0[0-3]\\.bsh");
    const std::regex hard("layoutH[A-D]0[0-3]\\.bsh");
    // The order matters: the last pass leaves the falls-anywhere rule set, and the load after the
    // loop relies on that.
    for (bool fallsAnywhere : {false, true}) {
        rules = fallsAnywhere ? (rules | RuleFlag::kFallsAnywhere)
                              : (rules & ~RuleFlag::kFallsAnywhere);
        const std::vector<std::string> names = items.RandomLayoutNames();
        ASSERT_EQ(names.size(), 4u);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(std::regex_match(names[i], fallsAnywhere ? hard : normal)) << names[i];
            // "layoutN" is seven characters long, so index 7 holds the group letter. The four
            // names must run from A to D in order, for example C at i = 2.
            EXPECT_EQ(names[i][7], static_cast<char>('A' + i)) << names[i];
        }
    }

    EXPECT_FALSE(items.LoadRandomLayoutFiles()) << "there are no layoutH files";
    EXPECT_EQ(items.Head(), nullptr);
    rules &= ~RuleFlag::kFallsAnywhere;
    EXPECT_TRUE(items.LoadRandomLayoutFiles());
    const std::vector<ItemInstance*> list = world.List();
    // Four layouts with two items each make 8.
    ASSERT_EQ(list.size(), 8u) << "a box and a bin from each of the four";
    size_t hidden = 0;
    for (const ItemInstance* item : list)
        hidden += item->visible ? 0 : 1;
    EXPECT_EQ(hidden, 4u) << "the boxes wait hidden; fixed items are always shown";
    items.ShowAll();
    for (const ItemInstance* item : world.List())
        EXPECT_TRUE(item->visible);
}

}  // namespace
}  // namespace bex::test
