#include "GaugeFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleGaugeFiles() {
    return {};
}

}  // namespace datakit
