#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "frontend/input/MenuMovieList.h"
#include "frontend/lists/ListLines.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr int kLineChars = 63;
constexpr size_t kNumberChars = 30;

struct MovieRow {
    std::string name;
    int32_t numbers[3] = {};
};

bool LineEnd(char c) {
    return c == '\0' || c == '\n';
}

// The run-time library's decimal reading (blanks, a sign, digits), held to 32 bits where the
// library's own would overflow.
int32_t DecimalValue(const std::string& field) {
    const long value = std::strtol(field.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// False for a number field longer than kNumberChars. The name ends at the first ",", the first
// two numbers at the next one, the last at the line end.
bool ParseRow(const char* line, MovieRow& row) {
    const char* p = line;
    while (!LineEnd(*p) && *p != ',')
        row.name.push_back(*p++);
    if (*p == ',') ++p;
    for (int k = 0; k < 3; ++k) {
        std::string field;
        while (!LineEnd(*p) && (k == 2 || *p != ',')) {
            if (field.size() == kNumberChars) return false;
            field.push_back(*p++);
        }
        if (*p == ',') ++p;
        row.numbers[k] = DecimalValue(field);
    }
    return true;
}

}  // namespace

bool MenuMovieList::Load(const char* path) {
    for (auto& name : names)
        name.fill('\0');
    byteValues.fill(0);
    const std::string file = Shell().app.install.MakeInstallPath(path ? path : "");
    XpkFile* handle = FileOpen(file.c_str(), "r");
    if (!handle) {
        LoadFailed("v(o\\o)v Load Failed  %s", file.c_str());
        return false;
    }
    std::string line;
    bool ok = true;
    for (int entry = 0; entry < kEntries; ++entry) {
        if (!ReadListLine(handle, kLineChars, line, file.c_str(), entry)) break;
        MovieRow row;
        if (!ParseRow(line.c_str(), row)) {
            DebugLine(
                "MenuMovieList: %s: row %d has a number longer than %zu characters; the "
                "rows from it on are not read",
                file.c_str(), entry, kNumberChars);
            ok = false;
            break;
        }
        const auto k = static_cast<size_t>(entry);
        // A double-byte pair may carry a piece one past the line limit; the name keeps its NUL.
        std::memcpy(names[k].data(), row.name.data(), std::min(row.name.size(), kNameBytes - 1));
        byteValues[k] = static_cast<uint8_t>(row.numbers[0]);
        textureWidths[k] = row.numbers[1];
        textureHeights[k] = row.numbers[2];
    }
    FileClose(handle);
    if (ok) Engine().models.ReportProgress();
    return ok;
}

}  // namespace bex
