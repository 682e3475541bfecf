// The editor's plate menus: the create/edit choice and the menus of every category, the move
// menu tree and its control plates.
#include <initializer_list>
#include <string>
#include <vector>

#include "editor/MovePlateCounts.h"
#include "editor/WrestlerEditor.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

// Builds and frees the plate carousels of the editor's menus. LoadMenuPlates makes one carousel
// per row of kMenuPlates, then the move tree's carousels, whose sizes come from move_plates, and
// last the single control plates. MakeCarousel does the building for all three, and
// ReleaseMenuPlates takes the same three groups down again.
constexpr char kPlates[] = "Menu\\plate_tex\\";
constexpr char kAppearancePlates[] = "Menu\\plate_tex\\CSS_app\\";
constexpr char kMovePlates[] = "Menu\\plate_tex\\CSS_moves\\";
constexpr char kEntrancePlates[] = "Menu\\plate_tex\\CSS_entrance\\";
constexpr char kEmptyPlate[] = "p_empty";
constexpr char kControlPlate[] = "control";

// An initializer_list does not own its names. Here the arrays behind the lists last because
// kMenuPlates is brace-initialised at namespace scope; assigning a braced list to plates later
// would leave it dangling.
struct MenuPlates {
    const char* folder;
    std::initializer_list<const char*> plates;
};

// By WrestlerEditor::Menu.
const MenuPlates kMenuPlates[WrestlerEditor::kMenuCount] = {
    {kPlates, {"p_create_ss", "p_edit_ss"}},
    {kPlates,
     {"p_name", "p_short_name", "p_nickname", "p_gender", "p_picture", "p_allies&enem", "p_faction",
      "p_sign_boards", "p_voice"}},
    {kPlates, {"p_strength", "p_height", "p_weight"}},
    {kAppearancePlates, {"p_male", "p_female"}},
    {kAppearancePlates, {"p_m_appearance", "p_e_appearance"}},
    {kAppearancePlates,
     {"p_easy_settings", "p_skin_color", "p_head_o", "p_body", "p_right_arm", "p_left_arm",
      "p_right_leg_gr", "p_left_leg_r"}},
    {kAppearancePlates, {"p_head_g", "p_face", "p_neck", "p_shoulder", "p_body_s", "p_f_weapon"}},
    {kAppearancePlates, {"p_hair_style", "p_face", "p_mask"}},
    {kAppearancePlates, {"p_chest", "p_waist", "p_neck", "p_r_shoulder", "p_l_shoulder"}},
    {kAppearancePlates, {"p_right_u_arm", "p_right_f_arm", "p_right_hand"}},
    {kAppearancePlates, {"p_left_u_arm", "p_left_f_arm", "p_left_hand"}},
    {kAppearancePlates, {"p_right_thigh", "p_right_leg_v", "p_right_foot"}},
    {kAppearancePlates, {"p_left_thigh", "p_left_leg_v", "p_left_foot"}},
    {kMovePlates, {"p_easy_settings", "p_assign_moves"}},
    {kMovePlates,
     {kEmptyPlate, kEmptyPlate, kEmptyPlate, kEmptyPlate, kEmptyPlate, kEmptyPlate, kEmptyPlate}},
    // The preset plate leads the entrance menu and is the appearance menu's picture.
    {kPlates,
     {"CSS_app\\p_easy_settings", "CSS_entrance\\p_lights", "CSS_entrance\\p_fog",
      "CSS_entrance\\p_camera_flash", "CSS_entrance\\p_fireworks", "CSS_entrance\\p_ent_music",
      "CSS_entrance\\p_qz_movies", "CSS_entrance\\p_vsscreen_m", "CSS_entrance\\p_ent_moves"}},
    {kEntrancePlates,
     {"p_slope_lights", "p_stage_lights", "p_megas_lights", "p_ring_lights", "p_hall_lights",
      "p_aud_lights", "p_spot_lights", "p_gate_lights"}},
};

// The plate's place in the list is its index in the carousel, so reordering a row changes which
// index shows which picture. The index is passed as a uint8_t, which limits a carousel to 256
// plates. The count is set before the textures are loaded into the plates.
std::unique_ptr<PlateCarousel> MakeCarousel(const std::vector<std::string>& plates) {
    auto carousel = std::make_unique<PlateCarousel>();
    carousel->Init();
    carousel->SetPlateCount(static_cast<int>(plates.size()));
    for (size_t plate = 0; plate < plates.size(); ++plate)
        carousel->LoadPlateTexture(static_cast<uint8_t>(plate), plates[plate]);
    return carousel;
}

// Repeats one picture of the moves folder: a count of 3 with p_empty loads
// Menu\plate_tex\CSS_moves\p_empty into plates 0, 1 and 2.
std::unique_ptr<PlateCarousel> SamePlates(int count, const char* name) {
    return MakeCarousel(
        std::vector<std::string>(static_cast<size_t>(count), std::string(kMovePlates) + name));
}

// Release is called before the object is destroyed. A null pointer is passed over and the pointer
// ends up null, so freeing twice or after a partial load does no harm.
void Free(std::unique_ptr<PlateCarousel>& carousel) {
    if (carousel) carousel->Release();
    carousel.reset();
}

}  // namespace

// New carousels are assigned straight over the old pointers, without the Release call that Free
// makes. Call ReleaseMenuPlates before loading a second time.
bool WrestlerEditor::LoadMenuPlates() {
    for (int m = 0; m < kMenuCount; ++m) {
        const MenuPlates& menu = kMenuPlates[m];
        // The row's folder goes in front of each name, so a menu that mixes folders uses the
        // common parent and carries the subfolder in the name, as the entrance row does with
        // CSS_app and CSS_entrance.
        std::vector<std::string> plates;
        for (const char* plate : menu.plates)
            plates.push_back(std::string(menu.folder) + plate);
        menus[static_cast<size_t>(m)] = MakeCarousel(plates);
    }
    // The number of plates depends on the carousel's index k. Leaf carousels show the control
    // plate, the others the empty one.
    for (int k = 0; k < kMovePlateCarousels; ++k) {
        movePlateCarousels[static_cast<size_t>(k)] =
            SamePlates(move_plates::CarouselPlates(k),
                       move_plates::IsLeafCarousel(k) ? kControlPlate : kEmptyPlate);
    }
    for (auto& carousel : moveControlCarousels)
        carousel = SamePlates(1, kControlPlate);
    // The result does not depend on the texture loads; it is true whenever the function returns.
    return true;
}

// May be called when some or all of the carousels were never made, since Free accepts null.
void WrestlerEditor::ReleaseMenuPlates() {
    for (auto& carousel : menus)
        Free(carousel);
    for (auto& carousel : movePlateCarousels)
        Free(carousel);
    for (auto& carousel : moveControlCarousels)
        Free(carousel);
}

}  // namespace bex
