// Owner: lists (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuListFiles() {
    return {};
}

}  // namespace datakit
