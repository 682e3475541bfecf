#include "InfoDrawFileWriters.h"

namespace datakit {

std::vector<ArchiveFile> SampleInfoDrawFiles() {
    return {};
}

}  // namespace datakit
