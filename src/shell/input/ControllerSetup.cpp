#include "shell/input/ControllerSetup.h"

#include <algorithm>

#include "common/DebugText.h"
#include "platform/InputBackend.h"

namespace bex {

void ControllerSetup::Read(std::span<const uint8_t, kControllerSetupBytes> bytes) {
    controller = bytes[0];
    std::copy_n(&bytes[1], 4, directionKeys);
    std::copy_n(&bytes[5], 16, buttonKeys);
    // A number past the controller's buttons names no button: it is dropped (0, none) rather than
    // moved onto button 16, which the player never chose.
    int dropped = 0;
    for (int i = 0; i < 16; ++i) {
        const uint8_t number = bytes[21 + i];
        buttonNumbers[i] = number <= kControllerButtons ? number : 0;
        if (number > kControllerButtons) ++dropped;
    }
    if (dropped > 0)
        DebugLine("Controller set-up: %d button numbers above %d dropped", dropped,
                  kControllerButtons);
    flag = bytes[37];
}

void ControllerSetup::Write(std::span<uint8_t, kControllerSetupBytes> bytes) const {
    bytes[0] = controller;
    std::copy_n(directionKeys, 4, &bytes[1]);
    std::copy_n(buttonKeys, 16, &bytes[5]);
    std::copy_n(buttonNumbers, 16, &bytes[21]);
    bytes[37] = flag;
}

}  // namespace bex
