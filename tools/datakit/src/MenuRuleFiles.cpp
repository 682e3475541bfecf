// Owner: rules (stand-in: no files yet)
#include "MenuModels.h"

namespace datakit {

std::vector<ArchiveFile> MenuRuleFiles() {
    return {};
}

}  // namespace datakit
