// The profile texts' backup, taken at a Decision and put back at a Cancel, and the nickname
// list row a nickname matches.
#include <algorithm>
#include <cctype>

#include "editor/profile/ProfileCategory.h"

namespace bex {

namespace {

// The bytes each copy takes: the field less its terminator byte.
template <size_t N>
void CopyText(std::array<char, N>& to, const std::array<char, N>& from) {
    std::copy(from.begin(), from.end() - 1, to.begin());
    to.back() = '\0';
}

char Folded(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

template <size_t A, size_t B>
bool SameIgnoringCase(const std::array<char, A>& a, const std::array<char, B>& b) {
    for (size_t k = 0;; ++k) {
        const char x = k < A ? a[k] : '\0';
        const char y = k < B ? b[k] : '\0';
        if (Folded(x) != Folded(y)) return false;
        if (x == '\0') return true;
    }
}

}  // namespace

void ProfileCategory::CommitProfileTexts() {
    ProfileTexts& p = editor.wrestler.profile;
    ProfileTexts& b = editor.wrestler.profileBackup;
    CopyText(b.name, p.name);
    CopyText(b.shortName, p.shortName);
    CopyText(b.nickname, p.nickname);
    CopyText(b.faction, p.faction);
}

void ProfileCategory::RestoreProfileTexts() {
    ProfileTexts& p = editor.wrestler.profile;
    const ProfileTexts& b = editor.wrestler.profileBackup;
    CopyText(p.name, b.name);
    CopyText(p.shortName, b.shortName);
    CopyText(p.nickname, b.nickname);
    CopyText(p.faction, b.faction);
}

uint8_t ProfileCategory::FindNicknameIndex() const {
    const size_t rows = std::min<size_t>(editor.lists.nicknameCount, editor.lists.nicknames.size());
    for (size_t row = 0; row < rows; ++row)
        if (SameIgnoringCase(editor.lists.nicknames[row], editor.wrestler.profile.nickname))
            return static_cast<uint8_t>(row);
    return kNoNickname;
}

}  // namespace bex
