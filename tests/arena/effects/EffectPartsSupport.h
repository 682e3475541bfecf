#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "PictureWriter.h"
#include "arena/effects/TextureList.h"
#include "common/GameRandom.h"
#include "engine/ModelTestSupport.h"

namespace bex::test {

// Flat 2 x 2 pictures "Spark\f0" to "Spark\f<n-1>", each its own colour.
inline std::vector<datakit::ArchiveFile> FrameFiles(int count) {
    std::vector<datakit::ArchiveFile> files;
    for (int i = 0; i < count; ++i) {
        const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(0x20 * (i + 1)) << 8;
        files.push_back({"TEXFILES\\Spark\\f" + std::to_string(i) + ".bmp",
                         datakit::BmpBytes(datakit::CheckerPicture(2, 2, 1, colour, colour), 32)});
    }
    return files;
}

// An effects world whose texture list holds the frames "Spark\f0" onwards.
class FramesWorld : public EffectsWorld {
public:
    explicit FramesWorld(int count) : EffectsWorld(FrameFiles(count)) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back("Spark\\f" + std::to_string(i));
        std::vector<const char*> pointers;
        for (const std::string& name : names)
            pointers.push_back(name.c_str());
        EXPECT_EQ(frames.Load(pointers.data(), count), count);
    }
    ~FramesWorld() { frames.Release(); }

    TextureList frames;
};

// The vertices of one of the game's vertex buffers, as its shadow copy holds them.
inline std::vector<QuadVertex> BufferVertices(uint32_t handle, uint32_t count) {
    std::vector<QuadVertex> vertices(count);
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(handle, 0, count * sizeof(QuadVertex), &data, 0) !=
        DeviceResult::Ok) {
        ADD_FAILURE() << "no buffer " << handle;
        return {};
    }
    std::memcpy(vertices.data(), data, count * sizeof(QuadVertex));
    graphics.UnlockVertexBuffer(handle, false);
    return vertices;
}

inline std::vector<QuadVertex> DrawnVertices(const RecordedDraw& draw) {
    std::vector<QuadVertex> vertices(draw.vertices.size() / sizeof(QuadVertex));
    std::memcpy(vertices.data(), draw.vertices.data(), vertices.size() * sizeof(QuadVertex));
    return vertices;
}

// The numbers the game's generator gives after a reset, in order.
inline std::vector<float> RandomAfterReset(int count) {
    GameRandom random;
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(static_cast<float>(random.Next() % 32767) / 32767.0f);
    return values;
}

// How many numbers the game's generator gave since its reset (at most the limit).
inline int DrawsSinceReset(const GameRandom& used, int limit = 1000) {
    GameRandom replay;
    for (int draws = 0; draws <= limit; ++draws) {
        if (replay.State() == used.State()) return draws;
        replay.Next();
    }
    return -1;
}

}  // namespace bex::test
