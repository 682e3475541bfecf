#include "HallFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleHallFiles() {
    return {};
}

}  // namespace datakit
