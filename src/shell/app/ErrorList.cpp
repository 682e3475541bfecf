/*
 * Collects numbered start-up errors and turns them into message boxes. Add stores a number with
 * optional detail, and ShowAll later passes the entries in order through Show, which builds the
 * text with BoxText.
 */
#include "shell/app/ErrorList.h"

#include <cstring>

#include "platform/MessageBoxes.h"

namespace bex {

namespace {
// The index is the StartError number, so the order here must match those constants. Messages 9 and
// 10 end in a space because the detail follows directly.
const char* const kMessages[] = {
    "Could not initialize DirectX 8.0a.\nPlease install DirectX 8.1 or more.",
    "Could not find any DisplayMode.\nPlease install Video-card driver.\nOtherwise,Check your "
    "video-card.",
    "Could not initialize Direct3D 8.\nPlease install DirectX 8.1 or more.",
    "Could not initialize DataFile.\nPlease re-install 'KOV BEX'.",
    "Could not initialize DirectSound.\nPlease install DirectX 8.1 or more.",
    "Could not initialize DirectInput.\nPlease install DirectX 8.1 or more.",
    "Could not initialize BinkVideo.\nPlease re-install 'KOV BEX'.",
    "No hardware-accelerated Direct3D devices\nwere found.\nPlease install Video-card "
    "driver.\nOtherwise,Check your video-card.\nYou may find error.",
    "Could not initialize Application.\nThis game could not start.\nIt will shut down.",
    "File open failed. ",
    "Illegal FileVersion. ",
};
constexpr int kMessageCount = sizeof kMessages / sizeof kMessages[0];
}  // namespace

const char* ErrorList::MessageText(int number) {
    // An unknown number yields an empty string, not null, so BoxText can build a std::string from
    // it.
    return number >= 0 && number < kMessageCount ? kMessages[number] : "";
}

std::string ErrorList::BoxText(int number, const char* detail) {
    std::string text = MessageText(number);
    if (detail) text += detail;
    if (text.size() > kTextLimit) text.resize(kTextLimit);
    return text;
}

void ErrorList::Add(int number, const char* detail) {
    if (count_ >= kMaxEntries) return;
    Entry& entry = entries_[count_++];
    entry.number = number;
    entry.detail.clear();
    // A detail of 255 characters is kept whole; a longer one is left out, not cut.
    if (detail && std::strlen(detail) < kDetailSize) entry.detail = detail;
}

void ErrorList::Show(int number, const char* detail) {
    const std::string text = BoxText(number, detail);
    // Without a box service nothing is shown.
    if (boxes_) boxes_->ShowOk(kCaption, text);
}

void ErrorList::ShowAll() {
    // The entries stay in the list, so a second call shows them again.
    for (int i = 0; i < count_; ++i)
        Show(entries_[i].number, entries_[i].detail.c_str());
}

}  // namespace bex
