/*
 * Prepares the text meshes that the menus draw, using the menu's MessageText. The entries are
 * split by range: preset names at 0 to 46, fixed words from 100, and the 41 messages at 128 to
 * 168. The preset names come from the menu's header table, so that must be filled before
 * BuildNameTexts runs. Each builder frees an entry before it builds it again.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/lists/FrontEndLists.h"

namespace bex {

namespace {

constexpr float kNameBoxWidth = 6.0f;
constexpr float kNameBoxHeight = 0.8f;
constexpr float kNameSize = 0.8f;
constexpr float kMessageBoxHeight = 1.4f;
constexpr float kWideMessageBox = 7.0f;
constexpr float kNarrowMessageBox = 3.8f;
constexpr int kMessages = 41;

struct FixedWord {
    int entry;
    const char* text;
};
// The entry indexes texts_ without a check, so it must stay below kTexts and clear of the names
// and messages.
constexpr FixedWord kFixedWords[] = {
    {FrontEndLists::kEditedText, "EDITED SUPERSTAR"},
    {FrontEndLists::kNoneText, "NONE"},
    {FrontEndLists::kLockedText, "????"},
    {109, "MU 1A"},
    {110, "MU 1B"},
    {111, "MU 2A"},
    {112, "MU 2B"},
    {113, "MU 3A"},
    {114, "MU 3B"},
    {115, "MU 4A"},
    {116, "MU 4B"},
    {117, "HardDisk"},
    {119, "Back"},
    {124, "No Data"},
};

// The messages shown in the narrow windows.
bool IsNarrowMessage(int number) {
    return (number >= 10 && number <= 13) || (number >= 21 && number <= 24) ||
           (number >= 32 && number <= 35);
}

}  // namespace

bool FrontEndLists::BuildNameTexts() {
    MessageText* text = Frontend().menu.messageText.get();
    // No MessageText counts as success here, so Load goes on to the lists with the names left
    // empty.
    if (!text) return true;
    // The box size is state of the shared MessageText and has to be set before the meshes are
    // built.
    text->SetBoxSize(kNameBoxWidth, kNameBoxHeight);
    const GameMenu& menu = Frontend().menu;
    for (int id = 0; id < kPresets; ++id) {
        MenuTextMesh& mesh = texts_[static_cast<size_t>(id)];
        FreeText(mesh);
        // The string copy supplies the NUL-terminated text that c_str() passes on.
        const std::string name(menu.Header(id).DisplayName());
        text->BuildStringMesh(mesh, name.c_str(), kNameSize, 1.0f);
    }
    for (const FixedWord& word : kFixedWords) {
        MenuTextMesh& mesh = texts_[static_cast<size_t>(word.entry)];
        FreeText(mesh);
        text->BuildStringMesh(mesh, word.text, kNameSize, 1.0f);
    }
    return true;
}

bool FrontEndLists::BuildMessageTexts() {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return false;
    for (int number = 0; number < kMessages; ++number) {
        // Set for every message, as narrow and wide ones alternate in runs: 9 is wide, 10 to 13
        // narrow, 14 wide again.
        text->SetBoxSize(IsNarrowMessage(number) ? kNarrowMessageBox : kWideMessageBox,
                         kMessageBoxHeight);
        MenuTextMesh& mesh = texts_[static_cast<size_t>(kFirstMessageText + number)];
        FreeText(mesh);
        // Stops at the first failure; the messages built so far stay usable.
        if (!text->BuildMessageMesh(mesh, number, 1.0f)) return false;
    }
    return true;
}

}  // namespace bex
