#include <string>
#include <vector>

#include "editor/lists/EditListFile.h"
#include "editor/lists/EditLists.h"
#include "engine/EngineObjects.h"

namespace bex {

namespace {
constexpr char kNicknamePath[] = "FemtalFiles\\EditList\\name\\Nickname.lst";
// The file is one line, read into 2500 bytes.
constexpr int kNicknameLineChars = 2499;

bool ReadNicknameList(EditLists& lists) {
    for (TextRow<kNicknameWidth>& row : lists.nicknames)
        row.fill('\0');
    lists.nicknameCount = 0;
    EditListFile file(kNicknamePath);
    if (!file.IsOpen()) return false;
    // Read by characters so that a line without a line end still counts: its pieces are the
    // names, and only a line end adds the empty piece after it.
    std::string line;
    bool ended = false;
    if (!file.ReadCharLine(kNicknameLineChars, line, ended)) return file.Fail("no line");
    std::vector<std::string_view> pieces = SplitFields(line);
    if (ended) pieces.emplace_back();
    size_t stored = 0;
    size_t skipped = 0;
    for (const std::string_view piece : pieces) {
        if (piece.size() > kNicknameWidth) return file.Refuse(piece.size(), kNicknameWidth);
        if (stored < kNicknameRows) {
            CopyText(lists.nicknames[stored++], piece);
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        file.Note(std::to_string(skipped) + " nicknames past the " + std::to_string(kNicknameRows) +
                  " rows skipped");
    }
    lists.nicknameCount = static_cast<uint16_t>(stored);
    Engine().models.ReportProgress();
    return true;
}

}  // namespace

bool LoadNicknameList(EditLists& lists) {
    return NoteResult(lists, kNicknamePath, ReadNicknameList(lists));
}

}  // namespace bex
