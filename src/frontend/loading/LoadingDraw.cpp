/*
 * Draws one frame of the loading screen and then puts the device back into the front end's states.
 * Draw picks the presentation by nMode, composes the effects frame, lays the overlays over it,
 * presents, and resets the render states last. Its result tells Frame whether the presentation has
 * ended; a screen that is not loaded counts as ended.
 */
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "frontend/loading/LoadingScreen.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"
#include "shell/loop/GameFrame.h"

namespace bex {

namespace {

// The overlay style of each overlay argument; -1 draws none.
constexpr int kOverlayStyles[] = {0, 3, 1, -1};
constexpr int kDemoOverlayStyle = 2;

}  // namespace

bool LoadingScreen::Draw() {
    EngineObjects& engine = Engine();
    if (!engine.effects.Created() || !bLoaded) return true;
    engine.effects.BeginFrame(0xFF000000u);
    bool finished = false;
    switch (nMode) {
        case 1:
            // Draws 0 to 10 report unfinished, so the twelfth is the first to report the end.
            finished = nModeDraws > 10;
            break;
        case 2:
            finished = true;
            break;
        case 3:
            finished = DrawLogo();
            break;
        case 4:
            finished = DrawIntroduction();
            break;
        case 5:
            finished = DrawLineUp();
            break;
        case 6:
            finished = DrawLetters();
            break;
        default:
            finished = false;
            break;
    }
    // Counted after the presentation, so a mode set during this draw sees 1, not 0, at its own
    // first draw; DrawLineUp's n == 1 step fits that hand-over.
    ++nModeDraws;
    engine.effects.ComposeFrame();

    ScreenOverlayStage& overlay = *Match().stage.overlay;
    // An argument outside 0..3 draws nothing, and neither does 3; argument 1 draws style 3.
    if (nOverlayArg >= 0 && nOverlayArg < static_cast<int>(std::size(kOverlayStyles)) &&
        kOverlayStyles[nOverlayArg] >= 0) {
        overlay.Draw(kOverlayStyles[nOverlayArg]);
    }
    if (IsDemo() && !bAbort) overlay.Draw(kDemoOverlayStyle);

    PlatformFrame(Shell());
    engine.graphics.Present();
    RestoreFrontEndStates();
    ++nTotalDraws;
    return finished;
}

void LoadingScreen::RestoreFrontEndStates() {
    EngineObjects& engine = Engine();
    RenderDevice* device = Shell().app.Device();
    if (device) {
        SetColourModulateStage(*device, TextureArg::kTexture);
        device->SetRenderState(RenderState::AlphaBlendEnable, 1);
        device->SetRenderState(RenderState::AlphaTestEnable, 1);
        device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
        // Depth testing and writing are turned on only when a depth surface is bound.
        const uint32_t depth = engine.graphics.DepthSurfaceBound() ? 1 : 0;
        device->SetRenderState(RenderState::ZEnable, depth);
        device->SetRenderState(RenderState::ZWriteEnable, depth);
        device->SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
        device->SetRenderState(RenderState::NormalizeNormals, 0);
    }
    engine.models.skipTextures = 0;
}

}  // namespace bex
