#pragma once
#include <cstdlib>
#include <memory>
#include <vector>

#include "ArchiveWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzGame.h"
#include "shell/app/StartUp.h"

// The fuzz game over three archives written once, which hold the files a parsed input names.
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
};
