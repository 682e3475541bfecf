/*
 * Prepares and draws the plates of a scrolling list, and owns their textures and the arrow's quad.
 * Init builds the quad and a table of row matrices in the tilted pose of the list; textures are
 * loaded per plate. A draw begins with StartDraw, which fetches the art and sets states and light,
 * goes on with DrawPlate for each plate, and finishes with EndPlates and EndDraw. If StartDraw
 * returns false it has changed no state, so there is nothing to end.
 */
#include "frontend/widgets/PlateCarousel.h"

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/scene/FrameTreeGround.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace MatrixScratch;

// Has to describe the same fields as ColouredVertex: position, colour and one texture coordinate
// pair.
constexpr uint32_t kArrowFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kWriteOnly = 8;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Only the left half of the sheet is the arrow.
constexpr ColouredVertex kArrowQuad[4] = {
    {-0.5f, 0.5f, 0.0f, kWhite, 0.0f, 0.0f},
    {0.5f, 0.5f, 0.0f, kWhite, 0.5f, 0.0f},
    {-0.5f, -0.5f, 0.0f, kWhite, 0.0f, 1.0f},
    {0.5f, -0.5f, 0.0f, kWhite, 0.5f, 1.0f},
};

// May be null, so each caller tests it before use.
MenuLights* CarouselLights() {
    return Frontend().menu.lights.get();
}

}  // namespace

PlateCarouselArt CommonPlateArt() {
    const FrontEndLists& lists = Frontend().lists;
    return {lists.CommonModel(FrontEndLists::kPlateModel),
            lists.CommonModel(FrontEndLists::kCursorModel), lists.PlateCursorSheet()};
}

Matrix PlateListRotations() {
    Matrix a, b, c;
    // Applied from left to right: first about X, then Y, then Z. Another order would give a
    // different tilt.
    return RotateX(a, 30.0f) * RotateY(b, -38.0f) * RotateZ(c, -12.0f);
}

Matrix PlateListPose() {
    Matrix t;
    // The translation comes last, so it runs along the unrotated axes.
    return PlateListRotations() * Translate(t, -16.0f, 3.0f, -30.0f);
}

PlateCarousel::PlateCarousel() = default;

float PlateCarousel::ShortListY(int count, int row) {
    // A single plate has a fixed height whatever row is passed; longer lists count down from the
    // height of their first row.
    if (count == 1) return -2.6f;
    const float first = count == 2 ? 4.1f : 8.8f;
    return first - kRowSpacing * static_cast<float>(row);
}

bool PlateCarousel::Init() {
    GraphicsDevice& graphics = Engine().graphics;
    // The creation call takes no usage or format, so the defaults are set just before it.
    graphics.bufferDefaults = {kWriteOnly, kArrowFormat, 0};
    const bool made = graphics.CreateVertexBufferWithData(arrowQuad, kArrowQuad, sizeof kArrowQuad);
    const Matrix list = PlateListPose();
    Matrix row, left;
    Translate(left, -40.0f, 0.0f, -4.0f);
    for (int i = 0; i < kTableSize; ++i) {
        Translate(row, 0.0f, 26.9f - kRowSpacing * static_cast<float>(i), 0.0f);
        // Row and left offsets come before the list pose, so rows are spaced along the tilted list
        // and not straight down the screen.
        plateMatrices[static_cast<size_t>(i)] = row * left * list;
    }
    // Tells only whether the quad was made; the matrices are filled either way.
    return made;
}

void PlateCarousel::Release() {
    // Every loaded entry, not only those below the count: a texture loaded for a plate at or past
    // the count would otherwise never be given back.
    for (TextureEntry*& texture : plateTextures) {
        if (texture) Engine().textures.ReleaseTexture(texture);
        // Clearing the entry lets a second Release, or a later load into it, pass without giving
        // the same texture back twice.
        texture = nullptr;
    }
    if (arrowQuad) Engine().graphics.ReleaseVertexBuffer(arrowQuad);
    arrowQuad = 0;
}

