#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/ModelData.h"
#include "frontend/FrontendObjects.h"
#include "frontend/lists/CommonModels.h"
#include "frontend/menu/StandInScreen.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/screens/MainMenuScreen.h"
#include "support/DebugCapture.h"
#include "support/FrontEndWorld.h"

namespace bex {
namespace {

using Request = SoundManager::Request;
using Kind = SoundManager::Request::Kind;

// A screen that writes its index into a shared log when it is destroyed, negated when it was
// destroyed without its Release.
class TrackedScreen : public StandInScreen {
public:
    TrackedScreen(uint8_t index, std::vector<int>& log) : StandInScreen(index), log_(log) {}
    ~TrackedScreen() override { log_.push_back(released_ ? index : -1 - index); }
    void Release() override { released_ = true; }

private:
    std::vector<int>& log_;
    bool released_ = false;
};

struct Cycle {
    const char* name;
    void (GameMenu::*release)();
    void (GameMenu::*rebuild)();
    // The screens the match keeps, and those freed in the release's order.
    std::vector<int> kept;
    std::vector<int> freed;
};

const Cycle kCycles[] = {
    {"exhibition",
     &GameMenu::ReleaseForExhibitionMatch,
     &GameMenu::RebuildAfterExhibition,
     {1, 7},
     {0, 6, 3, 4, 5, 2, 8}},
    {"tournament",
     &GameMenu::ReleaseForTournamentMatch,
     &GameMenu::RebuildAfterTournament,
     {3},
     {0, 1, 7, 4, 5, 6, 2, 8}},
    {"title match",
     &GameMenu::ReleaseForTitleMatch,
     &GameMenu::RebuildAfterTitleMatch,
     {2},
     {0, 1, 7, 3, 4, 5, 6, 8}},
    {"demo",
     &GameMenu::ReleaseForDemoMatch,
     &GameMenu::RebuildAfterDemo,
     {0},
     {1, 7, 3, 4, 5, 6, 2, 8}},
};

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

class GameMenuRebuildTest : public testing::Test {
protected:
    GameMenu& Menu() { return world->Menu(); }
    // One game at a time: the old one goes first.
    void FreshWorld() {
        world.reset();
        world = std::make_unique<test::FrontEndWorld>();
    }
    // Every screen replaced by a tracked one (the real ones released first).
    void TrackScreens() {
        for (int index = 0; index < GameMenu::kScreenCount; ++index) {
            std::unique_ptr<MenuScreen>& screen = Menu().screens[static_cast<size_t>(index)];
            if (screen) screen->Release();
            screen = std::make_unique<TrackedScreen>(static_cast<uint8_t>(index), log);
        }
    }
    bool IsTracked(int index) { return dynamic_cast<TrackedScreen*>(Menu().Screen(index)); }
    bool SharedObjectsExist() {
        GameMenu& menu = Menu();
        return menu.messageText && menu.backgroundCamera && menu.lights && menu.textRenderer &&
               menu.faceBatch && menu.videoWall;
    }
    bool ListModelsLoaded() {
        return world->Game().lists.CommonModel(FrontEndLists::kPlateModel) != nullptr;
    }

