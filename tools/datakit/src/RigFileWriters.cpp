#include "RigFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleRigFiles() {
    return {};
}

}  // namespace datakit