void PlateCarousel::SetPlateCount(int count) {
    if (count < 0 || count > kMaxPlates) {
        const int clamped = count < 0 ? 0 : kMaxPlates;
        DebugLine("PlateCarousel: %d plates asked, %d kept", count, clamped);
        count = clamped;
    }
    // The count is clamped before it is narrowed to int8_t, where a large number would change its
    // value.
    plateCount = static_cast<int8_t>(count);
}

TextureEntry* PlateCarousel::LoadPlateTexture(uint8_t plate, const std::string& name) {
    // A reference to the table entry, so the load below stores straight into it. The index is not
    // checked: the caller must pass a plate inside the table.
    TextureEntry*& entry = plateTextures[plate];
    // A plate loaded twice gives its first texture back rather than losing it.
    if (entry) Engine().textures.ReleaseTexture(entry);
    entry = Engine().textures.LoadTexture(name, kTextureFlags);
    return entry;
}

void PlateCarousel::Reset() {
    rowClocks.fill(0.0f);
    chosenClock = 0.0f;
    spareWord = 0;
    spareWord2 = 0;
    // Only plates below plateCount are cleared, so set the count before calling Reset.
    for (int k = 0; k < plateCount; ++k) {
        wobbleClocks[static_cast<size_t>(k)] = 0.0f;
        spareWords[static_cast<size_t>(k)] = 0;
    }
}

bool PlateCarousel::GetPlateMatrix(uint8_t plate, Matrix& out) const {
    // Admits the current plate and four on either side: with current 6, plates 2 to 10. Outside
    // that range out is left untouched.
    if (current - 5 >= plate || plate >= current + 5) return false;
    out = plateMatrices[plate];
    return true;
}

void PlateCarousel::BeginDraw() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    const uint32_t depth = Engine().graphics.DepthSurfaceBound() ? 1 : 0;
    device->SetRenderState(RenderState::SpecularEnable, 0);
    device->SetRenderState(RenderState::LocalViewer, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 1);
    // Lighting is on regardless of the graphics setting, since the plates have a light of their
    // own.
    device->SetRenderState(RenderState::Lighting, 1);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::ZEnable, depth);
    device->SetRenderState(RenderState::ZWriteEnable, depth);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    if (MenuLights* lights = CarouselLights()) lights->EnablePlateLight();
}

void PlateCarousel::EndDraw() {
    if (MenuLights* lights = CarouselLights()) {
        lights->DisableFillLight();
        lights->DisablePlateLight();
        lights->DisableSpareLights();
    }
    SetMenuFlatStates();
}

bool PlateCarousel::StartDraw() {
    // No plates: nothing to choose and nothing to draw (a wrap would make current -1).
    if (plateCount <= 0) return false;
    // Without a source the art is empty, and DrawPlate then draws nothing.
    art_ = artSource ? artSource() : PlateCarouselArt{};
    ModelManager& models = Engine().models;
    models.model = art_.plate;
    // Each plate binds its own texture in DrawPlate, so the model's textures are skipped.
    // EndPlates must clear this before other models are drawn.
    models.skipTextures = 1;
    BeginDraw();
    Engine().graphics.SetLinearFilter();
    return true;
}

void PlateCarousel::EndPlates() {
    Engine().models.skipTextures = 0;
}

bool PlateCarousel::ForegroundShown() {
    const BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    // Without a background camera the foreground counts as shown.
    return !camera || camera->IsForegroundShown();
}

void PlateCarousel::DrawPlate(int plate, const Matrix& placement, bool foregroundTest) {
    if (!art_.plate || (foregroundTest && !ForegroundShown())) return;
    ModelManager& models = Engine().models;
    models.model = art_.plate;
    models.worldMatrix = &placement;
    const TextureEntry* texture = plateTextures[static_cast<size_t>(plate)];
    RenderDevice* device = Shell().app.Device();
    if (texture && device) device->SetTexture(0, texture->texture);
    models.DrawModel();
    // placement belongs to the caller, so the manager must not keep its address after the draw.
    models.worldMatrix = nullptr;
}

}  // namespace bex
