/*
 * Shows messages and yes/no questions through SDL, first writing the text to stderr in either
 * case. With a video driver that has no screen, a box could leave the program waiting for a click
 * that cannot come, so none is opened.
 */
#include "platform/real/SdlMessageBoxes.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bex {

namespace {
bool CanShowBoxes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver until video has started; the environment variable then tells which one
    // is wanted.
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return !(driver &&
             (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0));
}
}  // namespace

void SdlMessageBoxes::ShowOk(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (CanShowBoxes()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
    }
}

bool SdlMessageBoxes::AskYesNo(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (!CanShowBoxes()) return true;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_WARNING;
    data.title = caption.c_str();
    data.message = text.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int chosen = 1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return true;
    // Closing the box without a button makes SDL report -1, which counts as No.
    return chosen == 1;
}

}  // namespace bex
