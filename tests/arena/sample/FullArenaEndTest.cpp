#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "shell/loop/GameRoot.h"
#include "support/ArenaMatch.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Long enough after the bell for the wrestlers to have met and traded blows.
constexpr int kFullArenaEndFightTicks = 300;

// What the game holds that a match takes and must give back.
struct Held {
    // Cached textures by stem, with their reference counts.
    std::map<std::string, uint32_t> textures;
    int deviceTextures = 0;
    int vertexBuffers = 0;
    int indexBuffers = 0;
    int openFiles = 0;
    int lightNodes = 0;
    uint32_t heapBytes = 0;
};

Held HeldBy(ArenaMatch& match) {
    GameContext& game = match.Game();
    Held held;
    game.app.textures.ForEach([&held](HandleNode& node) {
        const auto* entry = reinterpret_cast<const TextureEntry*>(node.value);
        held.textures[node.Name() ? node.Name() : "?"] = entry ? entry->refCount : 0;
    });
    const RecordingDevice& device = *match.Recorder();
    held.deviceTextures = device.LiveTextures();
    held.vertexBuffers = device.LiveVertexBuffers();
    held.indexBuffers = device.LiveIndexBuffers();
    held.openFiles = game.app.archive.OpenFileCount();
    held.lightNodes = game.lights.Count();
    held.heapBytes = game.app.pool.UsedBytes();
    return held;
}

// "stem: 1 -> 2" for every texture whose reference count differs; 0 stands for not cached.
std::vector<std::string> TextureChanges(const Held& before, const Held& after) {
    std::map<std::string, std::pair<uint32_t, uint32_t>> counts;
    for (const auto& [stem, refs] : before.textures)
        counts[stem].first = refs;
    for (const auto& [stem, refs] : after.textures)
        counts[stem].second = refs;
    std::vector<std::string> changes;
    for (const auto& [stem, refs] : counts) {
        if (refs.first != refs.second) {
            changes.push_back(stem + ": " + std::to_string(refs.first) + " -> " +
                              std::to_string(refs.second));
        }
    }
    return changes;
}

int SignsLoaded(GameContext& game) {
    return static_cast<int>(
        std::count_if(game.audience.signPictures.begin(), game.audience.signPictures.end(),
                      [](const TextureEntry* sign) { return sign != nullptr; }));
}

// The whole live list: the box does not count towards the manager's own instance count.
int LiveItems(GameContext& game) {
    int n = 0;
    for (const ItemInstance* item = game.items.Head(); item; item = item->next)
        ++n;
    return n;
}

int WrestlersInUse(GameContext& game) {
    return static_cast<int>(std::count_if(game.wrestlers.slots.begin(), game.wrestlers.slots.end(),
                                          [](const WrestlerSlot& slot) { return slot.InUse(); }));
}

// One six-wrestler match in the full arena, from the front end back to it through a decision
// forced a few hundred ticks after the bell. One test: every shard that ran a part of it would
// play the whole match again.
TEST(FullArenaEnd, TheForcedDecisionLeadsBackToTheFrontEndAndTheMatchGivesBackWhatItTook) {
    ArenaMatch match;
    ASSERT_TRUE(match.booted);
    GameContext& game = match.Game();
    match.Recorder()->recording = false;
    match.recording = false;
    // The baseline is the front end's before SetUp, which already loads the wrestlers that the
    // end has to release with the rest. The effect model (loaded at the first effect step) and
    // the blood and item-mark pictures (at the first wrestler's load) are kept for the whole
    // run, so they are loaded before the baseline rather than counted as the match's.
    game.arenaEffects.LoadModel();
    game.wrestlers.sharedFiles.LoadBloodTextures();
    const Held before = HeldBy(match);
    DebugCapture debug;
    match.SetUp();
    ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 1000));
    ASSERT_TRUE(match.RunTicks(kFullArenaEndFightTicks));

    // What the match holds, so that the counts at the end have something to give back.
    const Held during = HeldBy(match);
    EXPECT_EQ(SignsLoaded(game), static_cast<int>(game.audience.signPictures.size()));
    EXPECT_GE(LiveItems(game), 2);  // the chair and the box
    EXPECT_GT(during.textures.size(), before.textures.size());
    EXPECT_GT(during.heapBytes, before.heapBytes);

    ASSERT_TRUE(match.EndMatch());
    EXPECT_EQ(game.rules.resultKind, ResultKind::kTimeUp);
    // Outside a mode the front end chooses no result scene, so 192 never comes.
    const auto bell = std::find(match.road.begin(), match.road.end(), RootState::kPlayHall);
    EXPECT_EQ(std::vector<uint8_t>(bell, match.road.end()),
              (std::vector<uint8_t>{RootState::kPlayHall, RootState::kKillHall,
                                    RootState::kInitResult, RootState::kResult, RootState::kMenu}));
    EXPECT_EQ(debug.Complaints(), std::vector<std::string>{});
    // The Result state left the letters up; the front end's rebuild releases them.
    game.models.SetProgressCallback(nullptr, nullptr);
    game.loadingScreen.Release();

    EXPECT_EQ(LiveItems(game), 0);
    EXPECT_EQ(game.items.InstanceCount(), 0);
    EXPECT_EQ(SignsLoaded(game), 0);
    EXPECT_EQ(game.arenaEffects.head, nullptr);
    EXPECT_EQ(WrestlersInUse(game), 0);

    const Held after = HeldBy(match);
    // The spots that the scene's lighting set up stay until the next scene's lighting sets its
    // own (their set-up releases the old ones first): their picture is held once more.
    const bool spotsKept = game.spotLights.spotPicture != nullptr;
    const std::vector<std::string> kept =
        spotsKept ? std::vector<std::string>{"Spot: 0 -> 1"} : std::vector<std::string>{};
    EXPECT_EQ(TextureChanges(before, after), kept);
    EXPECT_EQ(after.deviceTextures, before.deviceTextures + (spotsKept ? 1 : 0));
    EXPECT_EQ(after.vertexBuffers, before.vertexBuffers);
    EXPECT_EQ(after.indexBuffers, before.indexBuffers);
    EXPECT_EQ(after.openFiles, before.openFiles);
    EXPECT_EQ(after.lightNodes, before.lightNodes);
    EXPECT_EQ(after.heapBytes, before.heapBytes);
}

}  // namespace
}  // namespace bex::test
