// Owner: widgets-b (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuBarFiles() {
    return {};
}

}  // namespace datakit
