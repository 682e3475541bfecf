// Owner: effect-list
#include "EffectFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleEffectModelFiles() {
    return {};
}

}  // namespace datakit
