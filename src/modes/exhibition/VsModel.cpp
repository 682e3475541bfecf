/*
 * Turns and draws the versus letters between the windows. The alpha follows the screen's clock,
 * except where that clock rests at -45 or 0 and the back clock takes over the fade. The angle is
 * shared through Frontend() and steps on even when there is no device or model.
 */
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/VsLetters.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

// The letters fade in towards the pad assignment and out towards the rules, turning once
// every 180 ticks.
float ExhibitionScreen::VsAlpha() const {
    const float c = fClock;
    // At the -45 rest, going back fades the letters out: a back clock of 4 gives 0.6. At the 0
    // rest it fades them in, so 4 gives 0.4.
    const bool backRuns = fBackClock != 0.0f;
    if (c == -45.0f && clockTimeline.Crossed(-45.0f))
        return backRuns ? (10.0f - fBackClock) * 0.1f : 1.0f;
    if (c == 0.0f && clockTimeline.Crossed(0.0f) && backRuns) return fBackClock * 0.1f;
    if (c < -65.0f) return 0.0f;
    // The two ramps meet at full strength: -55 gives 0.5, -45 gives 1, -35 gives 0.5 and -25 gives
    // 0.
    if (c < -45.0f) return (c + 65.0f) * 0.05f;
    if (c <= -25.0f && !bBackRequest) return (-c - 25.0f) * 0.05f;
    return 0.0f;
}

void ExhibitionScreen::DrawVsModel() {
    float& angle = Frontend().vsAngle;
    StepVsLettersAngle(angle, Shell().frame.delta);
    RenderDevice* device = Shell().app.Device();
    if (!device || !pVsModel) return;
    const float a = VsAlpha();
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    SetVsLettersMaterial(graphics, a);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    const Matrix world = Matrix::Scaling(0.1f, 0.1f, 0.1f) *
                         Matrix::RotationY(2.0f * angle * kPi / 180.0f) *
                         Matrix::Translation(0.0f, -2.75f, -80.0f);
    ModelManager& models = engine.models;
    models.model = pVsModel;
    // The manager holds a pointer to a local matrix, so it must be cleared again before this
    // method returns.
    models.worldMatrix = &world;
    models.DrawModel();
    models.model = nullptr;
    models.worldMatrix = nullptr;
    device->SetRenderState(RenderState::SpecularEnable, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 0);
    // Clearing the depth keeps the letters from hiding what is drawn after them.
    graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
}

}  // namespace bex
