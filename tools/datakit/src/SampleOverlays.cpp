/*
 * Gathers the files of the separate overlay writers into one flat list, the option picture first,
 * then each writer's files in the order the loop names them.
 */
#include "SampleOverlays.h"

#include "BeltFileWriters.h"
#include "CaptionFileWriters.h"
#include "CrowdFileWriters.h"
#include "DoubleFeatureFileWriters.h"
#include "EffectFileWriters.h"
#include "GaugeFileWriters.h"
#include "HallFileWriters.h"
#include "InfoDrawFileWriters.h"
#include "ItemFileWriters.h"
#include "OptionPicture.h"
#include "PauseMenuFileWriters.h"
#include "RigFileWriters.h"
#include "RingFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleOverlayFiles() {
    std::vector<ArchiveFile> files{OptionPictureFile()};
    // The braced list deduces one element type, so a writer added here must have exactly the same
    // signature as the others, callable without arguments.
    for (auto part :
         {SampleGaugeFiles, SamplePauseMenuFiles, SampleInfoDrawFiles, SampleCaptionFiles,
          SampleHallFiles, SampleRigFiles, SampleRingFiles, SampleDoubleFeatureFiles,
          SampleBeltFiles, SampleItemFiles, SampleCrowdFiles, SampleEffectModelFiles,
          SampleFireworkPictureFiles, SampleScreenOverlayFiles}) {
        for (ArchiveFile& file : part())
            files.push_back(std::move(file));
    }
    return files;
}

}  // namespace datakit
