// Owner: widgets-a (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuWindowFiles() {
    return {};
}

}  // namespace datakit
