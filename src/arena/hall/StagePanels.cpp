/*
 * Builds and draws the stage panels from vertex tables: panel 0 is the sign and the rest are nets.
 * Init reads the tables and textures, then makes the vertex and index buffers; a panel with no
 * usable vertices gets no buffer, which is how the later methods know to skip it. SetColour
 * recolours the nets' buffers from the vertices kept in memory, and DrawSign and DrawNets both
 * start from SetStates. Release must come before another Init, which overwrites the texture
 * pointers.
 */
#include "arena/hall/StagePanels.h"

#include <cstring>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kStagePanelsVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kDynamicUsage = 0x200;
constexpr uint32_t kIndexUsage = 8;
constexpr uint32_t kStagePanelsAlphaReference = 15;
constexpr uint32_t kTextureFlags = 1;

struct PanelDescription {
    const char* table;
    const char* texture;
    float uScale;
};

// The order matters: entry 0 is drawn by DrawSign with the four-index strip, while DrawNets and
// SetColour start at entry 1.
constexpr PanelDescription kPanelTable[StagePanels::kPanels] = {
    {"RuvexFiles\\STG_FILE\\rudezedod.fda", "Ruvex\\HALL\\STG_KOFCOMALP", 1.0f},
    {"RuvexFiles\\STG_FILE\\ami3.fda", "Ruvex\\HALL\\STG_AMI", 6.0f},
    {"RuvexFiles\\STG_FILE\\ami2.fda", "Ruvex\\HALL\\STG_AMI", 4.0f},
    {"RuvexFiles\\STG_FILE\\ami1.fda", "Ruvex\\HALL\\STG_AMI", 4.0f},
    {"RuvexFiles\\STG_FILE\\ami5.fda", "Ruvex\\HALL\\STG_AMI", 6.0f},
    {"RuvexFiles\\STG_FILE\\ami6.fda", "Ruvex\\HALL\\STG_AMI", 4.0f},
    {"RuvexFiles\\STG_FILE\\ami4.fda", "Ruvex\\HALL\\STG_AMI", 4.0f},
};

// A strip of n indices makes n - 2 triangles; here 0-3-1 and 3-1-2 fill the quad 0-1-2-3.
constexpr uint16_t kSignIndices[4] = {0, 3, 1, 2};
// Four triangles, forming two quads that share the edge between vertices 1 and 2.
constexpr uint16_t kNetIndices[6] = {5, 4, 1, 2, 0, 3};

// Scales the byte found at shift and drops the fraction: 200 at 0.5 gives 100. Factors from 0 to 1
// stay in range; the mask keeps a larger product out of the neighbouring channel, so 200 at 1.5,
// which is 300, comes out as 44.
uint32_t Scaled(uint32_t colour, int shift, float factor) {
    return static_cast<uint32_t>(static_cast<float>((colour >> shift) & 0xFF) * factor) & 0xFF;
}

// The vertex table's rows; none when the table is missing or its rows are not 24-byte vertices.
std::vector<ColouredVertex> ReadVertices(const char* path) {
    std::vector<ColouredVertex> vertices;
    FchTable* table = LoadFchTable(path);
    if (!table) return vertices;
    // The rows are copied byte for byte, so they must have exactly the vertex's size.
    if (table->rowSize == sizeof(ColouredVertex)) {
        vertices.resize(table->rowCount);
        std::memcpy(vertices.data(), table->rows, vertices.size() * sizeof(ColouredVertex));
    } else if (table->rowCount > 0) {
        DebugLine("%s: rows of %u bytes, not 24-byte vertices; the panel stays empty", path,
                  unsigned{table->rowSize});
    }
    FreeFchTable(table);
    return vertices;
}

// The strip needs every index to name a vertex; a shorter table leaves the panel empty.
size_t IndexCount(int panel) {
    return panel == 0 ? std::size(kSignIndices) : std::size(kNetIndices);
}

}  // namespace

bool StagePanels::Init() {
    GraphicsDevice& graphics = Engine().graphics;
    for (int i = 0; i < kPanels; ++i) {
        Panel& panel = panels[static_cast<size_t>(i)];
        const PanelDescription& description = kPanelTable[i];
        panel.vertices = ReadVertices(description.table);
        if (!panel.vertices.empty() && panel.vertices.size() < IndexCount(i)) {
            DebugLine("%s: %zu vertices, the strip needs %zu; the panel stays empty",
                      description.table, panel.vertices.size(), IndexCount(i));
            // An empty list marks the panel as unused: both buffer loops below pass it over, and
            // the draw methods then find no vertex buffer.
            panel.vertices.clear();
        }
        panel.texture = Engine().textures.LoadTexture(description.texture, kTextureFlags);
        if (!panel.texture) {
            LoadFailed("StagePanels::Init: Load Failed  %s", description.texture);
            // Stops with the earlier panels' textures loaded and no buffers made yet; Release
            // gives those textures back.
            return false;
        }
        // Must precede the buffer creation, which copies from these vertices. With uScale 6 a u of
        // 1 becomes 6, and the Wrap addressing from SetStates repeats the picture.
        if (description.uScale != 1.0f) {
            for (ColouredVertex& vertex : panel.vertices)
                vertex.u *= description.uScale;
        }
    }
    // The create calls take no usage or format, so both go into the shared defaults first; the
    // usage is switched before the index buffers are made.
    graphics.bufferDefaults = {kDynamicUsage, kStagePanelsVertexFormat, 0};
    for (Panel& panel : panels) {
        if (panel.vertices.empty()) continue;
        const auto bytes = static_cast<uint32_t>(panel.vertices.size() * sizeof(ColouredVertex));
        if (!graphics.CreateVertexBufferWithData(panel.vertexBuffer, panel.vertices.data(), bytes))
            return false;
    }
    graphics.bufferDefaults.usage = kIndexUsage;
    for (int i = 0; i < kPanels; ++i) {
        Panel& panel = panels[static_cast<size_t>(i)];
        if (panel.vertices.empty()) continue;
        const uint16_t* indices = i == 0 ? kSignIndices : kNetIndices;
        const auto bytes = static_cast<uint32_t>(IndexCount(i) * sizeof(uint16_t));
        if (!graphics.CreateIndexBufferWithData(panel.indexBuffer, indices, bytes)) return false;
    }
    return true;
}

