#include "platform/real/SdlClock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/host/HostLocalTime.h"

namespace bex {

int64_t SdlClock::Nanoseconds() {
    // Steady time since boot: large from the first frame on, like the original's counter.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint32_t SdlClock::TickMs() {
    return SDL_GetTicks();
}

void SdlClock::SleepMs(uint32_t ms) {
    SDL_Delay(ms);
}

void SdlClock::SleepUntil(int64_t ns) {
    using Steady = std::chrono::steady_clock;
    std::this_thread::sleep_until(Steady::time_point(
        std::chrono::duration_cast<Steady::duration>(std::chrono::nanoseconds(ns))));
}

LocalDateTime SdlClock::LocalTime() {
    return HostLocalTime();
}

}  // namespace bex
