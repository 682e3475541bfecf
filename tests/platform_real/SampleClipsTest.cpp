#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DataWriter.h"
#include "FrontEndFiles.h"
#include "SampleEntrances.h"
#include "platform/real/FfmpegMovie.h"
#include "support/TempFolder.h"

namespace bex::test {
namespace {

// Mean luminance of each decoded frame, 0..255.
std::vector<double> FrameLuminances(MovieClip& clip) {
    const MovieInfo info = clip.Info();
    const size_t pitch = static_cast<size_t>(info.width) * 4;
    std::vector<uint8_t> buffer(pitch * static_cast<size_t>(info.height));
    std::vector<double> means;
    for (int k = 0; k < info.frameCount; ++k) {
        if (!clip.DecodeFrame() ||
            !clip.CopyToBuffer(buffer.data(), pitch, info.height, MovieSurface::kX8R8G8B8))
            return {};
        double sum = 0.0;
        for (size_t p = 0; p + 3 < buffer.size(); p += 4)
            sum += 0.114 * buffer[p] + 0.587 * buffer[p + 1] + 0.299 * buffer[p + 2];
        means.push_back(sum / static_cast<double>(buffer.size() / 4));
        clip.NextFrame();
    }
    return means;
}

// The menus and the video wall show the sample's clips for minutes, looped: no frame may be
// much brighter or darker than the one a third of a second before it, the loop's seam included.
TEST(SampleClips, NoMenuOrVideoWallClipChangesItsBrightnessQuickly) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> clips = datakit::FrontEndMovies();
    std::set<std::vector<uint8_t>> seen;
    for (auto& clip : datakit::SampleEntranceMovies()) {
        if (seen.insert(clip.second).second) clips.push_back(std::move(clip));
    }
    TempFolder folder;
    FfmpegMovieDecoder decoder;
    for (const auto& [path, bytes] : clips) {
        SCOPED_TRACE(path);
        datakit::WriteFile(folder.Path(), path, bytes);
        auto clip = decoder.Open(datakit::HostPath(folder.Path(), path).string());
        ASSERT_NE(clip, nullptr);
        const double rate = clip->Info().frameRate;
        const std::vector<double> means = FrameLuminances(*clip);
        ASSERT_FALSE(means.empty());
        const size_t step = std::max<size_t>(1, static_cast<size_t>(std::lround(rate / 3.0)));
        for (size_t k = 0; k < means.size(); ++k) {
            const double later = means[(k + step) % means.size()];
            EXPECT_LE(std::abs(later - means[k]), 25.5) << "frame " << k;
        }
    }
}

// The movie textures are locked into buffers of exactly the rows asked; the converter must write
// nothing past them, whatever the surface format and however few rows (a byte past the end of a
// heap buffer corrupts the allocator's next block in a player's build, where nothing checks the
// library's writes).
TEST(SampleClips, FramesAreCopiedIntoTheRowsAskedAndNoFurther) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> clips = datakit::FrontEndMovies();
    std::set<std::vector<uint8_t>> seen;
    for (auto& clip : datakit::SampleEntranceMovies()) {
        if (seen.insert(clip.second).second) clips.push_back(std::move(clip));
    }
    constexpr MovieSurface kSurfaces[] = {
        MovieSurface::kX8R8G8B8, MovieSurface::kR8G8B8,   MovieSurface::kR5G6B5,
        MovieSurface::kX1R5G5B5, MovieSurface::kA8R8G8B8, MovieSurface::kA4R4G4B4,
        MovieSurface::kA1R5G5B5,
    };
    constexpr size_t kGuard = 256;
    constexpr uint8_t kCanary = 0xA5;
    TempFolder folder;
    FfmpegMovieDecoder decoder;
    for (const auto& [path, bytes] : clips) {
        datakit::WriteFile(folder.Path(), path, bytes);
        auto clip = decoder.Open(datakit::HostPath(folder.Path(), path).string());
        ASSERT_NE(clip, nullptr) << path;
        const MovieInfo info = clip->Info();
        ASSERT_TRUE(clip->DecodeFrame()) << path;
        for (const MovieSurface surface : kSurfaces) {
            for (const int rows : {info.height, info.height - 1, info.height / 2}) {
                SCOPED_TRACE(path + ", surface " + std::to_string(int(surface)) + ", " +
                             std::to_string(rows) + " rows");
                const size_t pitch = static_cast<size_t>(info.width) * MovieSurfaceBytes(surface);
                const size_t used = pitch * static_cast<size_t>(rows);
                std::vector<uint8_t> buffer(used + kGuard, kCanary);
                ASSERT_TRUE(clip->CopyToBuffer(buffer.data(), pitch, rows, surface));
                const auto past =
                    std::find_if(buffer.begin() + static_cast<ptrdiff_t>(used), buffer.end(),
                                 [](uint8_t b) { return b != kCanary; });
                EXPECT_EQ(past, buffer.end())
                    << "written " << (past - buffer.begin()) - static_cast<ptrdiff_t>(used)
                    << " bytes past the rows asked";
            }
        }
    }
}

}  // namespace
}  // namespace bex::test
