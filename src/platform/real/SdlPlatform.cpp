/*
 * Builds the SDL, OpenAL and host backends as one block and publishes pointers to them through the
 * services table. Those pointers lead into the block, so they hold only as long as the platform
 * object lives.
 */
#include "platform/real/SdlPlatform.h"

#include <SDL.h>

#include "platform/host/FileInstanceLock.h"
#include "platform/host/HostFileSystem.h"
#include "platform/host/ProcMemoryStatus.h"
#include "platform/real/FfmpegMovie.h"
#include "platform/real/GlGraphicsSystem.h"
#include "platform/real/OpenAlSound.h"
#include "platform/real/SdlClock.h"
#include "platform/real/SdlInput.h"
#include "platform/real/SdlMessageBoxes.h"
#include "platform/real/SdlWindowSystem.h"

namespace bex {

// Order matters: input and graphics take a reference to the window, so it is built before them and
// destroyed after them.
struct SdlPlatform::Parts {
    SdlClock clock;
    SdlWindowSystem window;
    SdlMessageBoxes messages;
    FileInstanceLock instanceLock;
    ProcMemoryStatus memory;
    HostFileSystem files;
    OpenAlSound sound;
    SdlInput input{window};
    GlGraphicsSystem graphics{window};
    FfmpegMovieDecoder movies;
};

SdlPlatform::SdlPlatform() {
    // Starts no subsystem; the window and input parts start their own.
    SDL_Init(0);
    parts_ = std::make_unique<Parts>();
    services_.clock = &parts_->clock;
    services_.window = &parts_->window;
    services_.messages = &parts_->messages;
    services_.instanceLock = &parts_->instanceLock;
    services_.memory = &parts_->memory;
    services_.files = &parts_->files;
    services_.sound = &parts_->sound;
    services_.input = &parts_->input;
    services_.graphicsSystem = &parts_->graphics;
    services_.movies = &parts_->movies;
    parts_->graphics.HoldStillFrames(true);
}

SdlPlatform::~SdlPlatform() {
    // The parts still call SDL in their destructors, so they must go before SDL_Quit().
    parts_.reset();
    SDL_Quit();
}

}  // namespace bex
