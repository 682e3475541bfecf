/*
 * Owns the SDL window and turns SDL's event queue into the few window events the application
 * understands. PollEvent() and WaitEvent() pass what they take to Translate(), which shows it to
 * the raw listeners before deciding whether it means anything here. Close and quit requests travel
 * through the same queue as two registered event types. If video did not start, window creation
 * and the event calls return at once.
 */
#include "platform/real/SdlWindowSystem.h"

#include <SDL.h>

#include <cstdio>

namespace bex {

SdlWindowSystem::SdlWindowSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
        return;
    }
    videoReady_ = true;
    // Registering two types at once gives consecutive numbers and returns the first, so the second
    // is one higher.
    closeEvent_ = SDL_RegisterEvents(2);
    quitEvent_ = closeEvent_ + 1;
}

SdlWindowSystem::~SdlWindowSystem() {
    // The window has to go while the video subsystem is still running.
    DestroyWindow();
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// The graphics device draws with an OpenGL 4.5 compatibility context. With the back buffer's
// own colour, depth and stencil bits the device draws the frame straight into the window; only
// an offscreen window asks for alpha too, since a desktop would show through a window wherever
// the frame's alpha is below one.
void SetContextAttributes(bool backBufferBits) {
    // SDL keeps these attributes from one window to the next; without the reset, the second
    // attempt in CreateWindow() would still ask for the bits of the first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!backBufferBits) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver && SDL_strcmp(driver, "offscreen") == 0;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, offscreen ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}
}  // namespace

bool SdlWindowSystem::CreateWindow(const WindowDesc& desc) {
    if (!videoReady_) return false;
    uint32_t flags = SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL;
    // This mode covers the desktop at its current resolution, without switching to the requested
    // width and height.
    if (!desc.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A display without such a window gives one of its own choosing: the device then draws
    // through a copy.
    for (bool backBufferBits : {true, false}) {
        // SDL reads the attributes while creating an OpenGL window, so they must be set before
        // each attempt.
        SetContextAttributes(backBufferBits);
        window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                   SDL_WINDOWPOS_UNDEFINED, desc.width, desc.height, flags);
        if (window_) break;
    }
    if (!window_) {
        std::fprintf(stderr, "Window could not be created: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 100, 100);
    return true;
}

void SdlWindowSystem::DestroyWindow() {
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

// Returns false for an event that has no meaning here. It is used up all the same, and the
// listeners have already seen it.
bool SdlWindowSystem::Translate(const SDL_Event& event, WindowEvent& out) {
    for (auto& listener : rawListeners_)
        listener(event);
    if (event.type == SDL_QUIT) {
        out.type = WindowEventType::Close;
        return true;
    }
    // The type stays 0 when video did not start, and 0 must not match.
    if (event.type == closeEvent_ && closeEvent_ != 0) {
        out.type = WindowEventType::Close;
        return true;
    }
    if (event.type == quitEvent_ && quitEvent_ != 0) {
        out.type = WindowEventType::Quit;
        return true;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                out.type = WindowEventType::Close;
                return true;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.type = WindowEventType::FocusGained;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.type = WindowEventType::FocusLost;
                return true;
            case SDL_WINDOWEVENT_MINIMIZED:
                out.type = WindowEventType::Minimised;
                return true;
            case SDL_WINDOWEVENT_RESTORED:
                out.type = WindowEventType::Restored;
                return true;
            default:
                return false;
        }
    }
    return false;
}

bool SdlWindowSystem::PollEvent(WindowEvent& out) {
    if (!videoReady_) return false;
    SDL_Event event;
    // Skips over events without a translation, so false means that the queue is empty, not that
    // nothing happened.
    while (SDL_PollEvent(&event)) {
        if (Translate(event, out)) return true;
    }
    return false;
}

bool SdlWindowSystem::WaitEvent(WindowEvent& out, int timeoutMs) {
    if (!videoReady_) return false;
    SDL_Event event;
    // Any SDL event ends the wait, even one that translates to nothing, such as a mouse movement.
    // The rest of the queue is then polled, so false can come back before the timeout is over.
    if (SDL_WaitEventTimeout(&event, timeoutMs) && Translate(event, out)) return true;
    return PollEvent(out);
}

// The request goes through SDL's queue and reaches the application by way of PollEvent() or
// WaitEvent(), not directly from this call.
void SdlWindowSystem::PostClose() {
    if (!videoReady_) return;
    SDL_Event event{};
    event.type = closeEvent_;
    SDL_PushEvent(&event);
}

void SdlWindowSystem::PostQuit() {
    if (!videoReady_) return;
    SDL_Event event{};
    event.type = quitEvent_;
    SDL_PushEvent(&event);
}

void SdlWindowSystem::Focus() {
    if (window_) SDL_RaiseWindow(window_);
}

void SdlWindowSystem::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace bex
