// Owner: mainmenu (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuMainFiles() {
    return {};
}

}  // namespace datakit
