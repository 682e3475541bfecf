/*
 * Runs the shell's state machine one step per Dispatch call: common pad settings, the current
 * state's work, then a present unless that work asked to skip it. Boot, BootScreens, EndBoot and
 * FinishInit set the next state themselves and lead up to kMenuInit, where the registered handlers
 * take over. When Boot or FinishInit fails, the state stays as it is, so the next frame tries
 * again.
 */
#include "shell/loop/GameRoot.h"

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "platform/RenderDevice.h"
#include "shell/ShellObjects.h"

namespace bex {

void GameRoot::Dispatch() {
    ShellObjects& shell = Shell();
    ++shell.frame.number;
    // Set again before the state's work, so a state that wants other pad settings has to apply
    // them in every frame.
    shell.pads.UseGameMapping(0);
    shell.pads.SetAnalogDirections(false);
    shell.pads.SetMenuEscape(true);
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
        default:
            // The state is a byte and the table has 256 entries, so no value is out of range.
            // Handlers stored at 0 to 3 are not reached, because the cases above take those
            // states.
            if (stateHandlers[state]) stateHandlers[state]();
            break;
    }
    // A one-shot request: it is cleared when used, and it affects the same frame in which the
    // state's work set it.
    if (skipPresent) {
        skipPresent = 0;
    } else {
        Engine().graphics.Present();
    }
}

bool GameRoot::Boot() {
    ShellObjects& shell = Shell();
    // A finished chain returns true at once, so a retry after a failed boot.Init does not repeat
    // its steps.
    if (!GameInit_A()) return false;
    if (!shell.boot.Init()) return false;
    skipPresent = 0;
    state = RootState::kBootScreens;
    ClearToBlack();
    // Overrides the state set above; boot.Init has already run, which EndBoot's Kill then pairs
    // with.
    if (shell.app.flags.debugOptions & DebugOption::kNoBootSys) state = RootState::kEndBoot;
    return true;
}

bool GameRoot::BootScreens() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    engine.camera.ApplySubViewport();
    ClearToBlack();
    shell.boot.Draw();
    if (!shell.boot.Frame()) {
        // The last boot frame has been drawn by now but is not presented.
        skipPresent = 1;
        state = RootState::kEndBoot;
        return false;
    }
    return true;
}

void GameRoot::EndBoot() {
    Shell().boot.Kill();
    if (startLoadingScreen) startLoadingScreen();
    skipPresent = 1;
    state = RootState::kFinishInit;
    ClearToBlack();
}

bool GameRoot::FinishInit() {
    // The order matters: a chain starts only when the one before it is done, and a retry resumes
    // at the step that failed.
    if (!GameInit_A() || !GameInit_B() || !GameInit_C()) return false;
    state = RootState::kMenuInit;
    return true;
}

// Each step needs a callable, since calling an empty std::function throws.
void GameRoot::KillAll() {
    for (KillStep& step : killList)
        step.run();
}

void GameRoot::RestoreDeviceStates() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    engine.camera.ApplySubViewport();
    engine.graphics.RestoreViewProjection();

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
    engine.graphics.SetFogState(RenderState::FogEnable, 0);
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
    // SelectArg1 passes the texture colour through alone; the diffuse argument counts only once a
    // caller picks an operation that uses both.
    ts(0, TextureStageState::ColorOp, TextureOp::SelectArg1);
    ts(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    ts(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    ts(0, TextureStageState::AlphaOp, TextureOp::Disable);
    ts(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    ts(0, TextureStageState::AlphaArg2, TextureArg::kCurrent);
    // A disabled colour operation ends the texture cascade, so stages after 0 add nothing.
    ts(1, TextureStageState::ColorOp, TextureOp::Disable);
}

void GameRoot::ClearToBlack() {
    Engine().graphics.Clear(0xFF000000u, 1.0f, 0);
}

}  // namespace bex
