/*
 * Loads wrestlers into the slots of a headless game and checks what the slot, its status, the game
 * heap and the motion cache hold afterwards. A test builds a request with FullRequest or
 * BareRequest and passes it to Load, which hands it to the game through the shared pendingRequest
 * pointer. The fixture's game is built on small archives from WrestlerFiles, so a load finds real
 * files. Heap tests take the used size before the request is built, because the request's own
 * blocks come from the same heap and must be gone at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FdaWriter.h"
#include "FmhWriter.h"
#include "FmoWriter.h"
#include "PictureWriter.h"
#include "engine/EngineTestSupport.h"
#include "match/MatchObjects.h"
#include "shell/memory/GameHeap.h"
#include "support/HeadlessGame.h"
#include "support/MatchWorld.h"

namespace bex::test {
namespace {

// The table written by WrestlerFiles names this motion as Test\Idle, without the leading folders
// and the extension, so the two texts have to be changed together.
constexpr char kDefaultMotion[] = "QUIBFILES\\Fmo\\Test\\Idle.fmo";

// A wrestler of one motion-header record, and the default-motion table when asked for.
std::vector<datakit::ArchiveFile> WrestlerFiles(bool defaultMotions) {
    // Of the three record tables just the first gets a record; the other two stay empty.
    std::array<std::vector<datakit::FmhRecord>, 3> tables;
    datakit::FmhRecord stand;
    stand.name = "B000";
    stand.motionFolder = "Test";
    stand.motionName = "Stand";
    tables[0] = {stand};
    std::vector<datakit::ArchiveFile> files = {
        {"QUIBFILES\\Fmh\\W.fmh", datakit::FmhBytes(tables)},
        {"QUIBFILES\\Fmo\\Test\\Stand.fmo", datakit::FmoBytes({60})},
    };
    // Without the table the Idle motion is left out as well, so a test can tell from the cache
    // whether the table was read.
    if (defaultMotions) {
        files.push_back({"QUIBFILES\\Fda\\CharData\\DefMotion.fda",
                         datakit::FdaBytes({{"STRING"}, {{"Test\\Idle"}}})});
        files.push_back({kDefaultMotion, datakit::FmoBytes({30})});
    }
    return files;
}

// A request for a CPU wrestler that hands over one of every heap block.
WrestlerLoadRequest FullRequest(uint8_t slot) {
    // The blocks change hands on Load: the tests expect them to be freed on a refusal and on an
    // unload, so a caller neither frees them nor loads the same request twice.
    WrestlerLoadRequest request;
    request.slot = slot;
    request.controller = 5;
    request.modelScale = 1.0f;
    request.start = {0.0f, 12.0f, 0.0f};
    // Slot 0 gets partner 1 and any other slot gets partner 0, so a wrestler is not its own
    // partner.
    request.partner = static_cast<int8_t>(slot == 0 ? 1 : 0);
    request.motionHeaderName = "W.fmh";
    request.themeName = HeapCopyText("Theme");
    request.bodyScales = static_cast<int8_t*>(MemAlloc(54));
    request.abilities = HeapNew<AbilityBlock>();
    request.runInTrigger = HeapNew<RunInTrigger>();
    // 255 in a place means no item, so these sets are valid blocks that put nothing in the
    // wrestler's hands.
    request.entranceItems = HeapNew<ItemSet>(ItemSet{{255, 255, 255, 255, 255}, 255});
    request.matchItems = HeapNew<ItemSet>(ItemSet{{255, 255, 255, 255, 255}, 255});
    request.extraBlock = MemAlloc(16);
    return request;
}

// A bare request: no heap blocks.
WrestlerLoadRequest BareRequest(uint8_t slot) {
    WrestlerLoadRequest request;
    request.slot = slot;
    request.controller = 5;
    request.modelScale = 1.0f;
    request.motionHeaderName = "W.fmh";
    return request;
}

// Works on the game that Ctx() returns, so one must exist. The pointer is cleared afterwards
// because callers often pass a temporary, which dies at the end of their statement.
void Load(const WrestlerLoadRequest& request) {
    WrestlerSlots& slots = Ctx().wrestlers;
    slots.pendingRequest = &request;
    slots.LoadWrestler();
    slots.pendingRequest = nullptr;
}

// A cached motion of the stem with a reference left.
bool MotionCached(ModelManager& models, const std::string& stem) {
    for (int i = 0; i < ModelManager::kMotionCacheSize; ++i) {
        const MotionEntry& entry = models.Motion(i);
        // The stem has neither folder nor extension: Test\Idle.fmo is looked up as "Idle". An
        // entry whose count fell to zero is passed over even if its name still matches.
        if (entry.referenceCount > 0 && entry.name == stem) return true;
    }
    return false;
}

class WrestlerLoading : public ::testing::Test {
protected:
    // Must stay the first member: slots refers into the game built here. The debug capture comes
    // last, so it starts after the game's set-up.
    EngineGame world{WrestlerFiles(true)};
    WrestlerSlots& slots = world.game->wrestlers;
    DebugCapture debug;
};

// Both wrestlers are left loaded: dropping the game frees them (LeakSanitizer checks).
TEST_F(WrestlerLoading, ALoadFillsTheSlotAndItsStatus) {
    WrestlerLoadRequest named = FullRequest(2);
    named.displayName = "Ace";
    Load(named);
    // The bare request is the counterpart: its slot shows the values a status gets when the
    // request gives no name, items or trigger.
    Load(BareRequest(3));

    EXPECT_EQ(slots.loadedCount, 2);
    const WrestlerSlot& slot = slots.slots[2];
    EXPECT_EQ(slot.id, 2);
    EXPECT_EQ(slot.controller, 5);
    EXPECT_EQ(slot.loaded, 1);
    EXPECT_EQ(slot.facingCos, 1.0f);
    EXPECT_EQ(slot.waitingOutside, 1) << "a run-in trigger holds the wrestler back";
    EXPECT_NE(slot.motionHeaders, nullptr);
    EXPECT_NE(slot.moveTable, nullptr);
    ASSERT_NE(slot.status, nullptr);
    const WrestlerStatus& status = *slot.status;
    EXPECT_STREQ(status.name, "Ace");
    EXPECT_EQ(status.Body, 10000.0f);
    EXPECT_EQ(status.Spirit, 10000.0f);
    EXPECT_EQ(status.Momentum, 10000.0f);
    EXPECT_EQ(status.Escape, 0.0f);
    for (uint8_t item : status.carriedItems)
        EXPECT_EQ(item, 255);
    // Pointers are compared, not contents: the status takes over the very blocks of the request.
    EXPECT_EQ(status.runInTrigger, named.runInTrigger);
    EXPECT_EQ(status.matchItems, named.matchItems);

    const WrestlerSlot& bare = slots.slots[3];
    ASSERT_NE(bare.status, nullptr);
    // A request without a display name yields the literal text NULL, not an empty name.
    EXPECT_STREQ(bare.status->name, "NULL");
    // No item set came with this request, so the 255s are the status's own default and not a copy.
    for (uint8_t item : bare.status->carriedItems)
        EXPECT_EQ(item, 255);
    EXPECT_EQ(bare.waitingOutside, 0);
}

TEST_F(WrestlerLoading, ThePartnerIsClampedToASlot) {
    // The valid range is 0 to 5: -3 and the lowest int8_t rise to 0, 9 falls to 5, and 4 passes
    // unchanged. The cases share slot 1, so each load also replaces the one before.
    const std::pair<int8_t, int8_t> cases[] = {{-3, 0}, {9, 5}, {-128, 0}, {4, 4}};
    for (const auto& [given, expected] : cases) {
        WrestlerLoadRequest request = BareRequest(1);
        request.partner = given;
        Load(request);
        EXPECT_EQ(slots.slots[1].partner, expected) << int{given};
    }
}

TEST_F(WrestlerLoading, AModelScaleThatIsNoSizeBecomesOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {
        {0.0f, 1.0f}, {-2.0f, 1.0f}, {nan, 1.0f}, {inf, 1.0f}, {1.5f, 1.5f}};
    for (const auto& [given, expected] : cases) {
        WrestlerLoadRequest request = BareRequest(0);
        request.modelScale = given;
        debug.lines.clear();
        Load(request);
        EXPECT_EQ(slots.slots[0].modelScale, expected) << given;
        // NaN differs from every number, so the comparison is true for it too: the four replaced
        // values must be reported, and 1.5 must not be.
        EXPECT_EQ(debug.Mentions("model scale"), expected != given) << given;
    }
}

TEST_F(WrestlerLoading, ARequestForNoSlotIsRefusedAndItsBlocksFreed) {
    struct Case {
        uint8_t slot;
        uint8_t controller;
    };
    // 6 is the first index past the slots and 255 the largest. The last case names a valid slot
    // but has controller 0, the value of an empty slot.
    for (const Case c : {Case{6, 5}, Case{255, 1}, Case{0, 0}}) {
        const uint32_t before = world.HeapUsed();
        WrestlerLoadRequest request = FullRequest(c.slot);
        request.controller = c.controller;
        debug.lines.clear();
        Load(request);
        EXPECT_EQ(world.HeapUsed(), before) << int{c.slot};
        EXPECT_EQ(slots.loadedCount, 0) << int{c.slot};
        EXPECT_TRUE(debug.Mentions("refused")) << int{c.slot};
    }
    // Slot 0 was a valid target in the last case, so it is the one that could have been left half
    // filled.
    EXPECT_FALSE(slots.slots[0].InUse());
}

TEST_F(WrestlerLoading, AnUnloadGivesBackEveryBlockAndTheCount) {
    const uint32_t before = world.HeapUsed();
    Load(FullRequest(4));
    ASSERT_EQ(slots.loadedCount, 1);
    // Shows that the load did take heap; otherwise the equal sizes after the unload would prove
    // nothing.
    ASSERT_GT(world.HeapUsed(), before);

    slots.UnloadWrestler(4);
    EXPECT_EQ(world.HeapUsed(), before);
    EXPECT_EQ(slots.loadedCount, 0);
    EXPECT_FALSE(slots.slots[4].InUse());
    EXPECT_EQ(slots.slots[4].status, nullptr);

    // An empty slot, or none at all, changes nothing.
    for (int index : {4, 0, -1, 6})
        slots.UnloadWrestler(index);
    EXPECT_EQ(world.HeapUsed(), before);
    EXPECT_EQ(slots.loadedCount, 0);
}

TEST_F(WrestlerLoading, LoadingASlotInUseUnloadsItFirst) {
    const uint32_t before = world.HeapUsed();
    Load(FullRequest(0));
    WrestlerLoadRequest again = FullRequest(0);
    again.displayName = "Again";
    Load(again);
    // One, not two: the unload of the first wrestler has to lower the count before the second
    // raises it.
    EXPECT_EQ(slots.loadedCount, 1);
    EXPECT_STREQ(slots.slots[0].status->name, "Again");

    slots.UnloadAll();
    // Blocks of the first request that were merely overwritten by the second load would still show
    // up here.
    EXPECT_EQ(world.HeapUsed(), before);
    EXPECT_EQ(slots.loadedCount, 0);
}

TEST_F(WrestlerLoading, AMatchResetUnloadsEverySlotAndTheSceneState) {
    const uint32_t before = world.HeapUsed();
    // The first and the last slot are used, so a reset that stops short at either end is noticed.
    Load(FullRequest(0));
    Load(FullRequest(5));
    slots.runIn.pending = 1;
    slots.interScene.active = 1;

    world.game->ResetMatchState();
    EXPECT_EQ(slots.loadedCount, 0);
    EXPECT_EQ(world.HeapUsed(), before);
    EXPECT_EQ(slots.runIn.pending, 0);
    EXPECT_EQ(slots.interScene.active, 0);
    EXPECT_EQ(slots.runIn.queue[0], 255);
}

TEST_F(WrestlerLoading, DefaultMotionsStayCachedAfterTheWrestlerGoes) {
    Load(BareRequest(0));
    EXPECT_TRUE(slots.sharedFiles.DefaultMotionsLoaded());
    slots.UnloadAll();
    EXPECT_TRUE(MotionCached(world.game->models, "Idle"));
    // Stand belongs to the wrestler's own motion headers and loses its last reference with the
    // wrestler, while Idle from the default table keeps one.
    EXPECT_FALSE(MotionCached(world.game->models, "Stand"));
}

TEST(WrestlerDefaultMotions, AMissingTableLoadsNothingAndIsTriedAgain) {
    EngineGame world(WrestlerFiles(false));
    DebugCapture debug;
    WrestlerSlots& slots = world.game->wrestlers;
    Load(BareRequest(0));
    EXPECT_FALSE(slots.sharedFiles.DefaultMotionsLoaded());
    EXPECT_FALSE(MotionCached(world.game->models, "Idle"));
    slots.UnloadAll();

    // The table turns up: the next load reads it.
    datakit::WriteArchiveSet(world.folder.Path(), ArchivesHolding(WrestlerFiles(true)));
    // The archives on disk were replaced, so the game has to open them again before a load can see
    // the table.
    ASSERT_TRUE(InitArchive(*world.game));

    // The failed attempt left DefaultMotionsLoaded false, and that is what lets this load try
    // again.
    Load(BareRequest(0));
    EXPECT_TRUE(slots.sharedFiles.DefaultMotionsLoaded());
    EXPECT_TRUE(MotionCached(world.game->models, "Idle"));
}

// The shut-down frees every cached texture; a wrestler still loaded when the game goes must
// not release its textures a second time.
TEST(WrestlerTeardown, AWrestlerLeftLoadedAfterTheShutDownIsFreedWithoutItsTextures) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    set[datakit::kTextureArchiveIndex].files = {
        {"Character\\c999\\blood.bmp",
         datakit::BmpBytes(datakit::CheckerPicture(4, 4, 1, 0xFF800000u, 0xFF800000u), 32)}};
    datakit::WriteArchiveSet(headless.Install().Path(), set);
    ASSERT_TRUE(InitArchive(game));
    ASSERT_TRUE(game.textures.Init());
    DebugCapture debug;

    Load(BareRequest(0));
    ASSERT_NE(game.wrestlers.sharedFiles.BloodTexture(), nullptr);
    // Names the texture without its extension and puts it in the slot by hand, so the slot holds a
    // pointer to a cached texture.
    game.wrestlers.slots[0].faceTextures[0] =
        game.textures.LoadTexture("Character\\c999\\blood", 0);
    ASSERT_NE(game.wrestlers.slots[0].faceTextures[0], nullptr);
    // No expectation follows: the check is the destruction of the game at the end of the scope,
    // while slot 0 still holds its texture pointer.
    game.textures.ReleaseAll();
}

// The kit's wrestler loads every file it names without a loader complaining.
TEST(GeneratedWrestler, LoadsWithoutALoaderError) {
    MatchWorld world;
    DebugCapture debug;
    WrestlerLoadRequest request = world.Request(0);
    request.scriptName = "MoveHome.fpu";
    world.Load(request);
    // The capture was set up after the world, so these lines come from the load and not from
    // building the world.
    for (const std::string& line : debug.lines) {
        EXPECT_EQ(line.find("*** Error ***"), std::string::npos) << line;
        EXPECT_EQ(line.find("Error: LoadFCH"), std::string::npos) << line;
    }
    const WrestlerSlot& slot = world.Game().wrestlers.slots[0];
    EXPECT_NE(slot.skeleton, nullptr);
    EXPECT_NE(slot.spheres, nullptr);
    EXPECT_NE(slot.motionHeaders, nullptr);
    EXPECT_NE(slot.moveTable, nullptr);
    EXPECT_NE(slot.script, nullptr);
    EXPECT_STREQ(slot.status->name, "A");
}

}  // namespace
}  // namespace bex::test
