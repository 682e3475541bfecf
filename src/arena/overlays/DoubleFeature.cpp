/*
 * Loads and releases a scene made of a model, one picture and a table of panel rectangles, and
 * prepares the cameras and matrices for drawing it. The table's rows are expanded into triangles
 * in one vertex buffer, while a second buffer holds border corners in screen pixels. Loading
 * starts from a released state and releases everything again if a later step fails. Starting only
 * resets the phase, so it does not depend on anything being reloaded.
 */
#include "arena/overlays/DoubleFeature.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "engine/models/ModelData.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The six vertices of one table row: corners (left, top), (right, top), (right, bottom),
// (left, bottom) as triangles (0, 1, 2) and (0, 2, 3). Rows 3 to 6 take the picture turned by a
// quarter.
void RowVertices(const uint8_t* row, uint32_t index, PanelVertex* out) {
    // A row is eight floats in the order left, right, top, bottom, then two u and two v values.
    // Copying them out avoids reading floats through a byte pointer.
    float f[8];
    std::memcpy(f, row, sizeof f);
    const float left = f[0], right = f[1], top = f[2], bottom = f[3];
    const float uA = f[4], uB = f[5], vA = f[6], vB = f[7];
    const bool turned = index >= 3 && index <= 6;
    // In an upright row u changes along the top edge; in a turned one v does, from vA at the left
    // to vB at the right. Corners 0 and 2 take the same texture point either way.
    const PanelVertex corners[4] = {
        {left, top, 0.0f, 0xFFFFFFFFu, uA, vA},
        {right, top, 0.0f, 0xFFFFFFFFu, turned ? uA : uB, turned ? vB : vA},
        {right, bottom, 0.0f, 0xFFFFFFFFu, uB, vB},
        {left, bottom, 0.0f, 0xFFFFFFFFu, turned ? uB : uA, turned ? vA : vB},
    };
    const int order[DoubleFeature::kVerticesPerRow] = {0, 1, 2, 0, 2, 3};
    for (uint32_t i = 0; i < DoubleFeature::kVerticesPerRow; ++i)
        out[i] = corners[order[i]];
}

}  // namespace

DoubleFeature::~DoubleFeature() {
    if (model) Engine().models.FreeFML(model);
}

bool DoubleFeature::Load() {
    // Loading twice in a row would otherwise lose the handles of the first load.
    Release();
    EngineObjects& engine = Engine();
    engine.models.modelScale = 1.0f;
    model = LoadFML(kModelName, kModelTextureFolder, ModelFlag::kNoTextures);
    if (!model) {
        // Nothing needs releasing here, because Release has just cleared the rest; the later
        // failures do have something to give back.
        LoadFailed("DoubleFeature::Load: Load Failed  %s", kModelName);
        return false;
    }
    texture = engine.textures.LoadTexture(kTextureName, 0);
    if (!texture) {
        LoadFailed("DoubleFeature::Load: Load Failed  %s", kTextureName);
        Release();
        return false;
    }
    const std::string path = Shell().app.install.MakeInstallPath(kTablePath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) {
        LoadFailed("DoubleFeature::Load: Load Failed  %s", path.c_str());
        Release();
        return false;
    }
    const bool loaded = LoadTable(*table, path.c_str());
    FreeFchTable(table);
    // LoadTable may fail after making the panel buffer, so the cleanup is done here for all of its
    // exits.
    if (!loaded) Release();
    return loaded;
}

