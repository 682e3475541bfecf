// Owner: pictures (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuPictureFiles() {
    return {};
}

}  // namespace datakit
