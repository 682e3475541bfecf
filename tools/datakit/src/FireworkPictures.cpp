// Owner: fireworks
#include "EffectFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleFireworkPictureFiles() {
    return {};
}

}  // namespace datakit
