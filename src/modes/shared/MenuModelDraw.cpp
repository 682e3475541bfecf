#include "modes/shared/MenuModelDraw.h"

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

void DrawMenuModel(ModelData* model, const Matrix& world) {
    if (!model) return;
    // The pictures drawn before may have left lighting off.
    if (RenderDevice* device = Shell().app.Device())
        device->SetRenderState(RenderState::Lighting, Engine().graphics.lighting ? 1 : 0);
    ModelManager& models = Engine().models;
    models.model = model;
    models.worldMatrix = &world;
    models.DrawModel();
    models.model = nullptr;
    models.worldMatrix = nullptr;
}

}  // namespace bex
