#include "BeltFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleBeltFiles() {
    return {};
}

}  // namespace datakit