void StagePanels::SetColour(float r, float g, float b, float a) {
    GraphicsDevice& graphics = Engine().graphics;
    for (int i = 1; i < kPanels; ++i) {
        Panel& panel = panels[static_cast<size_t>(i)];
        if (!panel.vertexBuffer) continue;
        void* data = nullptr;
        // A panel whose lock fails keeps its earlier colours, and the others are still updated.
        if (graphics.LockVertexBuffer(panel.vertexBuffer, 0, 0, &data, 0) != DeviceResult::Ok)
            continue;
        auto* device = static_cast<ColouredVertex*>(data);
        for (size_t v = 0; v < panel.vertices.size(); ++v) {
            // Starts from the colour kept in memory, not the one in the buffer, so calls do not
            // build on each other: r = 0.5 twice still gives half, not a quarter.
            const uint32_t stored = panel.vertices[v].colour;
            device[v].colour = Scaled(stored, 24, a) << 24 | Scaled(stored, 16, r) << 16 |
                               Scaled(stored, 8, g) << 8 | Scaled(stored, 0, b);
        }
        graphics.UnlockVertexBuffer(panel.vertexBuffer, true);
    }
}

void StagePanels::SetStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    graphics.SetFogState(RenderState::FogEnable, 1);
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::ColorArg2, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TSS::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TSS::AlphaArg2, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TSS::AddressU, StateValue(TextureAddress::Wrap));
    device->SetTextureStageState(0, TSS::AddressV, StateValue(TextureAddress::Wrap));
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    // Pixels whose alpha ends up under 15 are rejected before depth is written, so the clear gaps
    // in a panel do not hide what is drawn behind them later.
    device->SetRenderState(RenderState::AlphaRef, kStagePanelsAlphaReference);
    device->SetRenderState(RenderState::AlphaFunc, StateValue(CompareFunc::GreaterEqual));
    device->SetRenderState(RenderState::VertexBlend, 0);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetVertexFormat(kStagePanelsVertexFormat);
}

void StagePanels::DrawSign() {
    RenderDevice* device = Shell().app.Device();
    const Panel& sign = panels[0];
    if (!device || !sign.vertexBuffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetStates();
    graphics.ResetWorld();
    device->SetRenderState(RenderState::Lighting, 0);
    // Has to follow SetStates, which selects Modulate. The sign takes its colour from the texture
    // alone, while vertex alpha still scales its opacity.
    device->SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::SelectArg1));
    device->SetTexture(0, sign.texture ? sign.texture->texture : nullptr);
    graphics.SetStreamSource(0, sign.vertexBuffer, sizeof(ColouredVertex));
    graphics.SetIndices(sign.indexBuffer, 0);
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0,
                                  static_cast<uint32_t>(sign.vertices.size()), 0, 2);
}

void StagePanels::DrawNets() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    graphics.ResetWorld();
    SetStates();
    device->SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    for (int i = 1; i < kPanels; ++i) {
        const Panel& panel = panels[static_cast<size_t>(i)];
        if (!panel.vertexBuffer) continue;
        device->SetTexture(0, panel.texture ? panel.texture->texture : nullptr);
        graphics.SetStreamSource(0, panel.vertexBuffer, sizeof(ColouredVertex));
        graphics.SetIndices(panel.indexBuffer, 0);
        graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0,
                                      static_cast<uint32_t>(panel.vertices.size()), 0, 4);
    }
    // Switches off two of the states from SetStates, which DrawSign leaves on; depth, fog and the
    // stage 0 settings stay as the nets used them.
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
}

void StagePanels::Release() {
    GraphicsDevice& graphics = Engine().graphics;
    for (Panel& panel : panels) {
        // A failed Init can leave panels without a texture, so null ones are passed over.
        if (panel.texture) Engine().textures.ReleaseTexture(panel.texture);
        panel.texture = nullptr;
        panel.vertices.clear();
        graphics.ReleaseVertexBuffer(panel.vertexBuffer);
        graphics.ReleaseIndexBuffer(panel.indexBuffer);
    }
}

}  // namespace bex
