#include "platform/MovieDecoder.h"

namespace bex {

int MovieSurfaceBytes(MovieSurface surface) {
    switch (surface) {
        case MovieSurface::kX8R8G8B8:
        case MovieSurface::kA8R8G8B8:
            return 4;
        case MovieSurface::kR8G8B8:
            return 3;
        default:
            return 2;
    }
}

}  // namespace bex
