/*
 * Reads one line of a text list at a time through FileGets and keeps the file at the start of a
 * line between calls. A line that fits is returned without its line end; a longer one is cut, and
 * its rest is read away piece by piece.
 */
#include "frontend/lists/ListLines.h"

#include <cstring>
#include <vector>

#include "common/DebugText.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {
bool EndsLine(const char* piece) {
    const size_t length = std::strlen(piece);
    return length > 0 && piece[length - 1] == '\n';
}
}  // namespace

bool ReadListLine(XpkFile* file, int maxChars, std::string& line, const char* fileName, int row) {
    // A piece holds the characters, the line end and the NUL.
    std::vector<char> buffer(static_cast<size_t>(maxChars) + 2);
    // Asked before the read, so that a plain end of file stays silent and only a failed read ahead
    // of it is reported.
    const bool atEnd = FileEof(file) != 0;
    if (!FileGets(buffer.data(), maxChars, file)) {
        // FileGets delivers no last line without a line end, short or long.
        if (!atEnd) DebugLine("%s: the last line has no line end and is not read", fileName);
        return false;
    }
    line = buffer.data();
    if (EndsLine(buffer.data())) {
        line.pop_back();
        return true;
    }
    // These pieces overwrite the buffer only; line already has its own copy of the first one.
    while (true) {
        if (!FileGets(buffer.data(), maxChars, file)) {
            DebugLine("%s: the last line has no line end and is not read", fileName);
            // The line holds its first piece by now, but false tells the caller not to use it.
            return false;
        }
        if (EndsLine(buffer.data())) break;
    }
    if (row >= 0) {
        DebugLine("%s: row %d is longer than %d characters; the rest of it is skipped", fileName,
                  row, maxChars);
    } else {
        DebugLine("%s: a line longer than %d characters; the rest of it is skipped", fileName,
                  maxChars);
    }
    return true;
}

}  // namespace bex
