/*
 * Connects subsystems that do not know each other by filling in callbacks and pointers. The
 * GameContext constructor calls WireSubsystems, which adds the boot steps to three init chains,
 * fills the kill list and the root's state handlers, registers the menu screens and then links the
 * objects. The lambdas that use the game hold it by reference, so they must not outlive it.
 */
#include "game/GameWiring.h"

#include <memory>

#include "common/ThreadDebugSink.h"
#include "editor/WrestlerEditor.h"
#include "game/GameContext.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex {

namespace {

// A boot file that is missing or damaged stays so: the start fails with the error boxes of a
// failed start, the first naming the file (or the step, when it names none).
void FailStartOnBootFile(GameContext& game, const std::string& stepName, const std::string& error) {
    // A step such as NavGraph::Build that fails without reporting a file is shown by its own name.
    const std::string detail = error.empty() ? stepName : error;
    game.errors.Show(StartError::kDataFile, ("\n" + detail).c_str());
    game.errors.Show(StartError::kApplication, nullptr);
    game.app.FailStart();
}

// A step that loads boot files. When it fails, the first file it reported as not loaded is its
// error, kept for the failed start's box.
InitChain::Step KeepingItsError(std::function<bool()> load, std::shared_ptr<std::string> error) {
    return [load = std::move(load), error = std::move(error)] {
        std::string first;
        // The call puts the local string in place as the catcher and returns the one before it.
        // That one must go back after the load, or a pointer to a dead local would remain.
        std::string* previous = CatchThreadLoadFailure(&first);
        const bool loaded = load();
        CatchThreadLoadFailure(previous);
        // Only a failed step stores its error. A step that reports a file but still returns true
        // leaves the shared string as it was.
        if (!loaded) *error = std::move(first);
        return loaded;
    };
}

void WireInitChains(GameContext& game) {
    GameRoot& root = game.root;
    constexpr StepNeed kFiles = StepNeed::kRequired;
    // One string serves the three chains: a failing step writes it and the failure handler reads
    // it. Shared ownership keeps it alive in the lambdas after this function returns.
    auto error = std::make_shared<std::string>();
    for (InitChain* chain : {&root.initA, &root.initB, &root.initC}) {
        chain->onRequiredFailure = [&game, error](const std::string& step,
                                                  const std::vector<std::string>&) {
            FailStartOnBootFile(game, step, *error);
        };
    }
    // Binds the shared string, so that a step below only has to give its load call.
    auto files = [error](std::function<bool()> load) {
        return KeepingItsError(std::move(load), error);
    };
    root.initA.Add("ModelManager::LoadClassData",
                   files([&game] { return game.models.LoadClassData(); }), kFiles);
    root.initA.Add("TextureManager::Init", [&game] { return game.textures.Init(); });
    root.initA.Add("MovieLayer::Init", [&game] { return game.movieLayer.Init(); });
    // Without its tables the game plays silent.
    root.initA.Add(
        "SoundManager::Init", [&game] { return game.sound.Init(); }, StepNeed::kOptional);
    root.initA.Add("SystemMessages::Init", files([&game] { return game.systemMessages.Init(); }),
                   kFiles);
    root.initA.Add("ScreenEffects::Create", [&game] { return game.effects.Create(); });

    root.initB.Add("PlaceholderObjects::Init", PlaceholderStep);
    root.initB.Add("LightSet::Load", files([&game] { return game.lights.Load(); }), kFiles);
    root.initB.Add("BodyScaler::Init", files([&game] { return game.bodyScaler.Init(); }), kFiles);
    // Nothing from Reset is checked, so the step itself reports success.
    root.initB.Add("MatchRules::Reset", [&game] {
        game.rules.Reset();
        return true;
    });

    root.initC.Add("WrestlerSlots::LoadSceneScripts",
                   files([&game] { return game.wrestlers.LoadSceneScripts(); }), kFiles);
    root.initC.Add("NavGraph::Build", files([&game] { return game.navGraph.Build(); }), kFiles);
    // Without its falloff texture the spots are drawn as pools; the boot goes on.
    root.initC.Add("SpotLights::Init", [&game] {
        game.spotLights.Init();
        return true;
    });
    root.initC.Add("Ring::Load", files([&game] { return game.ring.Load(); }), kFiles);
    root.initC.Add("GaugeHud::Load", files([&game] { return game.gaugeHud.Load(); }), kFiles);
    root.initC.Add("ShadowOverlay::Load", [&game] { return game.shadows.Load(); });
    root.initC.Add("InfoDraw::Load", files([&game] { return game.infoDraw.Load(); }), kFiles);
    root.initC.Add("DoubleFeature::Load", files([&game] { return game.doubleFeature.Load(); }),
                   kFiles);
    root.initC.Add("PauseMenu::Load", files([&game] { return game.pauseMenu.Load(); }), kFiles);
    root.initC.Add("ItemManager::LoadDefaultHeaders",
                   files([&game] { return game.items.LoadDefaultHeaders(); }), kFiles);
    root.initC.Add("Audience::Init", files([&game] { return game.audience.Init(); }), kFiles);
    root.initC.Add("Hall::Init", files([&game] { return game.hall.Init(); }), kFiles);
}

void WireKillList(GameContext& game) {
    // The assignment replaces whatever the list held. The order is not the reverse of the boot:
    // MovieLayer, from the first chain, stands first and Ring, from the third, stands last.
    game.root.killList = {
        {"MovieLayer::Release", [&game] { game.movieLayer.Release(); }},
        {"FireworksManager::Release", [&game] { game.fireworks.Release(); }},
        {"Superimpose::Release", [&game] { game.superimpose.Release(); }},
        {"ScreenEffects::Release", [&game] { game.effects.Release(); }},
        {"Audience::Release", [&game] { game.audience.Release(); }},
        {"Hall::Release", [&game] { game.hall.Release(); }},
        {"SpotLights::Release", [&game] { game.spotLights.Release(); }},
        {"ScenePerformers::Release", [&game] { game.performers.Release(); }},
        {"GameMenu::Release", [&game] { game.menu.Release(); }},
        {"ItemManager::ReleaseHeaders", [&game] { game.items.ReleaseHeaders(); }},
        {"LightSet::Release", [&game] { game.lights.Release(); }},
        {"Ring::ReleaseBuffers", [&game] { game.ring.Release(); }},
    };
}

void WireRootStates(GameContext& game) {
    GameRoot& root = game.root;
    // Handlers are stored by state number, so setting a state twice keeps the later one.
    auto on = [&root](uint8_t state, std::function<void()> handler) {
        root.stateHandlers[state] = std::move(handler);
    };
    // The handler moves the root on to kMenu itself, so the next dispatch runs the menu's frame
    // and does not repeat Init.
    on(RootState::kMenuInit, [&game] {
        game.menu.Init();
        game.root.skipPresent = 1;
        game.root.state = RootState::kMenu;
    });
    on(RootState::kMenu, [&game] {
        game.camera.ApplySubViewport();
        game.menu.Frame();
    });
    on(RootState::kDemoSetUp, [&game] { game.demo.SetUp(); });

    // The lambdas below capture this reference by reference and so refer to game.matchFlow itself,
    // which lives on after the local name is gone.
    MatchFlow& flow = game.matchFlow;
    on(RootState::kInitHall, [&flow] { flow.InitHall(); });
    on(RootState::kInitHall2, [&flow] { flow.InitHall2(); });
    on(RootState::kPlayHall, [&flow] { flow.PlayHall(); });
    on(RootState::kKillHall, [&flow] { flow.KillHall(); });
    on(RootState::kKillHall2, [&flow] { flow.KillHall2(); });
    on(RootState::kKillHall3, [&flow] { flow.KillHall3(); });
    on(RootState::kInitScene, [&flow] { flow.InitScene(); });
    on(RootState::kPlayScene, [&flow] { flow.PlayScene(); });
    on(RootState::kKillScene, [&flow] { flow.KillScene(); });
    on(RootState::kInitInterScene, [&flow] { flow.InitInterScene(); });
    on(RootState::kPlayInterScene, [&flow] { flow.PlayInterScene(); });
    on(RootState::kKillInterScene, [&flow] { flow.KillInterScene(); });
    on(RootState::kInitResult, [&flow] { flow.InitResult(); });
    on(RootState::kKillResult, [&flow] { flow.KillResult(); });
    on(RootState::kResult, [&flow] { flow.Result(); });

    // Takes the same two steps as FrontEndHooks::StartLoading, with mode 3 and overlay argument 0.
    root.startLoadingScreen = [&game] {
        game.models.SetProgressCallback(&LoadingScreen::ProgressCallback, &game.loadingScreen);
        game.loadingScreen.Start(3, 0);
    };
}

// The screens of the modes and the editor, which the front end cannot name.
void WireMenuScreens(GameMenu& menu) {
    // Each call of a maker builds a new screen, owned by whoever takes the pointer. The
    // kTitleMatch slot has to yield a TitleMatchScreen, because FrontEndHooks::SetUpResultScene
    // casts to that type to read the belt.
    menu.screenMakers[GameMenu::kExhibition] = [] { return std::make_unique<ExhibitionScreen>(); };
    menu.screenMakers[GameMenu::kTitleMatch] = [] { return std::make_unique<TitleMatchScreen>(); };
    menu.screenMakers[GameMenu::kTournament] = [] { return std::make_unique<TournamentScreen>(); };
    menu.screenMakers[GameMenu::kEditor] = [] { return std::make_unique<WrestlerEditor>(); };
}

}  // namespace

