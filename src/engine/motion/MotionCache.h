#pragma once
#include "engine/motion/MotionEntry.h"

namespace bex {

// The cache entry of the motion "QuibFiles\Fmo\" + name, cached by its file stem: a cached
// stem gets one more reference. Null when the file does not open (silently), when it is
// refused (reported the first time; a refused file is not read again) or when every cache entry
// is in use (reported).
MotionEntry* LoadFMO(const char* name);

// The file stem of a path: what follows the last folder separator, up to its last '.'.
std::string MotionStem(const std::string& name);

}  // namespace bex
