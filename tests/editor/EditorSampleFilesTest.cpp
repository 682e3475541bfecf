#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/lists/EditLists.h"
#include "engine/models/ModelData.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionCache.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"
#include "support/DebugCapture.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

std::vector<std::string> Numbered(const std::string& stem, int first, int last,
                                  const std::string& tail = "") {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(stem + std::to_string(i) + tail);
    return names;
}

// The move menus' plate texts, in the order the editor reads them.
std::vector<std::string> MovePlateTexts() {
    std::vector<std::string> paths = {"FemtalFiles\\string\\MovPlate2nd.str"};
    for (const auto& [level, last] : {std::pair{"3rd", 7}, {"4th", 9}, {"5th", 18}}) {
        for (const std::string& path :
             Numbered(std::string("FemtalFiles\\string\\MovPlate") + level, 1, last, ".str"))
            paths.push_back(path);
    }
    return paths;
}

struct Picture {
    std::string name;
    uint32_t flags;
};

// The editor's own pictures (the roster superstar's is the picture screens') and the plates
// of its menus.
std::vector<Picture> Pictures() {
    std::vector<Picture> pictures = {{"Menu\\title\\Create_a_ss", 16},
                                     {"Menu\\cursor1", 0},
                                     {"Menu\\cursor2", 0},
                                     {"Menu\\cursor3", 0},
                                     {"Menu\\LR", 0}};
    for (const std::string& name : Numbered("Menu\\colorbar_p", 0, 8))
        pictures.push_back({name, 0});
    for (const std::string& name : Numbered("Menu\\superster_pictures\\superstars_", 1, 5))
        pictures.push_back({name, 0});
    for (const char* name :
         {"Menu\\signboard\\signcard_all", "Menu\\app_parts", "Menu\\moves_status",
          "Menu\\EntSpeed", "Menu\\css_underbar", "Menu\\bg\\bg_cas", "Menu\\EntPrev\\fog\\fog_off",
          "Menu\\EntPrev\\hall\\b_fog", "Menu\\EntPrev\\megaslight\\megas_l_c"})
        pictures.push_back({name, 0});
    pictures.push_back({"Menu\\plate_tex\\p_save_this_ss", 16});

    const std::vector<std::pair<std::string, std::vector<const char*>>> plates = {
        {"Menu\\plate_tex\\",
         {"p_create_ss", "p_edit_ss", "p_name", "p_short_name", "p_nickname", "p_gender",
          "p_picture", "p_allies&enem", "p_faction", "p_sign_boards", "p_voice", "p_strength",
          "p_height", "p_weight"}},
        {"Menu\\plate_tex\\CSS_app\\",
         {"p_male",         "p_female",      "p_m_appearance", "p_e_appearance", "p_easy_settings",
          "p_skin_color",   "p_head_o",      "p_body",         "p_right_arm",    "p_left_arm",
          "p_right_leg_gr", "p_left_leg_r",  "p_head_g",       "p_face",         "p_neck",
          "p_shoulder",     "p_body_s",      "p_f_weapon",     "p_hair_style",   "p_mask",
          "p_chest",        "p_waist",       "p_r_shoulder",   "p_l_shoulder",   "p_right_u_arm",
          "p_right_f_arm",  "p_right_hand",  "p_left_u_arm",   "p_left_f_arm",   "p_left_hand",
          "p_right_thigh",  "p_right_leg_v", "p_right_foot",   "p_left_thigh",   "p_left_leg_v",
          "p_left_foot"}},
        {"Menu\\plate_tex\\CSS_moves\\",
         {"p_easy_settings", "p_assign_moves", "p_empty", "control"}},
        {"Menu\\plate_tex\\CSS_entrance\\",
         {"p_lights", "p_fog", "p_camera_flash", "p_fireworks", "p_ent_music", "p_qz_movies",
          "p_vsscreen_m", "p_ent_moves", "p_slope_lights", "p_stage_lights", "p_megas_lights",
          "p_ring_lights", "p_hall_lights", "p_aud_lights", "p_spot_lights", "p_gate_lights"}},
    };
    for (const auto& [folder, names] : plates) {
        for (const char* name : names)
            pictures.push_back({folder + name, PlateCarousel::kTextureFlags});
    }
    return pictures;
}

// Every file the editor opens when it starts is in the sample install and loads.
TEST(EditorSampleFiles, EveryFileTheEditorOpensAtItsStartLoads) {
    FrontEndWorld world;
    DebugCapture debug;
    GameContext& game = world.Game();

    const std::vector<std::string> texts = MovePlateTexts();
    ASSERT_EQ(texts.size(), 35u);
    for (const std::string& path : texts) {
        SCOPED_TRACE(path);
        MessageText text;
        ASSERT_TRUE(text.Init());
        EXPECT_TRUE(text.Load(path.c_str()));
        EXPECT_GT(text.Count(), 0);
        text.Release();
    }

    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.name);
        TextureEntry* entry = game.textures.LoadTexture(picture.name, picture.flags);
        EXPECT_NE(entry, nullptr);
        if (entry) game.textures.ReleaseTexture(entry);
    }

    for (const auto& [name, flags] : {std::pair{"Menu\\c_window_top20.fml", 0u},
                                      {"Menu\\stratum_bar.fml", 0u},
                                      {"Menu\\subtitle_bar.fml", 0u},
                                      {"Menu\\PRV_RING.fml", 2u}}) {
        SCOPED_TRACE(name);
        ModelData* model = LoadFML(name, "Menu\\", flags);
        EXPECT_NE(model, nullptr);
        if (model) game.models.FreeFML(model);
    }

    for (const char* name :
         {"Basic\\TA_POSE.fmo", "Basic\\LADY_POSE.fmo", "Ruvex\\Versus\\CHAR_SEL_01.fmo"}) {
        SCOPED_TRACE(name);
        MotionEntry* pose = LoadFMO(name);
        EXPECT_NE(pose, nullptr);
        game.models.ReleaseFMO(pose);
    }

    EditMoveHeaders* headers = LoadEditMoveHeaders();
    EXPECT_NE(headers, nullptr);
    FreeEditMoveHeaders(headers);
    auto lists = std::make_unique<EditLists>();
    EXPECT_TRUE(LoadEditLists(*lists));

    for (const std::string& line : debug.lines)
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
}

}  // namespace
}  // namespace bex::test
