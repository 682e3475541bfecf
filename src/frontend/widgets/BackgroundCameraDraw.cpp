/*
 * Places and draws the wall's face, its back and the logo from the angles and depths held in the
 * fields. All three share one turn about the pivot, so they move as one body; in each product the
 * local placement comes first and the turn last. Draw ends with lighting and the depth test off
 * and light 0 on.
 */
#include <cmath>

#include "engine/EngineObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// The logo stands between the wall's face and back, and longer than the wall.
constexpr float kLogoDepth = -3.0f;
constexpr float kLogoScale = 9.0f;
constexpr float kLogoScaleZ = 10.0f;
}  // namespace

// The model manager keeps the address of world, not a copy, so the matrix must outlive the call;
// Draw passes members.
void BackgroundCamera::DrawWallModel(ModelData* model, const Matrix& world) {
    ModelManager& models = Engine().models;
    models.model = model;
    models.worldMatrix = &world;
    models.DrawModel();
}

void BackgroundCamera::Draw(float px, float py, float pz) {
    using namespace MatrixScratch;
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);

    const float s = modelScale;
    Matrix a, b, c, d, e;
    const Matrix turn =
        RotateX(a, pitch) * RotateY(b, yaw) * Translate(c, px, py, pz + pivotDepth - wallDepth);
    // With the start values the pivot stands at pz + 6 + 27 = pz + 33 and the face 2 * -27 = -54
    // from it, which equals kFaceOffset, so the movie screen lies on the wall.
    faceMatrix = Scale(a, s, s, s) * Translate(b, wallX, wallY, 2.0f * wallDepth) * turn;
    DrawWallModel(wallModel, faceMatrix);
    graphics.SetMaterial(material);

    if (pitch != 0.0f || yaw != 0.0f) {
        // Half a turn about the axis in use: once the wall has itself turned 180 degrees the two
        // cancel, and the back stands upright towards the viewer.
        const Matrix& half = pitch == 0.0f ? RotateY(d, 180.0f) : RotateX(d, 180.0f);
        backMatrix = Scale(a, s, s, s) * Translate(b, wallX, wallY, 0.0f) * half * turn;
        DrawWallModel(wallModel, backMatrix);
        device->LightEnable(0, true);
        if (std::fabs(pitch) <= 90.0f && std::fabs(yaw) <= 90.0f) {
            logoMatrix = Scale(a, kLogoScale * s, kLogoScale * s, kLogoScaleZ * s) *
                         Translate(e, wallX, wallY, kLogoDepth) * turn;
            graphics.SetLinearFilter();
            DrawWallModel(logoModel, logoMatrix);
        }
        device->LightEnable(0, false);
    }

    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::ZEnable, 0);
    device->LightEnable(0, true);
}

}  // namespace bex
