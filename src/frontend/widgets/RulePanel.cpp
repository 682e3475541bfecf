/*
 * Runs the match-rule editor inside its window: it owns the tab picture and its vertex buffer and
 * draws the rows' texts. Init prepares both resources and Release gives them back. Each Draw picks
 * the pad, lets HandleInput change a value, has BuildLabels turn the values into message numbers,
 * then places and draws the slots one by one through labelX and labelY. DrawTabPicture is a
 * separate call that shares the render state and the panel light with Draw.
 */
#include "frontend/widgets/RulePanel.h"

#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/menu/MenuLights.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr RuleValues kInitialValues = {0, 1, 1, 1, 1, 1, 1, 1};
// The tab picture is the texture's top-left cell.
constexpr float kTabRight = 0.3125f;
constexpr float kTabBottom = 0.25f;
constexpr float kTabHalfWidth = 4.0f;
constexpr float kTabHalfHeight = 1.6f;
// Shared z shift of the labels and the tab picture; it keeps them off the plane z = 0 of the
// matrix they are drawn under.
constexpr float kFront = -0.01f;
// Every label but the unselected ones stands this much higher.
constexpr float kRaised = 0.1f;

MenuLights* RuleLights() {
    return Frontend().menu.lights.get();
}

}  // namespace

RulePanel::~RulePanel() {
    // The texture and the buffer belong to the game's tables, which go with their game.
    if (HasContext()) Release();
}

bool RulePanel::Init() {
    // Frees what an earlier Init loaded, so a repeated Init leaks neither the texture nor the
    // buffer.
    Release();
    values = kInitialValues;
    EngineObjects& engine = Engine();
    tabTexture = engine.textures.LoadTexture(kTextureName, 0);
    GraphicsDevice& graphics = engine.graphics;
    // Set right before the creation call, which itself takes only data and a size. The buffer gets
    // no data here, since DrawTabPicture fills it on each call.
    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat, StateValue(Pool::Default)};
    graphics.CreateVertexBufferWithData(tabBuffer, nullptr, kTabBytes);
    tabMaterial = WhiteMenuMaterial();
    labelX = labelY = 0.0f;
    currentRow = 0;
    rowLocks.fill(0);
    inputPad = 0;
    drivingPad = kActivePad;
    return tabTexture && tabBuffer != 0;
}

void RulePanel::Release() {
    EngineObjects& engine = Engine();
    if (tabTexture) engine.textures.ReleaseTexture(tabTexture);
    // Both handles are cleared once released, so a second Release, or the destructor after one,
    // finds nothing to free.
    tabTexture = nullptr;
    if (tabBuffer) engine.graphics.ReleaseVertexBuffer(tabBuffer);
    tabBuffer = 0;
}

void RulePanel::ApplyRenderState() {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const uint32_t depth = graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

void RulePanel::Draw(const Matrix& world, bool input) {
    ApplyRenderState();
    // Pads -1 to 3 are taken as they are; 4 and above ask for the active pad afresh on each draw,
    // so control can pass to another pad while the panel is open.
    inputPad = drivingPad < kActivePad ? drivingPad
                                       : static_cast<int8_t>(Frontend().menuInput.GetActivePad());
    // Input goes before BuildLabels so that a press already shows in this frame's texts.
    if (input) HandleInput();
    MenuLights* lights = RuleLights();
    if (lights) lights->EnablePanelLight();
    BuildLabels();
    MessageText* text = Frontend().menu.messageText.get();
    const FrontEndLists& lists = Frontend().lists;
    for (int slot = 0; slot < kSlots; ++slot) {
        PlaceLabel(slot);
        const int32_t message = labelMessages[static_cast<size_t>(slot)];
        // Choice 8, for example, is raised as message 8 (selected) or 30 (locked) and stays low as
        // 19. The row names 0..7 lie outside the range too, so they are raised.
        const bool unselected = message >= kFirstUnselected && message <= kLastUnselected;
        Matrix translate;
        MatrixScratch::Translate(translate, labelX, unselected ? labelY : labelY + kRaised, kFront);
        if (text)
            text->DrawTextMesh(lists.Text(FrontEndLists::kFirstMessageText + message),
                               translate * world);
    }
    if (lights) lights->DisablePanelLight();
}

void RulePanel::DrawTabPicture(const Matrix& tab) {
    ApplyRenderState();
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device || !tabBuffer) return;
    device->SetTexture(0, tabTexture ? tabTexture->texture : nullptr);
    void* data = nullptr;
    if (!Succeeded(graphics.LockVertexBuffer(tabBuffer, 0, 0, &data, 0)) || !data) return;
    // Strip order, left before right and top before bottom, so that four corners give the two
    // triangles drawn below. v grows downwards, hence 0 at the top edge.
    const Vertex strip[4] = {
        {-kTabHalfWidth, kTabHalfHeight, 0, 0, 0, -1, 0, 0},
        {kTabHalfWidth, kTabHalfHeight, 0, 0, 0, -1, kTabRight, 0},
        {-kTabHalfWidth, -kTabHalfHeight, 0, 0, 0, -1, 0, kTabBottom},
        {kTabHalfWidth, -kTabHalfHeight, 0, 0, 0, -1, kTabRight, kTabBottom},
    };
    std::memcpy(data, strip, sizeof strip);
    graphics.UnlockVertexBuffer(tabBuffer, true);

    graphics.SetMaterial(tabMaterial);
    Matrix scale, translate;
    device->SetTransform(TransformType::World,
                         MatrixScratch::Scale(scale, 1, 1, 1) *
                             MatrixScratch::Translate(translate, 0, 0.05f, kFront) * tab);
    graphics.SetStreamSource(0, tabBuffer, sizeof(Vertex));
    device->SetVertexFormat(kVertexFormat);
    MenuLights* lights = RuleLights();
    if (lights) lights->EnablePanelLight();
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
    if (lights) lights->DisablePanelLight();
}

}  // namespace bex
