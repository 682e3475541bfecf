// Owner: overlay
#include "EffectFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleScreenOverlayFiles() {
    return {};
}

}  // namespace datakit
