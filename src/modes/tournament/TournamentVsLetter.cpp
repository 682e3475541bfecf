// The spinning VS letter: big over the versus view and the quit question, small between the two
// sides on the bottom bar.
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/VsLetters.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kScale = 0.15f;

void DrawLetter(ModelData* model, float angle, float alpha, const Matrix& place) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !model) return;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
    device->SetRenderState(RenderState::LocalViewer, 1);
    // Scaling the model changes the length of its transformed normals, so they are brought back to
    // unit length before lighting; without this the brightness would shift with kScale.
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    // Depth test and depth write are switched on together, and only while a depth surface is
    // bound.
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    SetVsLettersMaterial(graphics, alpha);
    // Scale first, then spin, then place, so the letter turns about its own axis wherever it
    // stands. The angle counts half degrees of turn: 45 gives a 90 degree rotation.
    const Matrix world = Matrix::Scaling(kScale, kScale, kScale) *
                         Matrix::RotationY(2.0f * angle * kPi / 180.0f) * place;
    ModelManager& models = engine.models;
    models.model = model;
    models.worldMatrix = &world;
    models.DrawModel();
    // The manager holds the address of a local matrix, so both pointers are cleared before it goes
    // out of scope.
    models.model = nullptr;
    models.worldMatrix = nullptr;
}

}  // namespace

// Fades run over 20 clock units at 0.05 each: 370 gives 0.5 on the way in, 420 gives 0.5 on the
// way out. The quit question's clock has its own fade from 3100 to 3120.
float TournamentScreen::VsLetterAlpha() const {
    const float t = fMainClock;
    if (t < 360.0f) return 0.0f;
    if (t < 380.0f) return (t - 360.0f) * 0.05f;
    if (t > 410.0f && t <= 430.0f) return (430.0f - t) * 0.05f;
    if (t >= 3100.0f && t <= 3120.0f) return (3120.0f - t) * 0.05f;
    return 1.0f;
}

void TournamentScreen::DrawVsLetter() {
    StepVsLettersAngle(fVsAngle, Shell().frame.delta);
    const float y = bKind == 2 ? -1.85f : -0.85f;
    DrawLetter(apModel[kVsLetter], fVsAngle, VsLetterAlpha(), Matrix::Translation(0.0f, y, -80.0f));
}

void TournamentScreen::DrawBarVsLetter() {
    // The angle moves on before the bar is checked, so the spin keeps its pace while there is no
    // bar.
    StepVsLettersAngle(fBarVsAngle, Shell().frame.delta);
    if (!pBottomBar) return;
    // Depth goes back to the far value, so nothing drawn earlier can hide the letter on the bar.
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    Matrix bar;
    pBottomBar->GetMatrix(bar);
    DrawLetter(apModel[kVsLetter], fBarVsAngle, 1.0f, bar);
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetRenderState(RenderState::SpecularEnable, 0);
        device->SetRenderState(RenderState::LocalViewer, 1);
        device->SetRenderState(RenderState::NormalizeNormals, 0);
    }
}

}  // namespace bex
