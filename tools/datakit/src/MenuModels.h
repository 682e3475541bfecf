#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The front end's menu models and textures, named by the paths the game opens
// ("QuibFiles\Fml\Menu\...", "TexFiles\Menu\..."). Each group is written by its own file.

// Owner: widgets-a. Window bodies, end caps and tabs: flat panels of their window's width.
std::vector<ArchiveFile> MenuWindowFiles();
// Owner: widgets-b. Under-bar and explanation-bar models, the help bar's textures.
std::vector<ArchiveFile> MenuBarFiles();
// Owner: widgets-c. The plate and cursor models and the plate cursor sheet.
std::vector<ArchiveFile> MenuPlateFiles();
// Owner: wall. The video wall and its logo.
std::vector<ArchiveFile> MenuWallFiles();
// Owner: lists. The item icon sheet and a tiny model for every common menu model no group
// above writes.
std::vector<ArchiveFile> MenuListFiles();
// Owner: mainmenu. The main menu's and the new-title screen's textures and plate textures.
std::vector<ArchiveFile> MenuMainFiles();
// Owner: loading. The loading screen's pictures.
std::vector<ArchiveFile> MenuLoadingFiles();
// Owner: rules. The rule panel's texture.
std::vector<ArchiveFile> MenuRuleFiles();
// Owner: faces. The five superstar face atlases.
std::vector<ArchiveFile> MenuFaceFiles();
// Owner: pictures. The preset superstars' large pictures and the edited superstars' ones.
std::vector<ArchiveFile> MenuPictureFiles();
// Owner: exhibition. The exhibition screen's windows, lights, versus letters, plate, colour
// bar and title textures (the versus pictures are face atlases), with the results screen's
// title and page arrows.
std::vector<ArchiveFile> MenuExhibitionFiles();
// Owner: museum. The museum's plates, title, arrows, parts sheet, grade letters and the
// preview's pose motions.
std::vector<ArchiveFile> MenuMuseumFiles();

// Owner: tournament. The kind plates, the bracket's bars and windows, the entrant cursor and
// the mode's titles.
std::vector<ArchiveFile> MenuTournamentFiles();

// All of them, as the sample install holds them.
std::vector<ArchiveFile> MenuFiles();

}  // namespace datakit
