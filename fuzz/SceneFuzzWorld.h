#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzGame.h"
#include "shell/app/StartUp.h"

// The fuzz game; each input writes the scene files into three archives and reopens them.
class SceneFuzzWorld : public FuzzGame {
public:
    void Install(const std::vector<datakit::ArchiveFile>& quib,
                 const std::vector<datakit::ArchiveFile>& ruvex,
                 const std::vector<datakit::ArchiveFile>& lorquint) {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(),
                                 {{"QUIBFILES", "QUIB.XPK", quib},
                                  {"RUVEXFILES", "RUVEX.XPK", ruvex},
                                  {"LORQUINTFILES", "LORQUINT.XPK", lorquint}});
        if (!bex::InitArchive(*game)) std::abort();
    }

    std::string Path(const std::string& relative) const {
        return game->app.install.MakeInstallPath(relative);
    }

    // An open text file holds a reusable buffer until it is closed.
    bool AnyFileOpen() const {
        return game->app.archive.ReusableBufferInUse(0) || game->app.archive.ReusableBufferInUse(1);
    }
};
