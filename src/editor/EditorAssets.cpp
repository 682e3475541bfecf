// What the editor makes at Init and frees at Release besides its plate menus: the under-bars,
// panel windows and help bar, the move menus' string tables, textures, models, poses, vertex
// buffers and the material. A missing texture, model or pose leaves its entry empty.
#include <array>
#include <string>

#include "editor/WrestlerEditor.h"
#include "editor/moves/preview/MovePreview.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/motion/MotionCache.h"
#include "frontend/draw/LitQuadVertex.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/RosterPictures.h"

namespace bex {

namespace {

constexpr uint8_t kUnderBarKind = 1;
constexpr uint32_t kTitleFlags = 16;
constexpr char kModelFolder[] = "Menu\\";
constexpr uint32_t kRingFlags = 2;
constexpr float kMenuModelScale = 1.06f;

struct WindowPlace {
    uint8_t type;
    float x;
    float y;
};

// Row k belongs to panelWindows[k], so the order of the rows must follow the use of that array.
constexpr std::array<WindowPlace, WrestlerEditor::kPanelWindows> kWindows = {{{6, 0.0f, -4.5f},
                                                                              {0, 0.0f, -4.5f},
                                                                              {19, -9.5f, -4.25f},
                                                                              {2, 9.0f, 0.0f},
                                                                              {17, -9.5f, -4.25f},
                                                                              {18, -9.5f, -4.25f},
                                                                              {16, 9.0f, -9.5f},
                                                                              {19, 0.0f, -4.75f},
                                                                              {6, 0.0f, -5.5f},
                                                                              {0, 0.0f, 0.0f},
                                                                              {2, 9.0f, -1.0f},
                                                                              {5, 0.0f, -1.0f}}};

// The move menus' string tables: level 2, the level-3, level-4 and leaf tables.
std::string MovePlateTextPath(int k) {
    // The number in the name restarts at 1 on each level: k = 1..7 gives 3rd1..3rd7, k = 8..16
    // gives 4th1..4th9, and k = 17 starts again at 5th1.
    constexpr char kFolder[] = "FemtalFiles\\string\\MovPlate";
    if (k == 0) return std::string(kFolder) + "2nd.str";
    if (k <= 7) return std::string(kFolder) + "3rd" + std::to_string(k) + ".str";
    if (k <= 16) return std::string(kFolder) + "4th" + std::to_string(k - 7) + ".str";
    return std::string(kFolder) + "5th" + std::to_string(k - 16) + ".str";
}

struct NamedTexture {
    WrestlerEditor::Texture index;
    const char* name;
    uint32_t flags;
};

// The named ones; the colour bars, the picture sheets and the roster picture follow a pattern.
constexpr NamedTexture kNamedTextures[] = {
    {WrestlerEditor::kTitle, "Menu\\title\\Create_a_ss", kTitleFlags},
    {WrestlerEditor::kCursor1, "Menu\\cursor1", 0},
    {WrestlerEditor::kCursor2, "Menu\\cursor2", 0},
    {WrestlerEditor::kCursor3, "Menu\\cursor3", 0},
    {WrestlerEditor::kPageArrows, "Menu\\LR", 0},
    {WrestlerEditor::kSignBoards, "Menu\\signboard\\signcard_all", 0},
    {WrestlerEditor::kAppearanceParts, "Menu\\app_parts", 0},
    {WrestlerEditor::kMoveStatus, "Menu\\moves_status", 0},
    {WrestlerEditor::kEntranceSpeed, "Menu\\EntSpeed", 0},
    {WrestlerEditor::kUnderBar, "Menu\\css_underbar", 0},
    {WrestlerEditor::kSavePlate, "Menu\\plate_tex\\p_save_this_ss", kTitleFlags},
    {WrestlerEditor::kBackground, "Menu\\bg\\bg_cas", 0},
    {WrestlerEditor::kFogOff, "Menu\\EntPrev\\fog\\fog_off", 0},
    {WrestlerEditor::kHallFog, "Menu\\EntPrev\\hall\\b_fog", 0},
    {WrestlerEditor::kSlopeLight, "Menu\\EntPrev\\megaslight\\megas_l_c", 0},
};

// The ring must stay last: LoadAssets recognises it by its position, not its name, and gives it
// its own scale and flags.
constexpr const char* kModelNames[WrestlerEditor::kModels] = {
    "Menu\\c_window_top20.fml", "Menu\\stratum_bar.fml", "Menu\\subtitle_bar.fml",
    "Menu\\PRV_RING.fml"};

// A null name keeps the slot empty while the later indices stay in place. The first two slots name
// the same file and are loaded and released one by one.
constexpr const char* kPoseNames[WrestlerEditor::kPoses] = {"Basic\\TA_POSE.fmo",
                                                            "Basic\\TA_POSE.fmo",
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            "Basic\\LADY_POSE.fmo",
                                                            "Ruvex\\Versus\\CHAR_SEL_01.fmo"};

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kHalfBlack = 0x80000000u;

// Creates a buffer that is filled once. The size comes from sizeof, so Vertices must be a fixed
// array such as std::array; a std::vector would give the size of its own object instead of its
// elements.
template <class Vertices>
void MakeBuffer(uint32_t& handle, const Vertices& vertices, uint32_t format) {
    GraphicsDevice& graphics = Engine().graphics;
    // The create call takes no usage, format or pool, so they have to be set here beforehand, on
    // each call.
    graphics.bufferDefaults = {Usage::kWriteOnly, format, static_cast<uint32_t>(Pool::Default)};
    graphics.CreateVertexBufferWithData(handle, vertices.data(), sizeof(vertices));
}

// Takes half sizes, centred on the origin. The corners run top left, top right, bottom left,
// bottom right, which is the order a triangle strip needs, and v grows downwards while y grows
// upwards.
std::array<MenuQuadVertex, 4> FlatQuad(float halfWidth, float halfHeight, uint32_t colour) {
    return {{{-halfWidth, halfHeight, 0.0f, colour, 0.0f, 0.0f},
             {halfWidth, halfHeight, 0.0f, colour, 1.0f, 0.0f},
             {-halfWidth, -halfHeight, 0.0f, colour, 0.0f, 1.0f},
             {halfWidth, -halfHeight, 0.0f, colour, 1.0f, 1.0f}}};
}

}  // namespace

// Has to run before LoadMovePlateTexts, which uses the text objects without testing them.
void WrestlerEditor::CreateWidgets() {
    for (auto& bar : underBars) {
        bar = std::make_unique<MenuUnderBar>();
        bar->Reset();
        bar->SetKind(kUnderBarKind);
    }
    for (size_t k = 0; k < panelWindows.size(); ++k) {
        panelWindows[k] = std::make_unique<MenuWindowFrame>();
        panelWindows[k]->SetType(kWindows[k].type);
        panelWindows[k]->SetPosition(kWindows[k].x, kWindows[k].y);
    }
    helpBar = std::make_unique<HelpBar>();
    helpBar->Init();
    for (auto& text : movePlateTexts) {
        text = std::make_unique<MessageText>();
        text->Init();
    }
}

// Release is called on the help bar and the texts before their objects are destroyed. The null
// tests let this run when they were not created or are already gone.
void WrestlerEditor::ReleaseWidgets() {
    for (auto& bar : underBars)
        bar.reset();
    for (auto& window : panelWindows)
        window.reset();
    if (helpBar) helpBar->Release();
    helpBar.reset();
    for (auto& text : movePlateTexts) {
        if (text) text->Release();
        text.reset();
    }
}

void WrestlerEditor::LoadMovePlateTexts() {
    for (int k = 0; k < kMovePlateTexts; ++k)
        movePlateTexts[static_cast<size_t>(k)]->Load(MovePlateTextPath(k).c_str());
}

// Fills the texture, model, pose and buffer arrays by index, so the enumerators and the tables
// above must agree. ReleaseAssets is its counterpart.
void WrestlerEditor::LoadAssets() {
    TextureManager& manager = Engine().textures;
    for (const NamedTexture& t : kNamedTextures)
        textures[t.index] = manager.LoadTexture(t.name, t.flags);
    // The nine colour bars need consecutive indices from kColourBar0. Their file numbers start at
    // 0, whereas the five picture sheets below start at 1.
    for (int k = 0; k < 9; ++k)
        textures[kColourBar0 + static_cast<size_t>(k)] =
            manager.LoadTexture("Menu\\colorbar_p" + std::to_string(k), 0);
    for (int k = 0; k < 5; ++k)
        textures[kPictures1 + static_cast<size_t>(k)] =
            manager.LoadTexture("Menu\\superster_pictures\\superstars_" + std::to_string(k + 1), 0);
    const std::string rosterPicture = RosterPictures::PictureName(0, false);
    // One picture fills two entries through two loads, which matches the separate release of each
    // entry in ReleaseAssets.
    textures[kRosterPicture] = manager.LoadTexture(rosterPicture, 0);
    textures[kRosterPictureCopy] = manager.LoadTexture(rosterPicture, 0);

    // A reference to the engine's shared scale, so what is written here outlasts this function.
    // The models before the ring load with the value found on entry, the ring with 1.0, and 1.06
    // stays in force afterwards.
    float& scale = Engine().models.modelScale;
    for (int m = 0; m < kModels; ++m) {
        const bool ring = m == kModels - 1;
        if (ring) scale = 1.0f;
        models[static_cast<size_t>(m)] =
            LoadFML(kModelNames[m], kModelFolder, ring ? kRingFlags : 0);
    }
    scale = kMenuModelScale;

    for (int p = 0; p < kPoses; ++p)
        poseMotions[static_cast<size_t>(p)] = kPoseNames[p] ? LoadFMO(kPoseNames[p]) : nullptr;

    GraphicsDevice& graphics = Engine().graphics;
    // The one buffer made without contents: it has room for four vertices and is dynamic, so it
    // can be rewritten while running. The others are filled as they are created.
    graphics.CreateVertexBuffer(4 * kMenuQuadStride, Usage::kDynamic | Usage::kWriteOnly,
                                kMenuQuadFormat, static_cast<uint32_t>(Pool::Default),
                                buffers[kDynamicQuad]);
    MakeBuffer(buffers[kWhiteQuad], FlatQuad(1.0f, 1.0f, kWhite), kMenuQuadFormat);
    // Each row holds position, normal and texture coordinates. The normals point along -z, towards
    // a viewer looking along +z.
    const std::array<LitQuadVertex, 3> triangle = {
        {{0.0f, 0.5f, 0.0f, 0.0f, 0.0f, -1.0f, 0.5f, 0.0f},
         {0.5f, -0.5f, 0.0f, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f},
         {-0.5f, -0.5f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f}}};
    MakeBuffer(buffers[kTriangle], triangle, kLitQuadVertexFormat);
    std::array<MenuQuadVertex, 8> strip{};
    for (size_t k = 0; k < strip.size(); ++k) {
        // Integer division pairs the vertices into four columns at 0, 1/3, 2/3 and 1, the even
        // ones on top. For k = 5 the column is 2, so x is about 0.167, y is -0.5 and v is 1. Drawn
        // as a strip, this makes three panels side by side.
        const float across = static_cast<float>(k / 2) / 3.0f;
        strip[k] = {across - 0.5f, k % 2 == 0 ? 0.5f : -0.5f, 0.0f, kWhite,
                    across,        k % 2 == 0 ? 0.0f : 1.0f};
    }
    MakeBuffer(buffers[kStrip], strip, kMenuQuadFormat);
    // With half sizes of 0.5 this is a unit square, so a scale factor equals the drawn size; the
    // white quad above measures 2 by 2.
    MakeBuffer(buffers[kShadeQuad], FlatQuad(0.5f, 0.5f, kHalfBlack), kMenuQuadFormat);
    MakeBuffer(buffers[kBackgroundQuad], FlatQuad(5.76f, 4.48f, kWhite), kMenuQuadFormat);

    material = WhiteMenuMaterial();
}

// The loops bind by reference so that the stored pointers and handles themselves are handed over,
// not copies.
void WrestlerEditor::ReleaseAssets() {
    for (TextureEntry*& entry : textures)
        ReleaseScreenTexture(entry);
    // LoadAssets does not fill this entry, but it is released together with the textures.
    ReleaseScreenTexture(scPicture);
    for (ModelData*& model : models)
        FreeScreenModel(model);
    for (uint32_t& buffer : buffers)
        ReleaseQuad(buffer);
    for (MotionEntry*& pose : poseMotions) {
        // Slots without a file name and failed loads are null and are skipped. Clearing the
        // pointer afterwards keeps a second call from releasing the pose twice.
        if (pose) Engine().models.ReleaseFMO(pose);
        pose = nullptr;
    }
    // The move scene is used without a test, so it must still exist when this runs.
    moveScene->ReleaseMotions();
}

}  // namespace bex
