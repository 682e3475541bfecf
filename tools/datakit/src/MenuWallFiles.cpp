// Owner: wall (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuWallFiles() {
    return {};
}

}  // namespace datakit
