#include "platform/host/ProcMemoryStatus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bex {

MemoryStatus ParseMemInfo(const char* text) {
    uint64_t memTotal = 0, memAvailable = 0, commitLimit = 0, committed = 0;
    uint64_t vmallocTotal = 0, vmallocUsed = 0;
    const char* line = text;
    while (line && *line) {
        char key[64] = {};
        unsigned long long value = 0;
        if (std::sscanf(line, "%63[^:]: %llu", key, &value) == 2) {
            const uint64_t bytes = static_cast<uint64_t>(value) * 1024u;
            if (!std::strcmp(key, "MemTotal"))
                memTotal = bytes;
            else if (!std::strcmp(key, "MemAvailable"))
                memAvailable = bytes;
            else if (!std::strcmp(key, "CommitLimit"))
                commitLimit = bytes;
            else if (!std::strcmp(key, "Committed_AS"))
                committed = bytes;
            else if (!std::strcmp(key, "VmallocTotal"))
                vmallocTotal = bytes;
            else if (!std::strcmp(key, "VmallocUsed"))
                vmallocUsed = bytes;
        }
        line = std::strchr(line, '\n');
        if (line) ++line;
    }
    MemoryStatus status;
    status.totalPhysical = memTotal;
    status.availablePhysical = memAvailable;
    status.totalPageFile = commitLimit;
    status.availablePageFile = commitLimit > committed ? commitLimit - committed : 0;
    status.totalVirtual = vmallocTotal;
    status.availableVirtual = vmallocTotal > vmallocUsed ? vmallocTotal - vmallocUsed : 0;
    return status;
}

MemoryStatus ProcMemoryStatus::Query() {
    std::string text;
    if (FILE* file = std::fopen("/proc/meminfo", "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
    }
    return ParseMemInfo(text.c_str());
}

}  // namespace bex
