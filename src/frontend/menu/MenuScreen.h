#pragma once
#include <cstdint>

namespace bex {

// The protocol every front-end screen follows, written down once:
// - the constructor attaches each of the screen's clocks to the float holding its time and
//   loads nothing; the destructor detaches the clocks and does nothing else;
// - Init loads the screen's pictures, models and buffers and sets its start values (the
//   result is not examined); Release frees what Init loaded;
// - Frame runs one frame: advances the clocks by FrameDelta, reads the menu input, draws and
//   sets the next-mode byte;
// - NextMode is the screen index to run from the next frame on: the screen's own index to
//   stay, 0 back to the main menu at its mode choice, 100 (screens 2, 3 and 7 only) back to
//   the main menu from the start of its intro;
// - Reenter puts the screen back in its entry state: the next-mode byte to its own index,
//   its clocks to their entry values, its selections cleared.
// GameMenu owns the screens and may free and rebuild any of them around a match.
class MenuScreen {
public:
    virtual ~MenuScreen() = default;
    virtual bool Init() = 0;
    virtual void Release() = 0;
    virtual void Frame() = 0;
    virtual uint8_t NextMode() const = 0;
    virtual void Reenter() = 0;
};

}  // namespace bex