    // Before the world: its tracked screens write into it as the world goes.
    std::vector<int> log;
    std::unique_ptr<test::FrontEndWorld> world = std::make_unique<test::FrontEndWorld>();
};

TEST_F(GameMenuRebuildTest, EachReleaseKeepsItsModeAndEachRebuildMakesTheRestNew) {
    for (const Cycle& cycle : kCycles) {
        SCOPED_TRACE(cycle.name);
        FreshWorld();
        log.clear();
        TrackScreens();
        ASSERT_TRUE(ListModelsLoaded());

        (Menu().*cycle.release)();
        EXPECT_EQ(log, cycle.freed) << "freed with their Release, in order";
        for (int index = 0; index < GameMenu::kScreenCount; ++index)
            EXPECT_EQ(Menu().Screen(index) != nullptr, Contains(cycle.kept, index)) << index;
        EXPECT_TRUE(SharedObjectsExist());
        EXPECT_FALSE(ListModelsLoaded());

        log.clear();
        world->Game().rules.demoFlag = 1;
        (Menu().*cycle.rebuild)();
        EXPECT_TRUE(log.empty()) << "the kept screens live on";
        for (int index = 0; index < GameMenu::kScreenCount; ++index) {
            ASSERT_NE(Menu().Screen(index), nullptr) << index;
            EXPECT_EQ(IsTracked(index), Contains(cycle.kept, index)) << index;
        }
        EXPECT_TRUE(SharedObjectsExist());
        EXPECT_TRUE(ListModelsLoaded());
        EXPECT_EQ(world->Game().models.GetProgressCallback(), nullptr);
        EXPECT_EQ(world->Game().models.modelScale, 1.0f);
        // Only the demo's return clears the demo flag.
        EXPECT_EQ(world->Game().rules.demoFlag, cycle.kept[0] == 0 ? 0 : 1);
    }
}

// The menu's models are loaded brighter than the same files load for a match, at the boot and
// again after every kind of match; the match's loads after them are not.
TEST_F(GameMenuRebuildTest, TheMenuModelsLoadBrighterAtTheBootAndAfterEveryMatch) {
    const auto expectBrighter = [this] {
        ModelManager& models = world->Game().models;
        EXPECT_EQ(models.materialLoadFactor, 1.0f);
        constexpr int kSlot = 1;
        const ModelData* menu = world->Game().lists.CommonModel(kSlot);
        ASSERT_NE(menu, nullptr);
        const std::string name = std::string(kCommonModelFolder) + kCommonModelNames[kSlot];
        ModelData* plain = LoadFML(name.c_str(), kCommonModelFolder, 0);
        ASSERT_NE(plain, nullptr);
        ASSERT_FALSE(plain->materials.empty());
        ASSERT_EQ(menu->materials.size(), plain->materials.size());
        EXPECT_NEAR(menu->materials[0].material->diffuse.r,
                    plain->materials[0].material->diffuse.r * 1.06f, 1e-6f);
        EXPECT_NEAR(menu->materials[0].material->ambient.g,
                    plain->materials[0].material->ambient.g * 1.06f, 1e-6f);
        models.FreeFML(plain);
    };
    {
        SCOPED_TRACE("boot");
        expectBrighter();
    }
    for (const Cycle& cycle : kCycles) {
        SCOPED_TRACE(cycle.name);
        (Menu().*cycle.release)();
        (Menu().*cycle.rebuild)();
        expectBrighter();
    }
}

// What a match takes from the heap and the device, the rebuild gives back, so that match after
// match can be played in one run. The heap is held to its use after the first cycle: the pool
// hands a block's small remainder out with it, so the boot's placement may differ from the first
// rebuild's by such a remainder, and every later cycle must come back to the same use.
TEST_F(GameMenuRebuildTest, ACycleLeavesTheHeapAndTheDeviceAsItFoundThem) {
    for (const Cycle& cycle : kCycles) {
        SCOPED_TRACE(cycle.name);
        FreshWorld();
        RecordingDevice& device = world->Device();
        const int textures = device.LiveTextures();
        const int vertexBuffers = device.LiveVertexBuffers();
        const int indexBuffers = device.LiveIndexBuffers();
        uint32_t heap = 0;
        for (int round = 0; round < 3; ++round) {
            (Menu().*cycle.release)();
            (Menu().*cycle.rebuild)();
            if (round == 0) heap = world->Game().app.pool.UsedBytes();
            EXPECT_EQ(world->Game().app.pool.UsedBytes(), heap) << "round " << round;
            EXPECT_EQ(device.LiveTextures(), textures) << "round " << round;
            EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers) << "round " << round;
            EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers) << "round " << round;
        }
    }
}