bool DoubleFeature::LoadTable(const FchTable& table, const char* path) {
    // RowVertices copies eight floats from each row without looking at the size, so this has to be
    // settled first.
    if (table.rowSize != kRowBytes) {
        LoadFailed("DoubleFeature::Load: Load Failed  %s: rows of %u bytes, not eight floats", path,
                   unsigned{table.rowSize});
        return false;
    }
    // Rows 0..14 are drawn: a shorter table would be read past its end.
    if (table.rowCount < kMinimumRows) {
        LoadFailed("DoubleFeature::Load: Load Failed  %s: %u rows; the frame needs %d", path,
                   unsigned{table.rowCount}, kMinimumRows);
        return false;
    }
    panelRows = table.rowCount;
    // Each row becomes six vertices, so the smallest table of 15 rows gives 90.
    std::vector<PanelVertex> panel(size_t{panelRows} * kVerticesPerRow);
    for (uint32_t row = 0; row < panelRows; ++row)
        RowVertices(table.Row(row), row, &panel[size_t{row} * kVerticesPerRow]);
    GraphicsDevice& graphics = Engine().graphics;
    const uint32_t pool = static_cast<uint32_t>(Pool::Default);
    graphics.bufferDefaults = {Usage::kWriteOnly, kPanelFormat, pool};
    if (!graphics.CreateVertexBufferWithData(
            panelBuffer, panel.data(), static_cast<uint32_t>(panel.size() * sizeof(PanelVertex)))) {
        DebugLine("DoubleFeature::Load: %s: the panel buffer cannot be made", path);
        panelBuffer = 0;
        return false;
    }
    // Both quads start without area: the first four corners share x 0 over a height of 480, the
    // last four share y 0 across a width of 640.
    const BorderVertex borders[kBorderVertices] = {
        {0, 0, 0, 1, 0xFFFFFFFFu, 0.63671875f, 0}, {0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},
        {0, 480, 0, 1, 0xFFFFFFFFu, 0, 1},         {0, 480, 0, 1, 0xFFFFFFFFu, 0.63671875f, 1},
        {0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},           {640, 0, 0, 1, 0xFFFFFFFFu, 1, 0},
        {640, 0, 0, 1, 0xFFFFFFFFu, 1, 0},         {0, 0, 0, 1, 0xFFFFFFFFu, 0, 0},
    };
    // The defaults still describe the panel's format, so they are set again before the second
    // buffer is made.
    graphics.bufferDefaults = {Usage::kWriteOnly, kBorderFormat, pool};
    if (!graphics.CreateVertexBufferWithData(borderBuffer, borders, sizeof borders)) {
        DebugLine("DoubleFeature::Load: %s: the border buffer cannot be made", path);
        borderBuffer = 0;
        return false;
    }

    // From 640 units away the front projection shows 640 by about 498 units at the origin.
    view = Matrix::LookAtLH({0, 0, -640}, {0, 0, 0}, {0, 1, 0});
    frontProjection = Matrix::PerspectiveLH(1.0f, 0.7777778f, 1.0f, 1000.0f);
    // The viewing axis sits in the top left corner of this projection, so only points to the right
    // of it and below it are seen. At 640 units that is about 853 across and 960 down.
    sideProjection = Matrix::PerspectiveOffCenterLH(0.0f, 1.333f, -1.5f, 0.0f, 1.0f, 1200.0f);
    frameMatrix = panelMatrix = flyerMatrix = Matrix::Identity();
    // The angle is -35 degrees. The shift of 135 right and 200 down is written after the turn and
    // brings the piece into the part the side projection shows.
    sideMatrix = Matrix::RotationY(-0.6108652f);
    sideMatrix(3, 0) = 135.0f;
    sideMatrix(3, 1) = -200.0f;
    return true;
}

// Handles and pointers are cleared as they go, so Load can call this at any stage and a repeated
// call does nothing more.
void DoubleFeature::Release() {
    EngineObjects& engine = Engine();
    if (model) engine.models.FreeFML(model);
    model = nullptr;
    if (texture) engine.textures.ReleaseTexture(texture);
    texture = nullptr;
    if (panelBuffer) engine.graphics.ReleaseVertexBuffer(panelBuffer);
    panelBuffer = 0;
    panelRows = 0;
    if (borderBuffer) engine.graphics.ReleaseVertexBuffer(borderBuffer);
    borderBuffer = 0;
}

void DoubleFeature::Start() {
    phase = 0;
}

}  // namespace bex
