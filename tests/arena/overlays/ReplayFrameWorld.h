#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "arena/overlays/DoubleFeature.h"
#include "platform/null/RecordingDevice.h"
#include "support/BootedGame.h"

namespace bex::test {

// One draw of the replay frame: the call, its first vertex (panel draws), the primitives and
// the vertices the device read.
struct ReplayFrameDraw {
    std::string call;
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t stride = 0;
    std::vector<uint8_t> vertices;

    template <class Vertex>
    Vertex At(size_t i) const {
        Vertex v{};
        if ((i + 1) * sizeof(Vertex) <= vertices.size())
            std::memcpy(&v, vertices.data() + i * sizeof(Vertex), sizeof(Vertex));
        return v;
    }
};

// The sample game booted to the front end (so the frame is loaded by its init step) with a
// replay playing: the full view is the whole screen, the live view shrunk to the picture's full
// size in the lower right corner, the progress at 1, the overlay factor 1, no accumulator.
class ReplayFrameWorld : public ::testing::Test {
protected:
    ReplayFrameWorld() {
        Camera& camera = Game().camera;
        camera.secondViewport = {0, 0, 640, 480, 0.0f, 1.0f};
        camera.thirdViewport = {172, 128, 468, 352, 0.0f, 1.0f};
        ScreenEffects& effects = Game().effects;
        effects.replayPlaying = 1;
        SetProgress(1.0f);
        effects.playbackAccumulator = 0.0f;
        booted.TakePlayedRows();
    }

    GameContext& Game() { return booted.Game(); }
    DoubleFeature& Frame() { return Game().doubleFeature; }
    RecordingDevice& Device() { return booted.Device(); }

    // The progress and the overlay factor the screen effects derive from it.
    void SetProgress(float p, float overlay = -1.0f) {
        Game().effects.pipProgress = p;
        Game().effects.replayOverlayFactor =
            overlay >= 0.0f ? overlay : std::clamp(2.0f * p - 0.5f, 0.0f, 1.0f);
    }

    // The draws of one Draw, in order.
    std::vector<ReplayFrameDraw> DrawFrame() {
        const size_t logMark = Device().Log().size();
        size_t draw = Device().Draws().size();
        Frame().Draw();
        std::vector<ReplayFrameDraw> out;
        const auto& log = Device().Log();
        for (size_t i = logMark; i < log.size(); ++i) {
            if (log[i].rfind("Draw", 0) != 0) continue;
            EXPECT_LT(draw, Device().Draws().size()) << "a draw the device refused: " << log[i];
            if (draw >= Device().Draws().size()) break;
            const RecordedDraw& recorded = Device().Draws()[draw++];
            ReplayFrameDraw d{recorded.call, 0, recorded.primitiveCount, recorded.stride,
                              recorded.vertices};
            unsigned type = 0, first = 0, count = 0;
            if (std::sscanf(log[i].c_str(), "DrawPrimitive %u %u %u", &type, &first, &count) == 3)
                d.first = first;
            out.push_back(std::move(d));
        }
        return out;
    }

    BootedGame booted;
};

}  // namespace bex::test