TEST_F(GameMenuRebuildTest, TheExhibitionKeepsItsResultsScreenWithWhatItWasHanded) {
    ResultsScreen* results = Menu().Results();
    ASSERT_NE(results, nullptr);
    results->presenceIds[2] = 12;
    results->names[0][0] = 'K';
    Menu().ReleaseForExhibitionMatch();
    Menu().RebuildAfterExhibition();
    // Every load is done long before the letters are; the rebuild still waits for their end.
    const LoadingScreen& loading = Frontend().loadingScreen;
    EXPECT_EQ(loading.nMode, 6);
    EXPECT_EQ(loading.nModeDraws, 102);
    EXPECT_EQ(Menu().Results(), results);
    EXPECT_EQ(results->presenceIds[2], 12);
    EXPECT_EQ(results->names[0][0], 'K');
}

struct Return {
    const char* name;
    void (GameMenu::*operation)();
    float mainClock;
    bool chime;
};

const Return kReturns[] = {
    {"after a quit", &GameMenu::ReturnFromQuitMatch, 700.0f, false},
    {"after the match", &GameMenu::ReturnFromMatch, 0.0f, true},
};

// From the exhibition's match: both the exhibition and its results are new objects, and the
// main menu stands at the return's clock with the menu music.
TEST_F(GameMenuRebuildTest, ReturnsFromAnExhibitionMatchRebuildEveryScreen) {
    for (const Return& ret : kReturns) {
        SCOPED_TRACE(ret.name);
        FreshWorld();
        log.clear();
        TrackScreens();
        Menu().screenIndex = GameMenu::kExhibition;
        Menu().ReleaseForExhibitionMatch();
        log.clear();
        world->TakeSoundRequests();

        (Menu().*ret.operation)();
        EXPECT_EQ(log, (std::vector<int>{1, 7}));
        for (int index = 0; index < GameMenu::kScreenCount; ++index) {
            ASSERT_NE(Menu().Screen(index), nullptr) << index;
            EXPECT_FALSE(IsTracked(index)) << index;
        }
        EXPECT_EQ(Menu().GetScreen(), GameMenu::kMainMenu);
        ASSERT_NE(Menu().MainMenu(), nullptr);
        EXPECT_EQ(Menu().MainMenu()->clock, ret.mainClock);
        const Request music{Kind::kMusic, 0, 0, false, Menu().musicNames[0].data()};
        std::vector<Request> expected;
        if (ret.chime) expected.push_back({Kind::kEffect, 100, 0, false, {}});
        expected.push_back(music);
        EXPECT_EQ(world->TakeSoundRequests(), expected);
        EXPECT_EQ(world->Game().models.GetProgressCallback(), nullptr);
    }
}

// A return from a screen that kept nothing for a match frees nothing and makes only the screens
// that are missing, so that nothing freed is ever re-entered; one line says so.
TEST_F(GameMenuRebuildTest, AReturnFromAScreenThatKeptNothingMakesOnlyTheMissingScreens) {
    const int indices[] = {0, 4, 5, 6, 8};
    for (int index : indices) {
        for (const Return& ret : kReturns) {
            SCOPED_TRACE(std::string(ret.name) + " from screen " + std::to_string(index));
            FreshWorld();
            log.clear();
            TrackScreens();
            Menu().screenIndex = static_cast<int8_t>(index);
            Menu().ReleaseForDemoMatch();
            log.clear();
            test::DebugCapture capture;
            (Menu().*ret.operation)();
            EXPECT_TRUE(log.empty()) << "nothing freed";
            for (int screen = 0; screen < GameMenu::kScreenCount; ++screen)
                ASSERT_NE(Menu().Screen(screen), nullptr) << screen;
            EXPECT_TRUE(IsTracked(GameMenu::kMainMenu));
            EXPECT_FALSE(IsTracked(GameMenu::kExhibition));
            EXPECT_TRUE(ListModelsLoaded());
            EXPECT_EQ(Menu().GetScreen(), GameMenu::kMainMenu);
            const auto named = std::count_if(
                capture.lines.begin(), capture.lines.end(), [&](const std::string& line) {
                    return line.find("RebuildAllScreens") != std::string::npos &&
                           line.find("screen " + std::to_string(index)) != std::string::npos;
                });
            EXPECT_EQ(named, 1);
        }
    }
}

}  // namespace
}  // namespace bex
