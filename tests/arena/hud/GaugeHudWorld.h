#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"

namespace bex::test {

// One quad the display drew: its first vertex in the layout table and the four vertices.
struct DrawnQuad {
    struct Vertex {
        float x, y, z, rhw;
        uint32_t colour;
        float u, v;
    };
    uint32_t first = 0;
    std::array<Vertex, 4> v{};

    uint32_t Alpha() const { return v[0].colour >> 24; }
    uint32_t Rgb() const { return v[0].colour & 0xFFFFFFu; }
};

// A started sample game whose gauge display is loaded over the recording device, with the
// match rules cleared: no part shown, no slot shown, delta 1.
class GaugeHudWorld : public ::testing::Test {
protected:
    GaugeHudWorld() {
        EXPECT_TRUE(headless.Start());
        Game().graphics.Init();
        EXPECT_TRUE(Game().textures.Init());
        EXPECT_TRUE(Hud().Load());
        Rules().displayFlags = 0;
        Rules().demoFlag = 0;
        for (size_t s = 0; s < 6; ++s)
            Rules().gaugeOrder[s] = static_cast<uint8_t>(s);
        Game().frame.delta = 1.0f;
    }

    GameContext& Game() { return headless.Game(); }
    GaugeHud& Hud() { return Game().gaugeHud; }
    MatchRules& Rules() { return Game().rules; }
    WrestlerSlot& Slot(int s) { return Game().wrestlers.slots[static_cast<size_t>(s)]; }
    MatchRules::PerSlotRecord& Record(int s) { return Rules().perSlot[static_cast<size_t>(s)]; }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }

    // Identity view and projection: a world point (x, y, z) is its own (X, Y, Z).
    void IdentityCamera() {
        Device().SetTransform(TransformType::View, Matrix::Identity());
        Device().SetTransform(TransformType::Projection, Matrix::Identity());
    }

    // Draws one frame and returns the quads drawn, in order.
    std::vector<DrawnQuad> DrawFrame() {
        const size_t logMark = Device().Log().size();
        const size_t drawMark = Device().Draws().size();
        Hud().Draw();
        std::vector<DrawnQuad> quads;
        size_t draw = drawMark;
        const auto& log = Device().Log();
        for (size_t i = logMark; i < log.size(); ++i) {
            if (log[i].rfind("DrawPrimitive ", 0) != 0) continue;
            unsigned type = 0, first = 0, count = 0;
            std::sscanf(log[i].c_str(), "DrawPrimitive %u %u %u", &type, &first, &count);
            EXPECT_LT(draw, Device().Draws().size()) << "a draw the device refused";
            if (draw >= Device().Draws().size()) break;
            const RecordedDraw& recorded = Device().Draws()[draw++];
            DrawnQuad quad;
            quad.first = first;
            EXPECT_EQ(recorded.vertices.size(), sizeof quad.v);
            std::memcpy(quad.v.data(), recorded.vertices.data(),
                        std::min(recorded.vertices.size(), sizeof quad.v));
            quads.push_back(quad);
        }
        return quads;
    }

    static std::vector<DrawnQuad> Of(const std::vector<DrawnQuad>& quads, uint32_t first) {
        std::vector<DrawnQuad> out;
        for (const DrawnQuad& q : quads) {
            if (q.first == first) out.push_back(q);
        }
        return out;
    }
    static std::vector<uint32_t> Firsts(const std::vector<DrawnQuad>& quads) {
        std::vector<uint32_t> out;
        for (const DrawnQuad& q : quads)
            out.push_back(q.first);
        return out;
    }

    HeadlessGame headless;
};

}  // namespace bex::test
