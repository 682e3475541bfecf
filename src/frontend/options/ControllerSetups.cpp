/*
 * Keeps the rules for who may use which device and key, and moves the setups between the options
 * screen and the input slots. LoadControllerSetups copies entry 1 of each slot into setups and
 * repairs what no longer fits; ApplyControllerSetups writes them back. In between, ChangeDevice
 * asks IsKindAvailable before it loads a kind's defaults, and CaptureStep uses the swap methods so
 * that a key is not left on two rows. Players without a device are kept together at the end of the
 * list.
 */
#include <algorithm>
#include <array>

#include "common/DebugText.h"
#include "frontend/options/OptionsScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kDirectionRows = 4;
constexpr int kButtonRows = 7;

// Keys that can never be taken: system keys, function keys and keys without a fixed place.
constexpr std::array<uint8_t, 63> kRefusedKeys = {
    1,   56,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  86,
    87,  88,  100, 101, 102, 112, 115, 121, 123, 125, 126, 141, 144, 145, 146, 147,
    148, 149, 150, 151, 153, 160, 161, 162, 164, 174, 176, 178, 179, 183, 184, 197,
    219, 220, 221, 222, 223, 227, 229, 230, 231, 232, 233, 234, 235, 236, 237};

constexpr const char* kDeviceNames[OptionsScreen::kDeviceKinds] = {
    "-----",       "Keyboard1",   "Keyboard2-a", "Keyboard2-b",
    "Controller1", "Controller2", "Controller3", "Controller4"};

// The key of a row: rows 0 to 3 the directions, 4 to 10 the buttons.
template <class Setup>
auto& KeyAt(Setup& setup, int row) {
    return row < kDirectionRows ? setup.directionKeys[row] : setup.buttonKeys[row - kDirectionRows];
}
// Valid for rows 4 to 10 only; a direction row would give a negative index.
uint8_t& ButtonAt(ControllerSetup& setup, int row) {
    return setup.buttonNumbers[row - kDirectionRows];
}

bool IsControllerKind(uint8_t kind) {
    return kind >= OptionsScreen::kController1 && kind <= OptionsScreen::kController4;
}

}  // namespace

const char* OptionsScreen::DeviceName(uint8_t kind) {
    return kind < kDeviceKinds ? kDeviceNames[kind] : kDeviceNames[kNoDevice];
}

// Code 0 is not in the table and passes here, so CaptureStep tests for it separately.
bool OptionsScreen::IsAssignableKey(uint8_t code) {
    return std::find(kRefusedKeys.begin(), kRefusedKeys.end(), code) == kRefusedKeys.end();
}

// Copies the preset keys and buttons of a kind but leaves setup.flag alone, so callers set the
// flag themselves. An out-of-range kind gets the preset for no device.
void OptionsScreen::SetDefaultKeys(ControllerSetup& setup, uint8_t kind) {
    if (kind >= kDeviceKinds) kind = kNoDevice;
    const ControllerSetup& preset = InputDevices::Preset(kind);
    // Controller kinds 4 to 7 become controller numbers 1 to 4; 0 stands for no controller.
    setup.controller = IsControllerKind(kind) ? static_cast<uint8_t>(kind - 3) : 0;
    std::copy_n(preset.directionKeys, kDirectionRows, setup.directionKeys);
    std::copy_n(preset.buttonKeys, kButtonRows, setup.buttonKeys);
    std::copy_n(preset.buttonNumbers, kButtonRows, setup.buttonNumbers);
}

bool OptionsScreen::KeysClearOfOtherHalf(const ControllerSetup& setup) {
    const uint8_t kind = Kind(setup);
    if (kind != kKeyboard2a && kind != kKeyboard2b) return true;
    // Compared with the other half's preset, not with a player's current keys, because choosing
    // that half loads its defaults. A single rebound key that appears in them makes the other half
    // unavailable.
    const ControllerSetup& other =
        InputDevices::Preset(kind == kKeyboard2a ? kKeyboard2b : kKeyboard2a);
    for (int r = 0; r < kKeyRows; ++r) {
        for (int o = 0; o < kKeyRows; ++o) {
            if (KeyAt(setup, r) == KeyAt(other, o)) return false;
        }
    }
    return true;
}

