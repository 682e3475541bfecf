/*
 * Fills the museum's fixed table of theme names from a text list under the install path, one name
 * per line, and reports whether the whole table was filled.
 */
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "frontend/lists/ListLines.h"
#include "frontend/museum/MuseumScreen.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {
// A line is read into 128 bytes: 126 characters and its line end fit.
constexpr int kLineChars = 126;
}  // namespace

bool LoadMuseumSoundList(std::array<std::string, MuseumScreen::kEntries>& names) {
    for (std::string& name : names)
        name.clear();
    const std::string file = Shell().app.install.MakeInstallPath(MuseumScreen::kSoundListPath);
    XpkFile* in = FileOpen(file.c_str(), "r");
    if (!in) {
        LoadFailed("Load Failed  %s", file.c_str());
        return false;
    }
    size_t stored = 0;
    std::string line;
    // The count is tested first, so a full table ends the loop before another line is read, and
    // surplus lines are ignored.
    while (stored < names.size() && ReadListLine(in, kLineChars, line, "MuseumADX.lst"))
        names[stored++] = line;
    FileClose(in);
    // A short list keeps the names read so far; the remaining entries stay empty from the clearing
    // above.
    if (stored < names.size()) {
        DebugLine("%s: %zu of %zu theme names; the rest play no theme", file.c_str(), stored,
                  names.size());
        return false;
    }
    return true;
}

}  // namespace bex
