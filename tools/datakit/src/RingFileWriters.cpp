#include "RingFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleRingFiles() {
    return {};
}

}  // namespace datakit
