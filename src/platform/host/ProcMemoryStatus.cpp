/*
 * Builds a memory report from the kernel's text files under /proc, narrowed by the process's own
 * resource limits. Each query reads everything afresh and keeps no state. The parser takes its
 * text and the process's room as arguments, so it touches no file itself.
 */
#include "platform/host/ProcMemoryStatus.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bex {

namespace {

std::string ReadProcText(const char* path) {
    // An unopenable file gives empty text, which the callers read as zeros.
    std::string text;
    if (FILE* file = std::fopen(path, "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() < (1u << 20))
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// The value in bytes of a "Key: n kB" line, 0 when the text has none.
uint64_t ProcKilobytes(const std::string& text, const char* key) {
    // The newline in front ties the key to the start of a line; the text gets one as well, so that
    // its first line can match.
    const std::string wanted = std::string("\n") + key + ":";
    const size_t at = ("\n" + text).find(wanted);
    if (at == std::string::npos) return 0;
    // The match was found in text one character longer, hence the - 1 to land just after the
    // colon.
    return std::strtoull(text.c_str() + at + wanted.size() - 1, nullptr, 10) * 1024u;
}

// What the address-space and data limits still leave the process.
uint64_t ProcessRoom() {
    const std::string status = ReadProcText("/proc/self/status");
    // The maximum stands for no limit; a limit that is infinite or cannot be read leaves it so.
    uint64_t room = std::numeric_limits<uint64_t>::max();
    const auto limit = [&](int resource, uint64_t used) {
        rlimit r{};
        if (getrlimit(resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return;
        const uint64_t cap = static_cast<uint64_t>(r.rlim_cur);
        // Usage can exceed a limit lowered later, and the subtraction would then wrap to a huge
        // room.
        room = std::min(room, cap > used ? cap - used : 0);
    };
    limit(RLIMIT_AS, ProcKilobytes(status, "VmSize"));
    limit(RLIMIT_DATA, ProcKilobytes(status, "VmData"));
    return room;
}

}  // namespace

// Null or empty text gives all zeros, as does any key not found.
MemoryStatus ParseMemInfo(const char* text, uint64_t processRoom) {
    uint64_t memTotal = 0, memAvailable = 0, swapTotal = 0, swapFree = 0;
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
            else if (!std::strcmp(key, "SwapTotal"))
                swapTotal = bytes;
            else if (!std::strcmp(key, "SwapFree"))
                swapFree = bytes;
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
    status.availablePhysical = std::min(memAvailable, processRoom);
    status.totalPageFile = memTotal + swapTotal;
    // With 8 GiB available, 2 GiB of free swap and room for 3 GiB, both available figures become 3
    // GiB; the totals stay uncut.
    status.availablePageFile = std::min(memAvailable + swapFree, processRoom);
    status.totalVirtual = vmallocTotal;
    status.availableVirtual = vmallocTotal > vmallocUsed ? vmallocTotal - vmallocUsed : 0;
    return status;
}

MemoryStatus ProcMemoryStatus::Query() {
    return ParseMemInfo(ReadProcText("/proc/meminfo").c_str(), ProcessRoom());
}

}  // namespace bex
