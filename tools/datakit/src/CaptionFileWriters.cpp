#include "CaptionFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleCaptionFiles() {
    return {};
}

}  // namespace datakit
