// What the screen makes at Init and frees at Release: its widgets, models, textures, quad
// buffers and materials.
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PopupBox.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex {

namespace {

// Builds what the tournament screen needs to draw and frees it again, in two separate pairs.
// LoadAssets fills the member arrays for quads, materials, textures and models, the last two from
// the tables below, and ReleaseAssets walks the quad, texture and model arrays to free them.
// InitWidgets builds the menus, pickers, bars, windows and popups, and ReleaseWidgets takes them
// down. Loading models also changes the engine's shared model scale.
constexpr char kFolder[] = "Menu\\";
constexpr uint32_t kTitleFlags = 16;
constexpr uint32_t kSelectFrameFlags = 2;
constexpr float kMenuModelScale = 1.06f;
constexpr uint8_t kBottomBarKind = 4;
constexpr uint8_t kTitleBarKind = 1;
constexpr uint8_t kMessageType = 15;
constexpr uint8_t kDialogType = 0;
constexpr uint8_t kArrowStyle = 5;

struct NamedModel {
    const char* name;
    uint32_t flags;
};

// In load order; the first kScaledModels keep the list's scale.
constexpr NamedModel kModels[TournamentScreen::kModelCount] = {
    {"Menu\\n_window_for_t.fml", 0},
    {"Menu\\n_window_for_t2.fml", 0},
    {"Menu\\select_frame2.fml", kSelectFrameFlags},
    {"Menu\\select_cursor.fml", 0},
    {"Menu\\c_window6_2.fml", 0},
    {"Menu\\c_window2.fml", 0},
    {"Menu\\tou_1vs1_bar.fml", 0},
    {"Menu\\n_win_for_3th.fml", 0},
    {"Menu\\tou_3thread_bar.fml", 0},
    {"Menu\\tou_f4way_bar2.fml", 0},
    {"Menu\\VS_letter.fml", 0},
};
// Models 0 to 3 load under the scale that is set when LoadAssets is called. From index 4,
// c_window6_2.fml, they load at 1.0, so moving a row across this border changes the scale it is
// loaded with.
constexpr int kScaledModels = 4;

struct NamedTexture {
    TournamentScreen::Texture index;
    const char* name;
    uint32_t flags;
};

// Each row names its own slot in apTexture, so the order of rows is free. A texture index without
// a row is not written by LoadAssets.
constexpr NamedTexture kTextures[] = {
    {TournamentScreen::kLightS, "Menu\\light_s", 0},
    {TournamentScreen::kCursor2, "Menu\\cursor2", 0},
    {TournamentScreen::kCursor3, "Menu\\cursor3", 0},
    {TournamentScreen::kFaceAtlas, "Menu\\superster_pictures\\superstars_3", 0},
    {TournamentScreen::kModeTitle, "Menu\\title\\crwnbt", kTitleFlags},
    {TournamentScreen::kMatchTitle1, "Menu\\title\\t_1match", kTitleFlags},
    {TournamentScreen::kMatchTitle2, "Menu\\title\\t_2match", kTitleFlags},
    {TournamentScreen::kMatchTitle3, "Menu\\title\\t_3match", kTitleFlags},
    {TournamentScreen::kMatchTitle4, "Menu\\title\\t_4match", kTitleFlags},
    {TournamentScreen::kSemifinalTitle, "Menu\\title\\t_semifinal", kTitleFlags},
    {TournamentScreen::kFinalTitle, "Menu\\title\\t_final", kTitleFlags},
    {TournamentScreen::kResultTitle, "Menu\\title\\t_m_result", kTitleFlags},
    {TournamentScreen::kKindStrip, "Menu\\title\\Tournament_2", kTitleFlags},
    {TournamentScreen::kPageArrows, "Menu\\LR", 0},
};

// Uses one value for the red, green and blue of all three colours and keeps alpha at 1. Fields not
// set here keep what Material{} gives them.
Material FlatMaterial(float value, float power) {
    Material material{};
    material.diffuse = {value, value, value, 1.0f};
    material.ambient = {value, value, value, 1.0f};
    material.specular = {value, value, value, 1.0f};
    material.power = power;
    return material;
}

}  // namespace

void TournamentScreen::LoadAssets() {
    for (size_t k = 0; k < anQuad.size(); ++k) {
        if (k == kLitQuad) {
            MakeLitQuad(anQuad[k]);
        } else {
            MakeMenuQuad(anQuad[k]);
        }
    }
    aMaterial[kWhite] = WhiteMenuMaterial();
    aMaterial[kBlack] = Material{};
    aMaterial[kGrey] = FlatMaterial(0.5f, 50.0f);
    TextureManager& textures = Engine().textures;
    for (const NamedTexture& t : kTextures)
        apTexture[t.index] = textures.LoadTexture(t.name, t.flags);
    // A reference, so the writes below reach the engine's own modelScale and outlast this method.
    float& scale = Engine().models.modelScale;
    for (int m = 0; m < kModelCount; ++m) {
        if (m == kScaledModels) scale = 1.0f;
        apModel[static_cast<size_t>(m)] = LoadFML(kModels[m].name, kFolder, kModels[m].flags);
    }
    // Leaves the menu scale of 1.06 behind rather than the value found on entry, so models loaded
    // later by other code start from it.
    scale = kMenuModelScale;
}

void TournamentScreen::ReleaseAssets() {
    for (TextureEntry*& entry : apTexture)
        ReleaseScreenTexture(entry);
    for (ModelData*& model : apModel)
        FreeScreenModel(model);
    for (uint32_t& buffer : anQuad)
        ReleaseQuad(buffer);
}

// Assigning over a live help bar or arrow popup would destroy it without the Release or
// ReleaseBuffers call that ReleaseWidgets makes first, so release the widgets before running this
// again.
void TournamentScreen::InitWidgets() {
    InitKindMenu();
    InitPickers();
    pBottomBar = std::make_unique<MenuUnderBar>();
    pBottomBar->Reset();
    pBottomBar->SetKind(kBottomBarKind);
    pTitleBar = std::make_unique<MenuUnderBar>();
    pTitleBar->Reset();
    pTitleBar->SetKind(kTitleBarKind);
    pMessageWindow = std::make_unique<MenuWindowFrame>();
    pMessageWindow->SetType(kMessageType);
    pMessageWindow->SetPosition(0.0f, 8.8f);
    pDialogWindow = std::make_unique<MenuWindowFrame>();
    pDialogWindow->SetType(kDialogType);
    pDialogWindow->SetPosition(0.0f, 0.0f);
    pHelpBar = std::make_unique<HelpBar>();
    pHelpBar->Init();
    // One height for each arrow popup, mirrored about zero. A third popup would read past this
    // array.
    const int32_t arrowHeights[2] = {37, -37};
    for (size_t k = 0; k < apArrowPopup.size(); ++k) {
        apArrowPopup[k] = std::make_unique<PopupBox>();
        apArrowPopup[k]->CreateBuffers();
        apArrowPopup[k]->Open2D(90, arrowHeights[k], kArrowStyle);
    }
}

void TournamentScreen::ReleaseWidgets() {
    ReleaseKindMenu();
    ReleasePickers();
    pBottomBar.reset();
    pTitleBar.reset();
    pMessageWindow.reset();
    pDialogWindow.reset();
    // Release and ReleaseBuffers need the living object, so they come before reset. The null
    // checks let this run when the widgets were not made or are already gone.
    if (pHelpBar) pHelpBar->Release();
    pHelpBar.reset();
    for (auto& box : apArrowPopup) {
        if (box) box->ReleaseBuffers();
        box.reset();
    }
}

}  // namespace bex
