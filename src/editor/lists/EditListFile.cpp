/*
 * Reads the edit list files line by line and splits lines into fields and numbers. A reader opens
 * an EditListFile, checks IsOpen, then pulls lines with one of the two line methods and hands them
 * to SplitFields. Limits that merely cut or skip input go through Note and are summed up when the
 * object closes the file, while Refuse and Fail report at once and give the reader its false
 * result.
 */
#include "editor/lists/EditListFile.h"

#include <cstdlib>
#include <cstring>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

EditListFile::EditListFile(const char* relativePath, Named named) : path_(relativePath) {
    const std::string full = Shell().app.install.MakeInstallPath(relativePath);
    file_ = FileOpen(full.c_str(), "r");
    if (!file_)
        LoadFailed("Load Failed  %s", named == Named::FullPath ? full.c_str() : relativePath);
}

EditListFile::~EditListFile() {
    if (file_) FileClose(file_);
    if (notes_ > 0) {
        DebugLine("%s: %d place(s) past a table or row limit cut or skipped; the first: %s",
                  path_.c_str(), notes_, firstNote_.c_str());
    }
}

bool EditListFile::ReadLine(int maxChars, std::string& line) {
    if (!file_) return false;
    // A piece holds the characters, the line end and the NUL.
    std::vector<char> buffer(static_cast<size_t>(maxChars) + 2);
    if (!FileGets(buffer.data(), maxChars, file_)) return false;
    ++lineNumber_;
    line = buffer.data();
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        return true;
    }
    bool ended = false;
    // The tail is read and dropped here; otherwise the next call would return it as a line of its
    // own.
    while (!ended && FileGets(buffer.data(), maxChars, file_)) {
        const size_t length = std::strlen(buffer.data());
        ended = length > 0 && buffer[length - 1] == '\n';
    }
    Note("line " + std::to_string(lineNumber_) + " cut at " + std::to_string(maxChars) +
         " characters");
    return true;
}

bool EditListFile::ReadCharLine(int maxChars, std::string& line, bool& ended) {
    line.clear();
    ended = false;
    if (!file_) return false;
    int c = FileGetc(file_);
    // False means that not even one character was left. A blank line still succeeds, with empty
    // text and ended true.
    if (c < 0) return false;
    ++lineNumber_;
    bool textEnded = false;
    bool cut = false;
    for (; c >= 0; c = FileGetc(file_)) {
        if (c == '\n') {
            ended = !cut;
            break;
        }
        // CR is tested before the length, so the line end never counts as text. With maxChars 3,
        // "abc" followed by CR LF is whole, while "abcd" is cut to "abc" and noted.
        if (c == '\r') textEnded = true;
        if (textEnded) continue;
        if (line.size() < static_cast<size_t>(maxChars)) {
            line.push_back(static_cast<char>(c));
        } else {
            cut = true;
        }
    }
    if (cut) {
        Note("line " + std::to_string(lineNumber_) + " cut at " + std::to_string(maxChars) +
             " characters");
    }
    return true;
}

bool EditListFile::AtEnd() const {
    return !file_ || FileEof(file_) != 0;
}

void EditListFile::Note(const std::string& what) {
    // Each note is counted but only the first text is kept, for the closing debug line.
    if (notes_++ == 0) firstNote_ = what;
}

bool EditListFile::Refuse(size_t length, size_t limit) {
    DebugLine("%s: line %d: a field of %zu characters, more than the %zu allowed; the list stops",
              path_.c_str(), lineNumber_, length, limit);
    return false;
}

bool EditListFile::Fail(const char* reason) {
    DebugLine("%s: %s", path_.c_str(), reason);
    return false;
}

// The result has at least one field, even for an empty line, so readers may use fields[0]
// unchecked. "a,,b" gives three fields, the middle one empty. The views point into the caller's
// text and are void once that line is read over.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

long long DecimalValue(std::string_view field) {
    // strtoll needs a terminating NUL, which a view into a line does not have, hence the copy.
    const std::string text(field);
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace bex
