#pragma once
#include <memory>

#include "platform/PlatformServices.h"

namespace bex {

// The real platform: SDL2 for window, events, time and message boxes, the host for files.
class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    PlatformServices& Services() { return services_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    PlatformServices services_;
};

}  // namespace bex
