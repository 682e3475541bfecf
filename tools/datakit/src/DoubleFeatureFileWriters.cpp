#include "DoubleFeatureFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleDoubleFeatureFiles() {
    return {};
}

}  // namespace datakit
