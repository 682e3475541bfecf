// Owner: widgets-c (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuPlateFiles() {
    return {};
}

}  // namespace datakit