void OptionsScreen::LoadControllerSetups() {
    InputDevices& input = Shell().app.input;
    for (int i = 0; i < kPlayers; ++i)
        setups[static_cast<size_t>(i)] = input.Slot(i).setups[1];
    const int connected = input.ControllerCount();
    for (int i = 0; i < kPlayers; ++i) {
        const uint8_t kind = Kind(setups[static_cast<size_t>(i)]);
        // A kind no device has (a damaged save) is dropped like an unplugged controller.
        const bool unknown = kind >= kDeviceKinds;
        if (unknown) DebugLine("Options: player %d has device kind %d, reset", i + 1, kind);
        // A controller number above the connected count no longer fits: with two connected,
        // Controller3 is kind 6, and 6 - 3 = 3 is more than 2.
        if (!unknown && !(IsControllerKind(kind) && kind - 3 > connected)) continue;
        // The players after the failing one are reset too, so no gap arises before a player with a
        // device. 1P always keeps one, and when 1P itself is reset the others are empty, so
        // Keyboard1 cannot clash with a keyboard half.
        for (int j = i; j < kPlayers; ++j) {
            ControllerSetup& setup = setups[static_cast<size_t>(j)];
            setup.flag = j == 0 ? kKeyboard1 : kNoDevice;
            SetDefaultKeys(setup, setup.flag);
        }
        break;
    }
}

void OptionsScreen::ApplyControllerSetups() {
    InputDevices& input = Shell().app.input;
    for (int i = 0; i < kPlayers; ++i) {
        ControllerSetup& setup = setups[static_cast<size_t>(i)];
        const uint8_t kind = Kind(setup);
        InputSlot& slot = input.Slot(i);
        slot.enabled = kind != kNoDevice;
        // Derived again from the kind, so the stored controller number always agrees with the
        // device.
        setup.controller = IsControllerKind(kind) ? static_cast<uint8_t>(kind - 3) : 0;
        slot.setups[1] = setup;
    }
}

// Tells whether the selected player may take a kind, given the connected controllers and the other
// players' devices. It does not reject a kind that another player already has; ChangeDevice checks
// that itself.
bool OptionsScreen::IsKindAvailable(uint8_t kind) const {
    const int p = selectedPlayer;
    if (kind >= kDeviceKinds) return false;
    if (IsControllerKind(kind) && kind > 3 + Shell().app.input.ControllerCount()) return false;
    if (kind == kNoDevice) {
        // 1P must have a device. 2P and 3P may give theirs up only when the next player has none,
        // and 4P has nobody after it.
        if (p == 0) return false;
        if ((p == 1 || p == 2) && Kind(setups[static_cast<size_t>(p + 1)]) != kNoDevice)
            return false;
    }
    for (int i = 0; i < kPlayers; ++i) {
        if (i == p) continue;
        const ControllerSetup& other = setups[static_cast<size_t>(i)];
        const uint8_t k = Kind(other);
        // Keyboard1 and the two halves exclude each other in both directions; the halves go
        // together only while the other player's keys stay clear of the new half's defaults.
        if (k == kKeyboard1 && (kind == kKeyboard2a || kind == kKeyboard2b)) return false;
        if ((k == kKeyboard2a || k == kKeyboard2b) && kind == kKeyboard1) return false;
        if (k == kKeyboard2a && kind == kKeyboard2b && !KeysClearOfOtherHalf(other)) return false;
        if (k == kKeyboard2b && kind == kKeyboard2a && !KeysClearOfOtherHalf(other)) return false;
    }
    return true;
}

// Exchanges keys between the current row and the row of the same setup that holds the key. If no
// other row has it nothing changes, and the caller writes the key.
void OptionsScreen::SwapKeyboardKey(uint8_t key) {
    if (row < 0 || row >= kKeyRows) return;
    ControllerSetup& setup = Selected();
    for (int r = 0; r < kKeyRows; ++r) {
        if (r == row || KeyAt(setup, r) != key) continue;
        KeyAt(setup, r) = KeyAt(setup, row);
        KeyAt(setup, row) = key;
    }
}

// Works like SwapKeyboardKey but across both keyboard halves: false means another player's half
// has the key, true lets the caller store it. Keyboard1 is passed over, since IsKindAvailable does
// not allow it beside a half.
bool OptionsScreen::PlaceSharedKeyboardKey(uint8_t key) {
    if (row < 0 || row >= kKeyRows) return true;
    for (int i = 0; i < kPlayers; ++i) {
        ControllerSetup& setup = setups[static_cast<size_t>(i)];
        const uint8_t kind = Kind(setup);
        if (kind != kKeyboard2a && kind != kKeyboard2b) continue;
        for (int r = 0; r < kKeyRows; ++r) {
            if (KeyAt(setup, r) != key) continue;
            if (i != selectedPlayer) return false;
            KeyAt(setup, r) = KeyAt(setup, row);
            KeyAt(setup, row) = key;
        }
    }
    return true;
}

void OptionsScreen::SwapControllerButton(uint8_t button) {
    // Direction rows have no button number, so only rows 4 to 10 are accepted.
    if (row < kDirectionRows || row >= kKeyRows) return;
    ControllerSetup& setup = Selected();
    for (int r = kDirectionRows; r < kKeyRows; ++r) {
        if (r == row || ButtonAt(setup, r) != button) continue;
        ButtonAt(setup, r) = ButtonAt(setup, row);
        ButtonAt(setup, row) = button;
    }
}

}  // namespace bex
