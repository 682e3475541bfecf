#pragma once
#include "platform/MemoryStatus.h"

namespace bex {

// Memory status from /proc/meminfo: the commit limit stands in for the page file.
class ProcMemoryStatus : public MemoryStatusSource {
public:
    MemoryStatus Query() override;
};

// Parses the text of /proc/meminfo; exposed for tests.
MemoryStatus ParseMemInfo(const char* text);

}  // namespace bex
