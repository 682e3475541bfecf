/*
 * Loads and releases what the title match screen draws with: quad buffers, material, textures and
 * three models. LoadAssets fills the screen's members, which the drawing methods then read by
 * index. ReleaseAssets goes through the same members, so anything added to one must be added to
 * the other.
 */
#include <array>
#include <string>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/titlematch/BeltTable.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace bex {

namespace {

constexpr char kFolder[] = "Menu\\";
constexpr uint32_t kTitleFlags = 16;

// Each entry carries its own index into the textures array, so the load order need not follow the
// order of the enumeration.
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

}  // namespace

// The lit quad and the stamp quad are made by their own functions and the rest are plain menu
// quads, so a buffer must be drawn with the format that belongs to its index.
void TitleMatchScreen::LoadAssets() {
    for (size_t k = 0; k < quadBuffers.size(); ++k) {
        if (k == kLitQuad) {
            MakeLitQuad(quadBuffers[k]);
        } else if (k == kStampQuad) {
            MakePickStampQuad(quadBuffers[k]);
        } else {
            MakeMenuQuad(quadBuffers[k]);
        }
    }
    material = WhiteMenuMaterial();
    TextureManager& manager = Engine().textures;
    // The loop is bounded by the array of bars, not by the belt table, so the table needs at least
    // as many rows as there are bars.
    for (size_t b = 0; b < beltColourBars.size(); ++b)
        beltColourBars[b] = manager.LoadTexture(kBeltTable[b].colourBar, 0);
    for (const NamedTexture& t : kTextures)
        textures[t.index] = manager.LoadTexture(t.name, t.flags);
    // This index is not in kTextures, so it is filled here, starting with picture 0.
    textures[kOpponentPicture] = RosterPicturePanel::LoadPicture(0);
    sideWindowModel = LoadFML("Menu\\n_window_for_t.fml", kFolder, 0);
    selectFrameModel = LoadFML("Menu\\select_frame2.fml", kFolder, 2);
    vsModel = LoadFML("Menu\\VS_letter.fml", kFolder, 0);
}

// The loops bind to the stored pointers and buffer names themselves, not to copies. The opponent's
// picture needs no line of its own, because it is one of the textures.
void TitleMatchScreen::ReleaseAssets() {
    for (TextureEntry*& entry : textures)
        ReleaseScreenTexture(entry);
    for (TextureEntry*& entry : beltColourBars)
        ReleaseScreenTexture(entry);
    FreeScreenModel(sideWindowModel);
    FreeScreenModel(selectFrameModel);
    FreeScreenModel(vsModel);
    for (uint32_t& buffer : quadBuffers)
        ReleaseQuad(buffer);
}

}  // namespace bex
