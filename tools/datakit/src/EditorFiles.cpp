/*
 * Gathers what the character editor opens into one list of path and bytes pairs. The move menus'
 * message files come first, then one labelled picture for each name in the plate table, the single
 * pictures, the furniture, two box models and the preview motions. The plate table drives most of
 * the pictures: a group gives folder, ground colour and label position, and the label is worked
 * out from the plate's own file name. To add a plate, it is enough to add its name to a group.
 */
#include "EditorFiles.h"

#include <string>
#include <vector>

#include "AppearancePartsPicture.h"
#include "BlockLetters.h"
#include "FmoWriter.h"
#include "MenuPictures.h"
#include "SampleMotions.h"
#include "SignCardSheet.h"

namespace datakit {

namespace {

// Colours are packed with alpha in the top byte, then red, green and blue, so this ground has zero
// alpha while the plate grounds start with 0xFF.
constexpr uint32_t kEditorFilesClear = 0x00000000u;
constexpr uint32_t kEditorFilesWhite = 0xFFFFFFFFu;

// Plates that share a folder, a ground colour and a label position. The folder must end with a
// backslash because the name is appended to it directly. A folder may appear in several groups
// when its plates differ in colour or position.
struct PlateGroup {
    const char* folder;
    uint32_t ground;
    std::vector<const char*> names;
    // The editor writes the plate's value (a name, a height) across the middle of these plates,
    // so their label stands above it.
    bool valueBelow = false;
};

// The editor's plate pictures, each labelled with its name without the "p_".
const std::vector<PlateGroup>& PlateGroups() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A name may recur in different folders, as p_easy_settings does, because the folder
    // keeps the paths apart.
    static const std::vector<PlateGroup> groups = {
        {"Menu\\plate_tex\\", 0xFF208050u, {"p_create_ss", "p_edit_ss"}},
        {"Menu\\plate_tex\\",
         0xFF2050A0u,
         {"p_name", "p_short_name", "p_nickname", "p_gender", "p_picture", "p_allies&enem",
          "p_faction", "p_sign_boards", "p_voice"},
         true},
        {"Menu\\plate_tex\\", 0xFFA07020u, {"p_strength", "p_height", "p_weight"}, true},
        {"Menu\\plate_tex\\CSS_app\\",
         0xFF802080u,
         {"p_male",         "p_female",      "p_m_appearance", "p_e_appearance", "p_easy_settings",
          "p_skin_color",   "p_head_o",      "p_body",         "p_right_arm",    "p_left_arm",
          "p_right_leg_gr", "p_left_leg_r",  "p_head_g",       "p_face",         "p_neck",
          "p_shoulder",     "p_body_s",      "p_f_weapon",     "p_hair_style",   "p_mask",
          "p_chest",        "p_waist",       "p_r_shoulder",   "p_l_shoulder",   "p_right_u_arm",
          "p_right_f_arm",  "p_right_hand",  "p_left_u_arm",   "p_left_f_arm",   "p_left_hand",
          "p_right_thigh",  "p_right_leg_v", "p_right_foot",   "p_left_thigh",   "p_left_leg_v",
          "p_left_foot"}},
        {"Menu\\plate_tex\\CSS_moves\\",
         0xFF803020u,
         {"p_easy_settings", "p_assign_moves", "p_empty", "control"}},
        {"Menu\\plate_tex\\CSS_entrance\\",
         0xFF306060u,
         {"p_lights", "p_fog", "p_camera_flash", "p_fireworks", "p_ent_music", "p_qz_movies",
          "p_vsscreen_m", "p_ent_moves", "p_slope_lights", "p_stage_lights", "p_megas_lights",
          "p_ring_lights", "p_hall_lights", "p_aud_lights", "p_spot_lights", "p_gate_lights"}},
        {"Menu\\plate_tex\\", 0xFF605030u, {"p_save_this_ss"}},
    };
    return groups;
}

// Each entry becomes a file name under QuibFiles\Fmo\Basic\, and all of them receive the same idle
// motion bytes.
constexpr const char* kPreviewPoses[] = {
    "TA_POSE",   "LADY_POSE", "F_HOLD_LOOP_N", "F_HOLD_LOOP_Y", "BHOLD_POSE_N", "BHOLD_POSE_Y",
    "G_FHOLD_N", "G_FHOLD_Y", "G_BHOLD_N",     "G_BHOLD_Y",     "AO_DOWN_POSE", "U_DOWN_POSE",
    "EPRON_TA2", "POST_TA2",  "CNRSE_TA_N",    "CNRSE_TA_Y",    "CNRHARA_TA_N", "CNRHARA_TA_Y"};

// The move preview's ring: a grey mat whose top lies 12 above the model's origin, where the
// wrestlers stand, with a post at each corner as high as a wrestler stands on it.
FmlModel PreviewRing() {
    constexpr float kHalf = 30.0f;
    constexpr float kMat = 12.0f;
    // 12 + 12.3 puts the post tops at 24.3, measured from the model's origin and not from the mat.
    constexpr float kPostTop = kMat + 12.3f;
    FmlModel ring =
        BoxModel({-kHalf, kMat - 1.0f, -kHalf}, {kHalf, kMat, kHalf}, {0.55f, 0.55f, 0.6f});
    // The posts join the mat's own mesh, which relies on BoxModel returning at least one frame
    // with one mesh.
    std::vector<FmlPart>& parts = ring.frames[0].meshes[0].parts;
    for (float x : {-kHalf, kHalf}) {
        // Each post is one unit square and centred on its corner, so at x = 30 it runs from 29.5
        // to 30.5 and stands half outside the mat.
        for (float z : {-kHalf, kHalf})
            parts.push_back(
                FmlBoxPart({x - 0.5f, kMat, z - 0.5f}, {x + 0.5f, kPostTop, z + 0.5f}, {}));
    }
    return ring;
}

// Takes its own copy of the name to edit. Only a leading "p_" is dropped, so "p_r_shoulder"
// becomes "r shoulder", and "control" passes through unchanged.
std::string PlateLabel(std::string name) {
    if (name.rfind("p_", 0) == 0) name.erase(0, 2);
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// With valueBelow the label is drawn near the top edge at a fixed scale, leaving the middle free.
// Otherwise its length picks the scale: "right leg gr" has 12 characters and keeps scale 3, while
// "easy settings" has 13 and drops to 2.
Picture PlatePicture(const std::string& label, uint32_t ground, bool valueBelow) {
    constexpr uint32_t kWidth = 256, kHeight = 96;
    if (valueBelow) {
        constexpr uint32_t kScale = 3, kTop = 5;
        Picture picture = FlatPicture(kWidth, kHeight, ground);
        const uint32_t width = BlockTextWidth(label, kScale);
        // The widths are unsigned, so a label wider than the plate would wrap the subtraction
        // round to a huge offset. The test starts such a label at the left edge instead.
        PaintBlockText(picture, width < kWidth ? (kWidth - width) / 2 : 0, kTop, label, kScale,
                       kEditorFilesWhite);
        return picture;
    }
    // Long names get smaller letters so that they stay on the plate.
    const uint32_t scale = label.size() > 12 ? 2 : 3;
    return LabelPicture(kWidth, kHeight, ground, label, scale, kEditorFilesWhite);
}

}  // namespace

std::vector<ArchiveFile> EditorFiles() {
    std::vector<ArchiveFile> files = EditorMovePlateFiles();
    for (const PlateGroup& group : PlateGroups()) {
        for (const char* name : group.names) {
            // The path uses the untouched name, prefix included; only the label is reworded.
            const std::string path = std::string(group.folder) + name;
            // The move menus write their own labels across the empty plate.
            const std::string label = std::string(name) == "p_empty" ? "" : PlateLabel(name);
            files.push_back(MenuTexture(path, PlatePicture(label, group.ground, group.valueBelow)));
        }
    }
    const std::vector<ArchiveFile> pictures = {
        MenuTexture(
            "Menu\\title\\Create_a_ss",
            LabelPicture(256, 40, kEditorFilesClear, "CREATE A SUPERSTAR", 2, kEditorFilesWhite)),
        MenuTexture("Menu\\colorbar_p8", FlatPicture(16, 16, 0xFF70A030u)),
        MenuTexture("Menu\\signboard\\signcard_all", SignCardSheet()),
        MenuTexture("Menu\\app_parts", AppearancePartsPicture()),
        MenuTexture("Menu\\EntSpeed",
                    LabelPicture(128, 32, 0xFF303030u, "SPEED", 2, kEditorFilesWhite)),
        MenuTexture("Menu\\bg\\bg_cas",
                    LabelPicture(256, 256, 0xFF182848u, "EDIT", 6, 0xFF30486Cu)),
        MenuTexture("Menu\\EntPrev\\fog\\fog_off",
                    LabelPicture(64, 64, 0xFF202020u, "OFF", 2, kEditorFilesWhite)),
        MenuTexture("Menu\\EntPrev\\hall\\b_fog", FlatPicture(64, 64, 0x80A0A0A0u)),
        MenuTexture("Menu\\EntPrev\\megaslight\\megas_l_c", FlatPicture(64, 64, 0xFFFFE0A0u)),
    };
    files.insert(files.end(), pictures.begin(), pictures.end());
    // Held in a named vector so that begin and end below belong to the same object; two separate
    // calls would give iterators into two different temporaries.
    const std::vector<ArchiveFile> furniture = EditorFurnitureFiles();
    files.insert(files.end(), furniture.begin(), furniture.end());
    files.push_back(MenuModel("subtitle_bar.fml",
                              BoxModel({-8, -0.5f, 0}, {8, 0.5f, 0.1f}, {0.5f, 0.3f, 0.2f})));
    files.push_back(MenuModel("PRV_RING.fml", PreviewRing()));
    // The standing poses and the situations the move menus preview: the runs walk, the others
    // stand.
    const std::vector<uint8_t> pose = FmoBytes(SampleIdleMotion());
    // Each motion is encoded once, and its bytes are then copied into every file that uses it.
    const std::vector<uint8_t> run = FmoBytes(SampleWalkMotion());
    for (const char* name : kPreviewPoses)
        files.push_back({std::string("QuibFiles\\Fmo\\Basic\\") + name + ".fmo", pose});
    for (const char* name : {"RUN_LOOP", "EPRON_RUN_L"})
        files.push_back({std::string("QuibFiles\\Fmo\\Basic\\") + name + ".fmo", run});
    return files;
}

}  // namespace datakit
