/*
 * Declares the window system that other SDL backends build on: they borrow its window and listen
 * to its events. Since it alone takes events from the queue, a backend that needs them must
 * register a listener.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/WindowSystem.h"

struct SDL_Window;
union SDL_Event;

namespace bex {

class SdlWindowSystem : public WindowSystem {
public:
    SdlWindowSystem();
    ~SdlWindowSystem() override;

    bool CreateWindow(const WindowDesc& desc) override;
    void DestroyWindow() override;
    bool HasWindow() const override { return window_ != nullptr; }
    bool PollEvent(WindowEvent& out) override;
    bool WaitEvent(WindowEvent& out, int timeoutMs) override;
    void PostClose() override;
    void PostQuit() override;
    void Focus() override;
    void ShowCursor(bool show) override;

    // The window stays owned by this class, and the pointer is null before creation and after
    // DestroyWindow().
    SDL_Window* Window() const { return window_; }
    // Other SDL backends (input, …) see every SDL event the pump takes, before translation.
    void AddRawListener(std::function<void(const SDL_Event&)> listener) {
        rawListeners_.push_back(std::move(listener));
    }

private:
    bool Translate(const SDL_Event& event, WindowEvent& out);

    std::vector<std::function<void(const SDL_Event&)>> rawListeners_;
    SDL_Window* window_ = nullptr;
    // Both stay 0 until the constructor has registered them with SDL.
    uint32_t closeEvent_ = 0;
    uint32_t quitEvent_ = 0;
    bool videoReady_ = false;
};

}  // namespace bex
