#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/InputBackend.h"

namespace bex {

class SdlWindowSystem;

// Keyboard and controllers over SDL. Key and device events arrive through the window
// system's pump; pads SDL knows go through its game-controller layout, others stay raw.
class SdlInput : public InputBackend {
public:
    explicit SdlInput(SdlWindowSystem& window);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    bool Open() override;
    void Close() override;
    void Acquire() override;
    void Unacquire() override;
    void Poll() override {}
    bool ReadKeyEvents(std::vector<KeyEvent>& out) override;
    bool ReacquireKeyboard() override { return open_ && acquired_; }
    uint32_t ControllerGeneration() const override { return generation_; }
    void ListControllers(std::vector<ControllerInfo>& out) const override;
    bool ReadController(int id, ControllerState& out) override;
    bool ReacquireController(int id) override;

    // Whether a controller reads through SDL's game-controller layout.
    bool UsesControllerLayout(int id) const;

private:
    struct Device {
        ControllerInfo info;
        SDL_JoystickID instance = -1;
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;
    };

    void OnEvent(const SDL_Event& event);
    bool Attach(int deviceIndex);
    void Detach(SDL_JoystickID instance);
    void CloseDevice(Device& device);
    Device* Find(int id);
    int NewId(int playerIndex) const;
    void ReadLayout(const Device& device, ControllerState& out) const;
    void ReadRaw(const Device& device, ControllerState& out) const;
    void PushKey(const KeyEvent& event);

    std::vector<Device> devices_;
    std::vector<KeyEvent> events_;
    bool keyOverflow_ = false;
    bool open_ = false;
    bool controllersReady_ = false;
    bool acquired_ = false;
    uint32_t generation_ = 0;
};

}  // namespace bex
