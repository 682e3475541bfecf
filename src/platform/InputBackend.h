#pragma once
#include <cstdint>
#include <vector>

namespace bex {

// One key going down or up. Codes are PC set-1 scan codes, 0x80 added for extended keys
// (ESCAPE 1, RETURN 28, NUMPADENTER 156, UP 200): saves store them and the options screen
// names them.
struct KeyEvent {
    uint8_t code = 0;
    bool pressed = false;
    bool operator==(const KeyEvent&) const = default;
};

constexpr int kControllerButtons = 16;
constexpr int32_t kAxisLimit = 32767;

namespace ControllerAxis {
constexpr uint8_t kX = 1;
constexpr uint8_t kY = 2;
constexpr uint8_t kZ = 4;
}  // namespace ControllerAxis

// A connected controller. No two connected controllers share an id; a removed controller's
// id may be given to the next one attached.
struct ControllerInfo {
    int id = 0;
    int buttonCount = 0;      // at most kControllerButtons
    uint8_t presentAxes = 0;  // ControllerAxis bits
};

struct ControllerState {
    int32_t axes[3] = {};                   // x, y, z in -kAxisLimit..kAxisLimit
    bool buttons[kControllerButtons] = {};  // button number n is buttons[n - 1]
};

// The keyboard and the game controllers.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Makes the devices available; false when there is no input at all.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // The window gained or lost the focus: devices deliver input only while acquired.
    virtual void Acquire() = 0;
    virtual void Unacquire() = 0;
    // Once per frame, before the devices are read.
    virtual void Poll() = 0;
    // Key events since the last read, oldest first; false when the keyboard cannot be read.
    virtual bool ReadKeyEvents(std::vector<KeyEvent>& out) = 0;
    virtual bool ReacquireKeyboard() = 0;
    // Changes whenever a controller is attached or removed.
    virtual uint32_t ControllerGeneration() const = 0;
    // The connected controllers in the platform's enumeration order.
    virtual void ListControllers(std::vector<ControllerInfo>& out) const = 0;
    // False when the controller is gone or cannot be read now.
    virtual bool ReadController(int id, ControllerState& out) = 0;
    virtual bool ReacquireController(int id) = 0;
};

}  // namespace bex
