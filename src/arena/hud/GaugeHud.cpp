/*
 * Loads the display's pictures and quad layout, runs the parts in order and supplies the drawing
 * helpers they share. The layout is one vertex buffer in which four consecutive vertices make a
 * quad, named by its first vertex. To draw, a part passes corners and a colour; DrawQuad writes
 * them into the buffer and issues the draw at once. Load has to succeed first, since Draw does
 * nothing while there is no buffer. Draw then sets the screen offset and common states that the
 * parts rely on.
 */
#include "arena/hud/GaugeHud.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "arena/ArenaObjects.h"
#include "arena/hud/GaugeHudParts.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Byte offsets, copies and the table's row check all use kStride, so a change to the vertex struct
// must change it too.
static_assert(sizeof(ScreenVertex) == GaugeHud::kStride);

TextureEntry* LoadPicture(const char* name) {
    TextureEntry* entry = Engine().textures.LoadTexture(name, 0);
    if (!entry) LoadFailed("GaugeHud::Load: Load Failed  %s", name);
    return entry;
}

}  // namespace

// Stops at the first thing that fails. The pictures come before the table, so a missing picture
// means the vertex buffer is not created.
bool GaugeHud::Load() {
    gaugeTexture = LoadPicture(kGaugeTextureName);
    if (!gaugeTexture) return false;
    optionTexture = LoadPicture(kOptionTextureName);
    if (!optionTexture) return false;
    itemTexture = LoadPicture(kItemTextureName);
    if (!itemTexture) return false;

    const std::string path = Shell().app.install.MakeInstallPath(kLayoutPath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) {
        LoadFailed("GaugeHud::Load: Load Failed  %s", path.c_str());
        return false;
    }
    const bool made = LoadTable(*table, path.c_str());
    // The rows are needed just while the buffer is being filled, so the table is freed whether or
    // not that worked.
    FreeFchTable(table);
    return made;
}

// Can be called again with another table: the buffer held from before is released first.
bool GaugeHud::LoadTable(const FchTable& table, const char* path) {
    GraphicsDevice& graphics = Engine().graphics;
    if (vertexBuffer) graphics.ReleaseVertexBuffer(vertexBuffer);
    // Rows of another size would put vertices at the wrong offsets, and a shorter table would let
    // the later quads be written past its end.
    if (table.rowSize != kStride || table.rowCount < kMinimumRows) {
        DebugLine("GaugeHud::Load: %s: %u rows of %u bytes; the display needs %u rows of %u", path,
                  table.rowCount, table.rowSize, kMinimumRows, kStride);
        return false;
    }
    graphics.bufferDefaults.usage = Usage::kWriteOnly;
    graphics.bufferDefaults.vertexFormat = kScreenFormat;
    graphics.bufferDefaults.pool = static_cast<uint32_t>(Pool::Default);
    // The byte count is worked out in 32 bits; the smallest accepted table is 168 x 28 = 4704
    // bytes.
    const bool made = graphics.CreateVertexBufferWithData(vertexBuffer, table.rows,
                                                          uint32_t{table.rowCount} * table.rowSize);
    if (!made) {
        // 0 is the mark for "no buffer" that Draw tests.
        vertexBuffer = 0;
        DebugLine("GaugeHud::Load: no vertex buffer for %s", path);
    }
    return made;
}

// Overwrites whatever the slot was showing, so a second pickup replaces the first icon and starts
// again at full strength. A slot out of range is ignored.
void GaugeHud::ShowItem(int slot, uint32_t code, bool withBanner) {
    if (slot < 0 || slot >= kSlots) return;
    ItemRecord& record = items[static_cast<size_t>(slot)];
    record.flags = withBanner ? ItemRecord::kShown | ItemRecord::kWithBanner : ItemRecord::kShown;
    record.fade = 1.0f;
    record.code = code;
}

// Draws back to front: locators, arrows and markers first, the replay overlay next, bar and clock
// last, so later parts cover earlier ones. A demo match drops everything tied to the wrestlers and
// items but can still show the overlay and the clock.
void GaugeHud::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device || vertexBuffer == 0) return;
    const MatchRules& rules = Match().rules;
    const bool demo = rules.IsDemoMatch();
    const Camera& camera = Engine().camera;
    // Has to be set before the bar and clock, whose fixed coordinates are shifted by it in
    // DrawFixed.
    origin_ = {static_cast<float>(camera.modeA), static_cast<float>(camera.modeB)};
    SetCommonStates();
    if (!demo) {
        BindTexture(optionTexture);
        if (rules.displayFlags & kShowLocators) DrawLocators();
        BindTexture(gaugeTexture);
        if (rules.displayFlags & kShowArrows) DrawArrows();
        if (rules.displayFlags & kShowMarkers) DrawMarkers();
    }
    if (Engine().effects.replayPlaying) {
        Arena().doubleFeature.Draw();
        // The overlay is drawn by another object, so the stream and picture that the bar and clock
        // need are bound again after it.
        BindStream();
        BindTexture(gaugeTexture);
    }
    if (!demo && (rules.displayFlags & kShowBar)) DrawBar();
    if (rules.displayFlags & kShowClock) DrawClock();
    SetStage(Stage::kModulate, Stage::kModulate);
}

