#include <array>
#include <string>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/LitQuadVertex.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/titlematch/BeltTable.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace bex {

namespace {

constexpr char kFolder[] = "Menu\\";
constexpr uint32_t kTitleFlags = 16;

struct NamedTexture {
    TitleMatchScreen::Texture index;
    const char* name;
    uint32_t flags;
};

// The screen's textures but the opponent's picture, in the order they are loaded.
constexpr NamedTexture kTextures[] = {
    {TitleMatchScreen::kLightS, "Menu\\light_s", 0},
    {TitleMatchScreen::kLr, "Menu\\LR", 0},
    {TitleMatchScreen::kCursor1, "Menu\\cursor1", 0},
    {TitleMatchScreen::kCursor2, "Menu\\cursor2", 0},
    {TitleMatchScreen::kCursor3, "Menu\\cursor3", 0},
    {TitleMatchScreen::kStump, "Menu\\stump", 0},
    {TitleMatchScreen::kGameOver, "Menu\\plate_tex\\titlematch\\p_gameover", kTitleFlags},
    {TitleMatchScreen::kTitleMatchTitle, "Menu\\title\\title_match", kTitleFlags},
    {TitleMatchScreen::kSelectTitle, "Menu\\title\\t_ssselect", kTitleFlags},
    {TitleMatchScreen::kSemifinalTitle, "Menu\\title\\t_semifinal", kTitleFlags},
    {TitleMatchScreen::kFinalTitle, "Menu\\title\\t_final", kTitleFlags},
    {TitleMatchScreen::kMatchStrip, "Menu\\title\\1_10match", 0},
};

struct ColouredVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(ColouredVertex) == kMenuQuadStride);

constexpr std::array<ColouredVertex, 4> kUnitQuad = {{{-0.5f, 0.5f, 0.0f, 0xFFFFFFFFu, 0, 0},
                                                      {0.5f, 0.5f, 0.0f, 0xFFFFFFFFu, 1, 0},
                                                      {-0.5f, -0.5f, 0.0f, 0xFFFFFFFFu, 0, 1},
                                                      {0.5f, -0.5f, 0.0f, 0xFFFFFFFFu, 1, 1}}};

bool MakeQuad(uint32_t& handle, bool lit) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, lit ? kVsQuadFormat : kMenuQuadFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!lit)
        return graphics.CreateVertexBufferWithData(handle, kUnitQuad.data(), sizeof(kUnitQuad));
    const std::array<LitQuadVertex, 4> blank{};
    return graphics.CreateVertexBufferWithData(handle, blank.data(), sizeof(blank)) &&
           WriteLitQuad(handle, -0.5f, 0.5f, 0.5f, -0.5f, kWholePicture);
}

void FreeModel(ModelData*& model) {
    ModelManager& models = Engine().models;
    if (!model) return;
    // The current-model slot must not keep pointing at what goes here.
    if (models.model == model) models.model = nullptr;
    models.FreeFML(model);
    model = nullptr;
}

void FreeTexture(TextureEntry*& entry) {
    if (entry) Engine().textures.ReleaseTexture(entry);
    entry = nullptr;
}

}  // namespace

void TitleMatchScreen::LoadAssets() {
    for (size_t k = 0; k < quadBuffers.size(); ++k)
        MakeQuad(quadBuffers[k], k == kLitQuad);
    material = Material{};
    material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    material.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    material.power = 50.0f;
    TextureManager& manager = Engine().textures;
    for (size_t b = 0; b < beltColourBars.size(); ++b)
        beltColourBars[b] = manager.LoadTexture(kBeltTable[b].colourBar, 0);
    for (const NamedTexture& t : kTextures)
        textures[t.index] = manager.LoadTexture(t.name, t.flags);
    textures[kOpponentPicture] = RosterPicturePanel::LoadPicture(0);
    sideWindowModel = LoadFML("Menu\\n_window_for_t.fml", kFolder, 0);
    selectFrameModel = LoadFML("Menu\\select_frame2.fml", kFolder, 2);
    vsModel = LoadFML("Menu\\VS_letter.fml", kFolder, 0);
}

void TitleMatchScreen::ReleaseAssets() {
    for (TextureEntry*& entry : textures)
        FreeTexture(entry);
    for (TextureEntry*& entry : beltColourBars)
        FreeTexture(entry);
    FreeModel(sideWindowModel);
    FreeModel(selectFrameModel);
    FreeModel(vsModel);
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t& buffer : quadBuffers) {
        if (buffer) graphics.ReleaseVertexBuffer(buffer);
        buffer = 0;
    }
}

}  // namespace bex
