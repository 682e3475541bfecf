#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/TextureSource.h"
#include "shell/files/XpkPath.h"
#include "shell/loop/GameRoot.h"
#include "support/ArenaMatch.h"
#include "support/DebugCapture.h"
#include "support/WatchedFiles.h"

namespace bex::test {
namespace {

struct TextureReference {
    std::string name;
    int references = 0;
};

// What one six-wrestler match on the sample asked for, from the boot to the front end.
struct ManifestRun {
    bool booted = false;
    bool initC = false;
    bool ended = false;
    std::vector<FileRequest> archived;
    std::vector<FileRequest> loose;
    // The pictures the third init chain opened, and their cache references after the boot.
    std::vector<TextureReference> initCTextures;
    std::vector<std::string> lines;
    std::vector<uint8_t> road;
};

// Long enough for the wrestlers to meet; every file of the match is open by then.
constexpr int kDecideAtTick = 60;

ManifestRun RunManifest() {
    ManifestRun run;
    DebugCapture debug;
    GameContext* game = nullptr;
    const auto state = [&game] { return game ? game->root.state : uint8_t{0}; };
    std::unique_ptr<WatchedFiles> files;
    std::vector<std::string> initCPictures;
    ArenaMatch::Options options;
    options.beforeStart = [&](NullPlatform& platform) {
        files = std::make_unique<WatchedFiles>(platform.files, state);
        platform.Services().files = files.get();
    };
    options.beforeBoot = [&](GameContext& g) {
        game = &g;
        g.app.archive.watchOpen = [&](const char* path, int archiveIndex, bool opened) {
            std::string name = archiveIndex >= 0 ? g.app.archive.Archive(archiveIndex).name : "";
            name += (name.empty() ? "" : "\\") + std::string(path);
            run.archived.push_back({name, opened, g.root.state});
            const bool inInitC = g.root.initA.Done() && g.root.initB.Done() && !g.root.initC.Done();
            if (inInitC && archiveIndex == kTextureArchive) initCPictures.push_back(path);
        };
    };
    {
        ArenaMatch match(options);
        run.booted = match.booted;
        run.initC = match.Game().root.initC.Done();
        for (const std::string& picture : initCPictures) {
            const TextureEntry* entry = match.Game().textures.FindTexture(GetFileStem(picture));
            run.initCTextures.push_back({picture, entry ? static_cast<int>(entry->refCount) : 0});
        }
        if (run.booted) {
            match.recording = false;
            match.SetUp();
            match.RunTicks(kDecideAtTick, 2000);
            match.ForceDecision();
            MatchRules& rules = match.Game().rules;
            // The end delay only waits for the announcer and a button; nothing is read in it.
            match.RunUntil([&] { return rules.decided != 0; }, 10);
            rules.postDecisionClock = 1200.0f;
            run.ended = match.RunUntilState(RootState::kMenu, 200);
            run.road = match.road;
        }
        match.Game().app.archive.watchOpen = nullptr;
        game = nullptr;
        match.headless.Platform().Services().files = &match.headless.Platform().files;
    }
    run.loose = files->requests;
    run.lines = debug.lines;
    return run;
}

// One run for all the checks: a sharded test program would run a shared suite set-up once
// per shard that gets one of its tests.
TEST(SampleManifest, TheBootSceneAndMatchFindEveryFileAndKeepTheArenaPictures) {
    const ManifestRun run = RunManifest();
    ASSERT_TRUE(run.booted);
    EXPECT_TRUE(run.initC);
    EXPECT_FALSE(run.initCTextures.empty());
    for (const TextureReference& texture : run.initCTextures)
        EXPECT_GE(texture.references, 1) << texture.name;

    EXPECT_TRUE(run.ended) << "the match reaches the front end again";
    for (const FileRequest& request : run.archived)
        EXPECT_TRUE(request.found) << request;
    for (const FileRequest& request : run.loose) {
        // Save files may not exist yet.
        if (request.path.find("SaveData") == std::string::npos) {
            EXPECT_TRUE(request.found) << request;
        }
    }
    for (const std::string& line : run.lines) {
        EXPECT_EQ(line.find("*** Error ***"), std::string::npos) << line;
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace bex::test
