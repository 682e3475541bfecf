#include "shell/loop/GameRoot.h"

#include "common/OptionFlags.h"
#include "platform/RenderDevice.h"
#include "game/GameContext.h"

namespace bex {

GameRoot::GameRoot() {
    initA.Add("ModelManager::LoadClassData", [] { return Ctx().models.LoadClassData(); });
    initA.Add("TextureManager::Init", [] { return Ctx().textures.Init(); });
    initA.Add("MovieLayer::Init", [] { return Ctx().movieLayer.Init(); });
    initA.Add("SoundManager::Init", [] { return Ctx().sound.Init(); });
    initA.Add("SystemMessages::Init", [] { return Ctx().systemMessages.Init(); });
    initA.Add("ScreenEffects::Create", [] { return Ctx().effects.Create(); });

    initB.Add("PlaceholderObjects::Init", PlaceholderStep);
    initB.Add("LightSet::Load", [] { return Ctx().lights.Load(); });
    initB.Add("BodyScaler::Init", PlaceholderStep);
    initB.Add("MatchRules::Reset", PlaceholderStep);

    initC.Add("WrestlerSlots::LoadSceneScripts", PlaceholderStep);
    initC.Add("NavGraph::Build", PlaceholderStep);
    initC.Add("SpotLights::Init", PlaceholderStep);
    initC.Add("Ring::Load", PlaceholderStep);
    initC.Add("GaugeHud::Load", PlaceholderStep);
    initC.Add("ShadowOverlay::Load", PlaceholderStep);
    initC.Add("InfoDraw::Load", PlaceholderStep);
    initC.Add("DoubleFeature::Load", PlaceholderStep);
    initC.Add("PauseMenu::Load", PlaceholderStep);
    initC.Add("ItemManager::LoadDefaultHeaders", PlaceholderStep);
    initC.Add("Audience::Init", PlaceholderStep);
    initC.Add("Hall::Init", PlaceholderStep);

    auto nothing = [] {};
    killList = {
        {"MovieLayer::Release", [] { Ctx().movieLayer.Release(); }},
        {"FireworksManager::Release", nothing},
        {"Superimpose::Release", nothing},
        {"ScreenEffects::Release", [] { Ctx().effects.Release(); }},
        {"Audience::Release", nothing},
        {"Hall::Release", nothing},
        {"SpotLights::Release", nothing},
        {"ScenePerformers::Release", nothing},
        {"GameMenu::Release", [] { Ctx().menu.Release(); }},
        {"ItemManager::ReleaseHeaders", nothing},
        {"LightSet::Release", [] { Ctx().lights.Release(); }},
        {"Ring::ReleaseBuffers", nothing},
    };
}

void GameRoot::Dispatch() {
    GameContext& game = Ctx();
    game.pads.UseGameMapping(0);
    game.pads.SetAnalogDirections(false);
    game.pads.SetMenuEscape(true);
    switch (state) {
        case RootState::kBoot:
            Boot();
            break;
        case RootState::kBootScreens:
            BootScreens();
            break;
        case RootState::kEndBoot:
            EndBoot();
            break;
        case RootState::kFinishInit:
            FinishInit();
            break;
        case RootState::kMenuInit:
            game.menu.Init();
            skipPresent = 1;
            state = RootState::kMenu;
            break;
        case RootState::kMenu:
            game.camera.ApplySubViewport();
            game.menu.Frame();
            break;
        case RootState::kDemoSetUp:
            game.demo.SetUp();
            break;
        case RootState::kInitHall:
            game.matchFlow.InitHall();
            break;
        case RootState::kInitHall2:
            game.matchFlow.InitHall2();
            break;
        case RootState::kPlayHall:
            game.matchFlow.PlayHall();
            break;
        case RootState::kKillHall:
            game.matchFlow.KillHall();
            break;
        case RootState::kKillHall2:
            game.matchFlow.KillHall2();
            break;
        case RootState::kKillHall3:
            game.matchFlow.KillHall3();
            break;
        case RootState::kInitScene:
            game.matchFlow.InitScene();
            break;
        case RootState::kPlayScene:
            game.matchFlow.PlayScene();
            break;
        case RootState::kKillScene:
            game.matchFlow.KillScene();
            break;
        case RootState::kInitInterScene:
            game.matchFlow.InitInterScene();
            break;
        case RootState::kPlayInterScene:
            game.matchFlow.PlayInterScene();
            break;
        case RootState::kKillInterScene:
            game.matchFlow.KillInterScene();
            break;
        case RootState::kInitResult:
            game.matchFlow.InitResult();
            break;
        case RootState::kKillResult:
            game.matchFlow.KillResult();
            break;
        case RootState::kResult:
            game.matchFlow.Result();
            break;
        default:
            break;
    }
    if (skipPresent) {
        skipPresent = 0;
    } else {
        game.graphics.Present();
    }
}

bool GameRoot::Boot() {
    GameContext& game = Ctx();
    if (!GameInit_A()) return false;
    if (!game.boot.Init()) return false;
    skipPresent = 0;
    state = RootState::kBootScreens;
    ClearToBlack();
    if (game.app.flags.debugOptions & DebugOption::kNoBootSys) state = RootState::kEndBoot;
    return true;
}

bool GameRoot::BootScreens() {
    GameContext& game = Ctx();
    game.camera.ApplySubViewport();
    ClearToBlack();
    game.boot.Draw();
    if (!game.boot.Frame()) {
        skipPresent = 1;
        state = RootState::kEndBoot;
        return false;
    }
    return true;
}

void GameRoot::EndBoot() {
    GameContext& game = Ctx();
    game.boot.Kill();
    game.models.SetProgressCallback(&LoadingScreen::ProgressCallback, &game.loadingScreen);
    game.loadingScreen.Start(3, 0);
    skipPresent = 1;
    state = RootState::kFinishInit;
    ClearToBlack();
}

bool GameRoot::FinishInit() {
    if (!GameInit_A() || !GameInit_B() || !GameInit_C()) return false;
    state = RootState::kMenuInit;
    return true;
}

void GameRoot::KillAll() {
    for (KillStep& step : killList)
        step.run();
}

void GameRoot::RestoreDeviceStates() {
    GameContext& game = Ctx();
    RenderDevice* device = game.app.Device();
    if (!device) return;
    game.camera.ApplySubViewport();
    game.graphics.RestoreViewProjection();

    auto rs = [device](RenderState state, auto value) {
        device->SetRenderState(state, static_cast<uint32_t>(value));
    };
    rs(RenderState::ShadeMode, ShadeMode::Gouraud);
    rs(RenderState::VertexBlend, VertexBlend::Disable);
    rs(RenderState::AlphaTestEnable, 0);
    rs(RenderState::ZEnable, 0);
    rs(RenderState::ZWriteEnable, 0);
    rs(RenderState::StencilEnable, 0);
    rs(RenderState::Lighting, 0);
    game.graphics.SetFogState(RenderState::FogEnable, 0);
    rs(RenderState::AlphaBlendEnable, 0);
    rs(RenderState::SrcBlend, BlendFactor::SrcAlpha);
    rs(RenderState::DestBlend, BlendFactor::InvSrcAlpha);

    auto ts = [device](uint32_t stage, TextureStageState state, auto value) {
        device->SetTextureStageState(stage, state, static_cast<uint32_t>(value));
    };
    ts(0, TextureStageState::MagFilter, TextureFilter::Linear);
    ts(0, TextureStageState::MinFilter, TextureFilter::Linear);
    ts(0, TextureStageState::AddressU, TextureAddress::Wrap);
    ts(0, TextureStageState::AddressV, TextureAddress::Wrap);
    ts(0, TextureStageState::ColorOp, TextureOp::SelectArg1);
    ts(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    ts(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    ts(0, TextureStageState::AlphaOp, TextureOp::Disable);
    ts(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    ts(0, TextureStageState::AlphaArg2, TextureArg::kCurrent);
    ts(1, TextureStageState::ColorOp, TextureOp::Disable);
}

void GameRoot::ClearToBlack() {
    Ctx().graphics.Clear(0xFF000000u, 1.0f, 0);
}

}  // namespace bex
