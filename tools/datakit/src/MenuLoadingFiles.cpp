// Owner: loading (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuLoadingFiles() {
    return {};
}

}  // namespace datakit
