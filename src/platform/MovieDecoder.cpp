/*
 * Screens movies by file and by description, and gives the size of a pixel in each copy layout.
 * Both checks stop at the first problem and return a constant text, or null for none, so the
 * caller has nothing to free.
 */
#include "platform/MovieDecoder.h"

#include <sys/stat.h>

namespace bex {

int MovieSurfaceBytes(MovieSurface surface) {
    switch (surface) {
        case MovieSurface::kX8R8G8B8:
        case MovieSurface::kA8R8G8B8:
            return 4;
        case MovieSurface::kR8G8B8:
            return 3;
        default:
            // The four remaining layouts are all 16-bit.
            return 2;
    }
}

const char* MovieInfoProblem(const MovieInfo& info) {
    if (info.width <= 0 || info.height <= 0) return "no picture";
    if (info.width > kMovieMaxSide || info.height > kMovieMaxSide) {
        return "picture larger than 4096 x 4096";
    }
    if (info.frameCount <= 0) return "no frames";
    if (info.frameCount > kMovieMaxFrames) return "more than 16777216 frames";
    // Written so that NaN fails too.
    if (!(info.frameRate >= kMovieMinFrameRate && info.frameRate <= kMovieMaxFrameRate)) {
        return "frame rate outside 1 to 250 frames per second";
    }
    return nullptr;
}

const char* MovieFileProblem(const std::string& hostPath) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes. Every failure of the call
    // is reported as missing.
    if (::stat(hostPath.c_str(), &st) != 0) return kMovieFileMissing;
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (static_cast<uint64_t>(st.st_size) > kMaxMovieFileBytes) return "larger than 2 GB";
    return nullptr;
}

}  // namespace bex
