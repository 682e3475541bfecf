#pragma once
#include <string>

#include "common/DebugText.h"

namespace bex {

// Installs a sink for the calling thread's lines only, ahead of the shared one, and returns the
// thread's previous one (an empty one lets the thread's lines through to the shared sink).
DebugSink SetThreadDebugSink(DebugSink sink);
// While first is set, the calling thread's first LoadFailed line lands in it (when it is empty).
// Returns the previous catch.
std::string* CatchThreadLoadFailure(std::string* first);

}  // namespace bex
