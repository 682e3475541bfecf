#pragma once
#include "common/DebugText.h"

namespace bex {

// Installs a sink for the calling thread's lines only, ahead of the shared one, and returns the
// thread's previous one (an empty one lets the thread's lines through to the shared sink).
DebugSink SetThreadDebugSink(DebugSink sink);

}  // namespace bex
