/*
 * Loads the models and textures the exhibition screen draws with, builds its four quads, and frees
 * all of it again. The load and create functions write straight into the screen's members and the
 * release function walks the same members, so the screen is the only record of what is held.
 * Whatever is added to the load therefore has to be added to the release too. Only quad creation
 * reports failure; the load returns nothing.
 */
#include "modes/exhibition/ExhibitionAssets.h"

#include <array>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/ScreenAssets.h"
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

// N is deduced from the array and from the name list, so a list that is longer or shorter than its
// array fails to compile instead of leaving entries unset.
template <size_t N>
void LoadTextures(std::array<TextureEntry*, N>& out, const char* const (&names)[N],
                  uint32_t flags) {
    TextureManager& textures = Engine().textures;
    for (size_t k = 0; k < N; ++k)
        out[k] = textures.LoadTexture(names[k], flags);
}

template <size_t N>
void ReleaseTextures(std::array<TextureEntry*, N>& entries) {
    // Bound by reference, so the release call gets the array's own pointer and not a copy of it.
    for (TextureEntry*& entry : entries)
        ReleaseScreenTexture(entry);
}

}  // namespace

void LoadExhibitionAssets(ExhibitionScreen& screen) {
    // The counts of these two loops are written out and must match both the name lists and the
    // screen's arrays. Unlike LoadTextures, nothing checks them at compile time.
    for (size_t k = 0; k < 5; ++k)
        screen.apWindowModel[k] = LoadFML(kWindowModels[k], kFolder, 0);
    for (size_t k = 0; k < 4; ++k)
        screen.apLightModel[k] = LoadFML(kLightModels[k], kFolder, 2);
    screen.pVsModel = LoadFML("Menu\\VS_letter.fml", kFolder, 0);
    LoadTextures(screen.apLightTexture, kLightTextures, 0);
    LoadTextures(screen.apCursorTexture, kCursorTextures, 0);
    TextureManager& textures = Engine().textures;
    // The index becomes part of the file name, so entry 3 loads colorbar_p3. DrawRuleRows picks
    // the entry by match type, which ties the number in the name to the type.
    for (size_t t = 0; t < screen.apColourBar.size(); ++t) {
        const std::string name = "Menu\\colorbar_p" + std::to_string(t);
        screen.apColourBar[t] = textures.LoadTexture(name, 0);
    }
    LoadTextures(screen.apTitleTexture, kTitleTextures, kTitleFlags);
    LoadTextures(screen.apVsPicture, kVsPictures, 0);
}

bool CreateExhibitionQuads(ExhibitionScreen& screen) {
    bool made = MakePickStampQuad(screen.hStampQuad);
    // The call stands to the left of &&, so it runs even after an earlier quad failed. The other
    // way round, one failure would skip the quads after it.
    made = MakeMenuQuad(screen.hMenuQuad) && made;
    made = MakeMenuQuad(screen.hTitleQuad) && made;
    made = MakeLitQuad(screen.hVsQuad) && made;
    return made;
}

void ReleaseExhibitionAssets(ExhibitionScreen& screen) {
    for (ModelData*& model : screen.apWindowModel)
        FreeScreenModel(model);
    for (ModelData*& model : screen.apLightModel)
        FreeScreenModel(model);
    FreeScreenModel(screen.pVsModel);
    ReleaseTextures(screen.apLightTexture);
    ReleaseTextures(screen.apCursorTexture);
    ReleaseTextures(screen.apColourBar);
    ReleaseTextures(screen.apTitleTexture);
    ReleaseTextures(screen.apVsPicture);
    for (uint32_t* buffer :
         {&screen.hStampQuad, &screen.hMenuQuad, &screen.hTitleQuad, &screen.hVsQuad})
        ReleaseQuad(*buffer);
}

}  // namespace bex
