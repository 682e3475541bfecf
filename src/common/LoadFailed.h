#pragma once

namespace bex {

// A file that did not load, written as DebugLine writes it. A failing boot step's error is the
// first of these it writes, and the failed start's error box names it.
void LoadFailed(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace bex
