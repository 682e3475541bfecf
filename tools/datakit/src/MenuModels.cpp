/*
 * Joins the files of the menu groups into one list, group after group.
 */
#include "MenuModels.h"

#include "TitleMatchFiles.h"

namespace datakit {

std::vector<ArchiveFile> MenuFiles() {
    std::vector<ArchiveFile> files;
    // MenuListFiles calls the first four groups again itself, so they must give the same files
    // each time.
    for (auto group :
         {MenuWindowFiles, MenuBarFiles, MenuPlateFiles, MenuWallFiles, MenuListFiles,
          MenuMainFiles, MenuLoadingFiles, MenuRuleFiles, MenuFaceFiles, MenuPictureFiles,
          MenuExhibitionFiles, MenuTitleMatchFiles, MenuMuseumFiles, MenuTournamentFiles})
        for (ArchiveFile& file : group())
            files.push_back(std::move(file));
    return files;
}

}  // namespace datakit