// Sets what the parts take for granted. The viewport is the same one Project maps into, so
// projected points and drawn quads agree.
void GaugeHud::SetCommonStates() {
    RenderDevice& device = *Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    device.SetRenderState(RenderState::Lighting, 0);
    device.SetRenderState(RenderState::VertexBlend, static_cast<uint32_t>(VertexBlend::Disable));
    device.SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device.SetViewport(Engine().camera.secondViewport);
    BindStream();
    BindTexture(gaugeTexture);
}

void GaugeHud::BindStream() {
    Engine().graphics.SetStreamSource(0, vertexBuffer, kStride);
    Shell().app.Device()->SetVertexFormat(kScreenFormat);
}

void GaugeHud::BindTexture(const TextureEntry* texture) {
    Shell().app.Device()->SetTexture(0, texture ? texture->texture : nullptr);
}

// Callers choose just the operations. The arguments are fixed, texture first and vertex colour
// second, so the colour given to DrawQuad counts where the operation uses its second argument.
void GaugeHud::SetStage(uint32_t colourOp, uint32_t alphaOp) {
    RenderDevice& device = *Shell().app.Device();
    device.SetTextureStageState(0, TextureStageState::ColorOp, colourOp);
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TextureStageState::AlphaOp, alphaOp);
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
}

// Because each write is followed directly by its draw, one quad can serve several times in a frame
// with new corners, as the share quad does for each slot of the bar.
void GaugeHud::DrawQuad(uint32_t first, const Corners& corners, uint32_t colour,
                        const Corners* uv) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    // Locks just this quad: first = 8 gives offset 224 and length 112. If the lock fails the quad
    // is skipped, so old corners are not drawn.
    if (graphics.LockVertexBuffer(vertexBuffer, first * kStride, 4 * kStride, &data, 0) !=
        DeviceResult::Ok) {
        return;
    }
    auto* bytes = static_cast<uint8_t*>(data);
    // Only position, colour and (for the item icon) texture coordinates change; depth, rhw and
    // the file's texture coordinates stay.
    for (size_t i = 0; i < 4; ++i) {
        ScreenVertex vertex;
        std::memcpy(&vertex, bytes + i * kStride, kStride);
        vertex.x = corners.at[i].x;
        vertex.y = corners.at[i].y;
        vertex.colour = colour;
        if (uv) {
            vertex.u = uv->at[i].x;
            vertex.v = uv->at[i].y;
        }
        std::memcpy(bytes + i * kStride, &vertex, kStride);
    }
    graphics.UnlockVertexBuffer(vertexBuffer, true);
    // The fan's triangles are 0-1-2 and 0-2-3, so the corners must run round the edge; a strip's
    // zigzag order would fold the quad.
    graphics.DrawPrimitive(PrimitiveType::TriangleFan, first, 2);
}

// Moves the upper edge of the picture section while the lower corners keep theirs. The value stays
// in the buffer for later draws, since DrawQuad leaves texture coordinates alone unless it is
// given some.
void GaugeHud::SetTopV(uint32_t first, float v) {
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(vertexBuffer, first * kStride, 2 * kStride, &data, 0) !=
        DeviceResult::Ok) {
        return;
    }
    auto* bytes = static_cast<uint8_t*>(data);
    for (size_t i = 0; i < 2; ++i)
        std::memcpy(bytes + i * kStride + offsetof(ScreenVertex, v), &v, sizeof v);
    graphics.UnlockVertexBuffer(vertexBuffer, false);
}

void GaugeHud::DrawRect(uint32_t first, float left, float top, float right, float bottom,
                        uint32_t colour) {
    DrawQuad(first, {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, colour);
}

// With an offset of (10, 5), a corner at (529, 63) lands on (539, 68).
void GaugeHud::DrawFixed(uint32_t first, float left, float top, float right, float bottom,
                         uint32_t colour) {
    DrawRect(first, origin_.x + left, origin_.y + top, origin_.x + right, origin_.y + bottom,
             colour);
}

// Takes a point in world space, as no world matrix is applied. A point outside the depth range
// returns with valid false and x and y at 0, so callers have to test valid before using them.
GaugeHud::ScreenPoint GaugeHud::Project(const Vec3& point) const {
    RenderDevice& device = *Shell().app.Device();
    const Matrix viewProjection =
        device.GetTransform(TransformType::View) * device.GetTransform(TransformType::Projection);
    const Vec3 p = TransformCoord(point, viewProjection);
    ScreenPoint out;
    if (p.z < 0.0f || p.z >= 1.0f) return out;
    const Viewport& viewport = Engine().camera.secondViewport;
    const float width = static_cast<float>(viewport.width);
    const float height = static_cast<float>(viewport.height);
    // Divided by Z once more after the homogeneous divide, as the display always has.
    out.x = (p.x / p.z + 1.0f) * width / 2.0f + static_cast<float>(viewport.x);
    // The sign differs from x because screen y grows downwards; a value of 0 falls on the middle
    // of the viewport on both axes.
    out.y = (1.0f - p.y / p.z) * height / 2.0f + static_cast<float>(viewport.y);
    out.depth = p.z;
    out.valid = true;
    return out;
}

}  // namespace bex
