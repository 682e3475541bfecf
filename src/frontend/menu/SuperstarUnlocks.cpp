#include "frontend/menu/GameMenu.h"

#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The superstars that wait for progress bits (low byte of the progress word), and the bits
// each needs all of.
struct LockedSuperstar {
    uint8_t rosterId;
    uint8_t bits;
};
constexpr LockedSuperstar kLockedSuperstars[] = {
    {11, 0x3F},
    {21, 0x01},
    {39, 0x20},
    {40, 0x10},
};

}  // namespace

bool GameMenu::IsSuperstarUnlocked(uint8_t rosterId) {
    const uint8_t progress = static_cast<uint8_t>(Shell().settings.Image().rankWord & 0xFF);
    for (const LockedSuperstar& locked : kLockedSuperstars) {
        if (locked.rosterId == rosterId) return (progress & locked.bits) == locked.bits;
    }
    return true;
}

}  // namespace bex
