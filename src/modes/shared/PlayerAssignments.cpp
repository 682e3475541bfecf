/*
 * Counts players up to the first whose record holds zero at byte 37; devices on players 1 and 3
 * give 1.
 */
#include "modes/shared/PlayerAssignments.h"

#include <array>

#include "shell/ShellObjects.h"

namespace bex {

int CountAssignedPlayers() {
    std::array<uint8_t, kControlSetupBytes> records{};
    Shell().app.StoreControlSetup(records);
    int count = 0;
    while (count < 4 && records[count * kControllerSetupBytes + 37] != 0)
        ++count;
    return count;
}

}  // namespace bex
