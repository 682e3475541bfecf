#pragma once
#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

namespace bex {

// Load errors and diagnostics. Lines go to stderr unless a test installs its own sink. A byte that
// is not printable ASCII is written as \xNN, so a line never carries a file's raw bytes.
using DebugSink = std::function<void(const std::string&)>;

void DebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string EscapedLine(std::string_view text);
// Installs a sink and returns the previous one (an empty sink means stderr).
DebugSink SetDebugSink(DebugSink sink);

}  // namespace bex
