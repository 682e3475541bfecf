#include "arena/scenes/PerformerFiles.h"

namespace bex {

bool FaceList::Read(const std::string&) {
    return false;
}
int FaceKeyAt(const std::vector<FaceKey>&, int) {
    return 0;
}

}  // namespace bex