void WireSubsystems(GameContext& game) {
    WireInitChains(game);
    WireKillList(game);
    WireRootStates(game);
    WireMenuScreens(game.menu);
    // From here on, members of the game receive the addresses of other members. No ownership
    // passes, and the addresses hold for the game's whole life because a GameContext can be
    // neither copied nor moved.
    game.systemMessages.font = &game.letterFont;
    game.models.hitResponses = &game.hitResponses;
    game.itemHands = &game.items;
    game.stage.frontEnd = &game.frontEndHooks;
    game.stage.scenePlayer = &game.scenePlayer;
    game.stage.keyTrack = &game.keyTrack;
    game.stage.gauges = &game.gaugeHud;
    game.stage.banners = &game.infoDraw;
    game.stage.pauseMenu = &game.pauseMenu;
    game.stage.announcer = &game.announcer;
    game.stage.hall = &game.hall;
    game.stage.ring = &game.ring;
    // The ring, the flashes and the arena effects are each handed over twice, once to the stage
    // and once to the match objects. Both pointers of a pair name one object, so they have to
    // change together.
    game.ringRopes = &game.ring;
    game.stage.shadows = &game.shadows;
    game.stage.doubleFeature = &game.doubleFeature;
    game.stage.fog = &game.hallFog;
    game.stage.audience = &game.audience;
    game.stage.flashes = &game.flashes;
    game.stage.characterLight = &game.characterLight;
    game.stage.flares = &game.flareOcclusion;
    game.cameraFlashes = &game.flashes;
    game.effectList = &game.arenaEffects;
    game.stage.effects = &game.arenaEffects;
    game.stage.fireworks = &game.fireworks;
    game.stage.overlay = &game.screenOverlay;
}

}  // namespace bex
