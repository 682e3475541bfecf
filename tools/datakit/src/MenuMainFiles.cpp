/*
 * Draws the title screen, main menu and options screen pictures in memory and returns them as
 * archive files. Two tables pair a texture name with a label and a ground colour, and each row
 * goes through MainPlate. Titles are lettered on a clear ground, while the dialog cursors and the
 * slider pictures share one triangle painter and differ only in colour. Nothing is kept between
 * calls.
 */
#include <string>
#include <vector>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "MenuPictures.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

// Alpha is zero too, so only the letters or the triangle painted over this ground are opaque.
constexpr uint32_t kMenuMainFilesClear = 0x00000000u;

// A plate: a coloured ground with a lighter band at its top and the mode's name.
Picture MainPlate(std::string_view name, uint32_t ground) {
    Picture picture = LabelPicture(256, 96, ground, name, 3, 0xFFFFFFFFu);
    // The band goes on after the label and overwrites the top eight rows, so lettering that
    // reached them would be lost.
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < picture.width; ++x)
            picture.texels[size_t{y} * picture.width + x] = 0xFFF0F0F0u;
    return picture;
}

// The dialog cursor: a solid triangle pointing right, in one of its three looks.
Picture Cursor(uint32_t colour) {
    constexpr uint32_t kSide = 32;
    Picture picture = FlatPicture(kSide, kSide, kMenuMainFilesClear);
    for (uint32_t y = 4; y < kSide - 4; ++y) {
        // The reach grows by one a row down to the middle and shrinks again: 0 at row 4, 11 at
        // rows 15 and 16, 0 at row 27. A row is twice its reach wide, so the longest fills columns
        // 4 to 25 and the first and last stay clear.
        const uint32_t reach = y < kSide / 2 ? y - 4 : kSide - 5 - y;
        for (uint32_t x = 4; x < 4 + 2 * reach && x < kSide; ++x)
            picture.texels[size_t{y} * kSide + x] = colour;
    }
    return picture;
}

// The name is the texture's path and the label only the text drawn on it; the two may differ, as
// p_Crownbout does, which reads TOURNAMENT.
struct PlateFile {
    const char* name;
    const char* label;
    uint32_t ground;
};

constexpr PlateFile kMenuMainFilesPlates[] = {
    {"Menu\\plate_tex\\p_Exhibition", "EXHIBITION", 0xFF2050A0u},
    {"Menu\\plate_tex\\p_Titlematch", "TITLE MATCH", 0xFFA07020u},
    {"Menu\\plate_tex\\p_Crownbout", "TOURNAMENT", 0xFF802080u},
    {"Menu\\plate_tex\\p_CreateaSstar", "CREATE", 0xFF208050u},
    {"Menu\\plate_tex\\p_Museum", "MUSEUM", 0xFF605030u},
    {"Menu\\plate_tex\\Options", "OPTIONS", 0xFF405060u},
    {"Win\\Menu\\plate_tex\\QUIT", "QUIT", 0xFF902020u},
};

constexpr PlateFile kOptionPlates[] = {
    {"Menu\\plate_tex\\p_Game_Options", "GAME", 0xFF405060u},
    {"Win\\Menu\\plate_tex\\GRAPHIC OPTIONS 1", "GRAPHICS 1", 0xFF305070u},
    {"Win\\Menu\\plate_tex\\GRAPHIC OPTIONS 2", "GRAPHICS 2", 0xFF307050u},
    {"Menu\\plate_tex\\p_Assign_Cont", "CONTROLS", 0xFF704030u},
    {"Menu\\plate_tex\\p_Save_&_Load", "SAVE LOAD", 0xFF505050u},
    {"Menu\\plate_tex\\p_Credit", "CREDITS", 0xFF603060u},
    {"Menu\\plate_tex\\p_trailers", "TRAILERS", 0xFF306060u},
    {"Menu\\plate_tex\\p_Howtoplay", "HOW TO", 0xFF606030u},
};

}  // namespace

// "Menu\cursor2" as a model is the plate group's; the picture of that name is the dialog's.
std::vector<ArchiveFile> MenuMainFiles() {
    std::vector<ArchiveFile> files = {
        MenuTexture("Menu\\new_title",
                    LabelPicture(256, 128, kMenuMainFilesClear, "KOV BEX", 6, 0xFFF0C040u)),
        MenuTexture("Menu\\press_start",
                    LabelPicture(256, 16, kMenuMainFilesClear, "PRESS START", 1, 0xFFFFFFFFu)),
        MenuTexture("Menu\\cursor1", Cursor(0xFFFFD040u)),
        MenuTexture("Menu\\cursor2", Cursor(0xFFFFFFFFu)),
        MenuTexture("Menu\\cursor3", Cursor(0xFFFF8040u)),
        MenuTexture("Menu\\title\\t_main",
                    LabelPicture(256, 40, kMenuMainFilesClear, "MAIN MENU", 4, 0xFFFFFFFFu)),
    };
    for (const PlateFile& plate : kMenuMainFilesPlates)
        files.push_back(MenuTexture(plate.name, MainPlate(plate.label, plate.ground)));
    // The options screen's plates, title and volume slider.
    for (const PlateFile& plate : kOptionPlates)
        files.push_back(MenuTexture(plate.name, MainPlate(plate.label, plate.ground)));
    files.push_back(MenuTexture("Menu\\title\\t_options", LabelPicture(256, 40, kMenuMainFilesClear,
                                                                       "OPTIONS", 4, 0xFFFFFFFFu)));
    // Both slider pictures reuse the cursor's right-pointing triangle, told apart by colour alone.
    files.push_back(MenuTexture("Menu\\option\\slider_1", Cursor(0xFF80A0C0u)));
    files.push_back(MenuTexture("Menu\\option\\slider_2", Cursor(0xFFFFFFFFu)));
    return files;
}

}  // namespace datakit
