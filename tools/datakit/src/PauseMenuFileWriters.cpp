#include "PauseMenuFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SamplePauseMenuFiles() {
    return {};
}

}  // namespace datakit
