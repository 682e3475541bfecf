// Owner: fireworks
#include "arena/effects/FireworkBase.h"

namespace bex {

bool FireworkBase::Read(const char*) {
    return false;
}
bool FireworkBase::Parse(const uint8_t*, size_t, const char*) {
    return false;
}

}  // namespace bex
