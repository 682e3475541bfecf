#include "modes/exhibition/ExhibitionAssets.h"

#include <array>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "modes/exhibition/ExhibitionScreen.h"

namespace bex {

const char* const kTypePlateTextures[8] = {
    "Menu\\plate_tex\\Qvz\\p_1vs1",         "Menu\\plate_tex\\Qvz\\p_2vs2",
    "Menu\\plate_tex\\Qvz\\p_2vs2tm",       "Menu\\plate_tex\\Qvz\\p_t_t_match",
    "Menu\\plate_tex\\Qvz\\p_fatal_4way",   "Menu\\plate_tex\\Qvz\\p_battle_royal",
    "Menu\\plate_tex\\Qvz\\p_h_match_1vs2", "Menu\\plate_tex\\Qvz\\p_h_match_1vs3"};

namespace {

constexpr char kFolder[] = "Menu\\";
constexpr uint32_t kTitleFlags = 16;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kColouredFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kLitFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;

constexpr const char* kWindowModels[5] = {"Menu\\up&left_win.fml", "Menu\\low&left_win.fml",
                                          "Menu\\up&right_win.fml", "Menu\\low&right_win.fml",
                                          "Menu\\n_window_for_t2.fml"};
constexpr const char* kLightModels[4] = {"Menu\\Light_mselect.fml", "Menu\\light3.fml",
                                         "Menu\\Light_mselect_b.fml", "Menu\\light3_black.fml"};
constexpr const char* kLightTextures[3] = {"Menu\\light", "Menu\\light2", "Menu\\stump"};
constexpr const char* kCursorTextures[3] = {"Menu\\cursor1", "Menu\\cursor2", "Menu\\cursor3"};
constexpr const char* kTitleTextures[3] = {"Menu\\title\\Exhibition", "Menu\\title\\t_ssselect",
                                           "Menu\\title\\t_m_select"};
constexpr const char* kVsPictures[2] = {"Menu\\superster_pictures\\superstars_3",
                                        "Menu\\superster_pictures\\superstars_2"};

struct ColouredVertex24 {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};
struct LitVertex32 {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
static_assert(sizeof(ColouredVertex24) == 24);
static_assert(sizeof(LitVertex32) == 32);

// Unit quads in strip order: top left, top right, bottom left, bottom right.
constexpr std::array<ColouredVertex24, 4> kColouredQuad = {{{-0.5f, 0.5f, 0.0f, kWhite, 0, 0},
                                                            {0.5f, 0.5f, 0.0f, kWhite, 1, 0},
                                                            {-0.5f, -0.5f, 0.0f, kWhite, 0, 1},
                                                            {0.5f, -0.5f, 0.0f, kWhite, 1, 1}}};
constexpr std::array<LitVertex32, 4> kLitQuad = {{{-0.5f, 0.5f, 0, 0, 0, -1, 0, 0},
                                                  {0.5f, 0.5f, 0, 0, 0, -1, 1, 0},
                                                  {-0.5f, -0.5f, 0, 0, 0, -1, 0, 1},
                                                  {0.5f, -0.5f, 0, 0, 0, -1, 1, 1}}};

template <class Quad>
bool MakeBuffer(uint32_t& handle, const Quad& quad, uint32_t format) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, format, static_cast<uint32_t>(Pool::Default)};
    return graphics.CreateVertexBufferWithData(handle, quad.data(), sizeof(Quad));
}

template <size_t N>
void LoadTextures(std::array<TextureEntry*, N>& out, const char* const (&names)[N],
                  uint32_t flags) {
    TextureManager& textures = Engine().textures;
    for (size_t k = 0; k < N; ++k)
        out[k] = textures.LoadTexture(names[k], flags);
}

template <size_t N>
void ReleaseTextures(std::array<TextureEntry*, N>& entries) {
    TextureManager& textures = Engine().textures;
    for (TextureEntry*& entry : entries) {
        if (entry) textures.ReleaseTexture(entry);
        entry = nullptr;
    }
}

void FreeModel(ModelData*& model) {
    ModelManager& models = Engine().models;
    if (!model) return;
    // The current-model slot must not keep pointing at what goes here.
    if (models.model == model) models.model = nullptr;
    models.FreeFML(model);
    model = nullptr;
}

}  // namespace

void LoadExhibitionAssets(ExhibitionScreen& screen) {
    for (size_t k = 0; k < 5; ++k)
        screen.apWindowModel[k] = LoadFML(kWindowModels[k], kFolder, 0);
    for (size_t k = 0; k < 4; ++k)
        screen.apLightModel[k] = LoadFML(kLightModels[k], kFolder, 2);
    screen.pVsModel = LoadFML("Menu\\VS_letter.fml", kFolder, 0);
    LoadTextures(screen.apLightTexture, kLightTextures, 0);
    LoadTextures(screen.apCursorTexture, kCursorTextures, 0);
    TextureManager& textures = Engine().textures;
    for (size_t t = 0; t < screen.apColourBar.size(); ++t) {
        const std::string name = "Menu\\colorbar_p" + std::to_string(t);
        screen.apColourBar[t] = textures.LoadTexture(name, 0);
    }
    LoadTextures(screen.apTitleTexture, kTitleTextures, kTitleFlags);
    LoadTextures(screen.apVsPicture, kVsPictures, 0);
}

bool CreateExhibitionQuads(ExhibitionScreen& screen) {
    bool made = MakeBuffer(screen.hStampQuad, kLitQuad, kLitFormat);
    made = MakeBuffer(screen.hMenuQuad, kColouredQuad, kColouredFormat) && made;
    made = MakeBuffer(screen.hTitleQuad, kColouredQuad, kColouredFormat) && made;
    made = MakeBuffer(screen.hVsQuad, kLitQuad, kLitFormat) && made;
    return made;
}

void ReleaseExhibitionAssets(ExhibitionScreen& screen) {
    for (ModelData*& model : screen.apWindowModel)
        FreeModel(model);
    for (ModelData*& model : screen.apLightModel)
        FreeModel(model);
    FreeModel(screen.pVsModel);
    ReleaseTextures(screen.apLightTexture);
    ReleaseTextures(screen.apCursorTexture);
    ReleaseTextures(screen.apColourBar);
    ReleaseTextures(screen.apTitleTexture);
    ReleaseTextures(screen.apVsPicture);
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t* buffer :
         {&screen.hStampQuad, &screen.hMenuQuad, &screen.hTitleQuad, &screen.hVsQuad}) {
        if (*buffer) graphics.ReleaseVertexBuffer(*buffer);
        *buffer = 0;
    }
}

}  // namespace bex
