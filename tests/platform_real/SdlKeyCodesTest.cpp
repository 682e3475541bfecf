/*
 * Checks that OriginalKeyCode and SdlScancodeOf undo each other, that each row of KeyNameTable has
 * an SDL key, and that a list of well-known keys carries fixed codes. The first test sweeps both
 * number ranges, so it proves the two lookups consistent but not right; the fixed list supplies
 * that. Zero stands for "no key" on both sides.
 */
#include "platform/real/SdlKeyCodes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "shell/input/KeyNames.h"

namespace bex {

namespace {

TEST(SdlKeyCodes, MapBothWays) {
    int mapped = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const uint8_t code = OriginalKeyCode(scancode);
        if (!code) continue;
        ++mapped;
        // Two scancodes sharing one code would fail here, since the way back can name just one of
        // them.
        EXPECT_EQ(SdlScancodeOf(code), scancode) << SDL_GetScancodeName(SDL_Scancode(scancode));
    }
    // The reverse sweep finds codes that lead to a scancode which does not lead back to them.
    for (int code = 0; code < 256; ++code) {
        const int scancode = SdlScancodeOf(code);
        if (scancode) {
            EXPECT_EQ(OriginalKeyCode(scancode), code) << code;
        }
    }
    // Both loops skip unmapped entries, so an empty table would pass without this floor.
    EXPECT_GT(mapped, 100);
    EXPECT_EQ(OriginalKeyCode(-1), 0);
    EXPECT_EQ(OriginalKeyCode(SDL_NUM_SCANCODES), 0);
    EXPECT_EQ(SdlScancodeOf(0), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(SdlScancodeOf(256), SDL_SCANCODE_UNKNOWN);
}

TEST(SdlKeyCodes, EveryNamedKeyHasAnSdlKey) {
    for (const KeyName& row : KeyNameTable()) {
        EXPECT_NE(SdlScancodeOf(row.code), SDL_SCANCODE_UNKNOWN) << row.name;
    }
}

TEST(SdlKeyCodes, KnownKeys) {
    struct Case {
        SDL_Scancode scancode;
        int code;
    };
    // A round trip still holds if two keys have their codes swapped in both directions; these
    // literal values catch that. The two rows with 0 expect no code.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_RETURN, 28},      {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_LEFT, 203},     {SDL_SCANCODE_RIGHT, 205},      {SDL_SCANCODE_DOWN, 208},
        {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157},      {SDL_SCANCODE_KP_DIVIDE, 181},
        {SDL_SCANCODE_HOME, 199},     {SDL_SCANCODE_PAGEUP, 201},     {SDL_SCANCODE_END, 207},
        {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_INSERT, 210},     {SDL_SCANCODE_DELETE, 211},
        {SDL_SCANCODE_SPACE, 57},     {SDL_SCANCODE_SLASH, 53},       {SDL_SCANCODE_SEMICOLON, 39},
        {SDL_SCANCODE_BACKSLASH, 43}, {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_KP_0, 82},
        {SDL_SCANCODE_KP_PERIOD, 83}, {SDL_SCANCODE_LALT, 56},        {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_F1, 59},        {SDL_SCANCODE_F12, 88},         {SDL_SCANCODE_S, 31},
        {SDL_SCANCODE_F24, 0},        {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OriginalKeyCode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
    }
}

}  // namespace
}  // namespace bex
