/*
 * Stands in for the movie texture device with plain memory and opens placeholder clips. Create
 * hands out a numbered texture, Fill copies rows into it, and Draw just records the call, so a
 * test can compare Texel with Packed for the expected colour. The public fields let a test refuse
 * formats or make creation fail, and count what happened.
 */
#pragma once
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/null/GeneratedMovie.h"
#include "shell/movie/MovieTextures.h"

namespace bex::test {

// Movie textures kept in memory, so tests can read back what was uploaded and drawn.
class MemoryMovieTextures : public MovieTextures {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        MovieSurface surface = MovieSurface::kX8R8G8B8;
        std::vector<uint8_t> pixels;
        int fills = 0;
    };

    bool SupportsFormat(MovieSurface surface) override { return refused.count(surface) == 0; }
    uint32_t Create(int width, int height, MovieSurface surface) override {
        // Zero means failure; it cannot clash with a real texture because numbering starts at 1.
        if (failCreate) return 0;
        Texture texture{
            width, height, surface,
            std::vector<uint8_t>(static_cast<size_t>(width) * height * MovieSurfaceBytes(surface)),
            0};
        textures[next_] = std::move(texture);
        ++created;
        // Numbers are not reused after Release, so a stale one makes Fill and Draw return false.
        return next_++;
    }
    void Release(uint32_t texture) override { textures.erase(texture); }
    bool Fill(uint32_t texture, const uint8_t* pixels, size_t pitch, size_t rowBytes,
              int rows) override {
        auto it = textures.find(texture);
        if (it == textures.end()) return false;
        Texture& t = it->second;
        const size_t texturePitch = static_cast<size_t>(t.width) * MovieSurfaceBytes(t.surface);
        // Oversized input is turned down before a byte is copied; a smaller fill is accepted and
        // leaves the remaining texels as they were.
        if (rowBytes > texturePitch || rows > t.height) return false;
        // Source rows lie pitch bytes apart but stored rows are packed, so each row is copied on
        // its own and source padding is dropped.
        for (int y = 0; y < rows; ++y)
            std::memcpy(t.pixels.data() + texturePitch * y, pixels + pitch * y, rowBytes);
        ++t.fills;
        return true;
    }
    bool Draw(uint32_t texture, int, uint32_t, const void*, uint32_t) override {
        lastDrawn = texture;
        ++draws;
        return textures.count(texture) != 0;
    }

    // The bytes of one texel.
    std::vector<uint8_t> Texel(uint32_t texture, int x, int y) const {
        const Texture& t = textures.at(texture);
        const size_t bytes = static_cast<size_t>(MovieSurfaceBytes(t.surface));
        // With 4-byte texels and a width of 8, texel (3, 2) starts at (2 * 8 + 3) * 4 = 76.
        const size_t at = (static_cast<size_t>(y) * t.width + x) * bytes;
        return {t.pixels.begin() + at, t.pixels.begin() + at + bytes};
    }
    static std::vector<uint8_t> Packed(uint32_t argb, MovieSurface surface) {
        uint8_t pixel[4] = {};
        PackMovieColour(argb, surface, pixel);
        return {pixel, pixel + MovieSurfaceBytes(surface)};
    }

    std::map<uint32_t, Texture> textures;
    std::set<MovieSurface> refused;
    bool failCreate = false;
    int created = 0;
    int draws = 0;
    uint32_t lastDrawn = 0;

private:
    uint32_t next_ = 1;
};

// An empty file the generated decoder opens as a clip.
inline std::string TouchFile(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path).put('\0');
    return path.string();
}

}  // namespace bex::test
