#pragma once
#include <cstdarg>
#include <functional>
#include <string>

namespace bex {

// Load errors and diagnostics. Lines go to stderr unless a test installs its own sink.
using DebugSink = std::function<void(const std::string&)>;

void DebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Installs a sink and returns the previous one (an empty sink means stderr).
DebugSink SetDebugSink(DebugSink sink);

}  // namespace bex
