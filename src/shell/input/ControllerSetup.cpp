#include "shell/input/ControllerSetup.h"

#include <algorithm>

#include "platform/InputBackend.h"

namespace bex {

void ControllerSetup::Read(std::span<const uint8_t, kControllerSetupBytes> bytes) {
    controller = bytes[0];
    std::copy_n(&bytes[1], 4, directionKeys);
    std::copy_n(&bytes[5], 16, buttonKeys);
    for (int i = 0; i < 16; ++i) {
        buttonNumbers[i] = std::min<uint8_t>(bytes[21 + i], kControllerButtons);
    }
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
