// Owner: faces (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuFaceFiles() {
    return {};
}

}  // namespace datakit
