#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/lists/EditLists.h"

namespace bex {

struct XpkFile;

// One edit list file of the install folder, open in text mode while the object lives. Input the
// tables cannot hold is cut or skipped and noted; the notes become one debug line for the file
// when it closes.
class EditListFile {
public:
    // failureName is what "Load Failed  " names when the file does not open: the full path, or
    // the relative one where the game's message has it.
    enum class Named { FullPath, RelativePath };
    explicit EditListFile(const char* relativePath, Named named = Named::FullPath);
    ~EditListFile();
    EditListFile(const EditListFile&) = delete;
    EditListFile& operator=(const EditListFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    int LineNumber() const { return lineNumber_; }

    // The next line without its line end, at most maxChars characters: a longer line is cut
    // there and the rest of it skipped. False at the end of the file.
    bool ReadLine(int maxChars, std::string& line);
    // The same, character by character: LF or the end of the file ends a line, CR ends its
    // text. ended tells whether an LF closed a line that was not cut.
    bool ReadCharLine(int maxChars, std::string& line, bool& ended);
    bool AtEnd() const;

    // Input past a limit that was cut or skipped.
    void Note(const std::string& what);
    // A field over its limit: the reader fails; one debug line names the file and the line.
    bool Refuse(size_t length, size_t limit);
    // Any other failure: one debug line naming the file and the reason; false.
    bool Fail(const char* reason);

private:
    std::string path_;
    XpkFile* file_ = nullptr;
    int lineNumber_ = 0;
    int notes_ = 0;
    std::string firstNote_;
};

// The line's fields between commas; a line without a comma is one field.
std::vector<std::string_view> SplitFields(std::string_view line);

// The C library's decimal conversion: leading blanks and a sign, then digits; anything else
// ends the number, no digits give 0. Values past 64 bits saturate.
long long DecimalValue(std::string_view field);

// The text into the row; false when the row could not hold all of it.
template <size_t Width>
bool CopyText(TextRow<Width>& row, std::string_view text) {
    row.fill('\0');
    const size_t kept = std::min(text.size(), Width);
    std::copy_n(text.begin(), kept, row.begin());
    return kept == text.size();
}

// The reader's result; a failure names its file in lists.failedFile.
inline bool NoteResult(EditLists& lists, const char* path, bool ok) {
    if (!ok) lists.failedFile = path;
    return ok;
}

// The longest field a reader accepts: a field of 32 or more characters fails the reader.
constexpr size_t kFieldChars = 31;

}  // namespace bex
