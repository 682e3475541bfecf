#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "arena/ArenaObjects.h"
#include "arena/crowd/CrowdSprites.h"
#include "engine/EngineObjects.h"
#include "engine/ModelTestSupport.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"

namespace bex::test {

// A started game whose crowd has a marked shape buffer (every vertex's u is its quad number,
// its v its corner 0..3), stand-in pictures and no parts until a test places them.
class CrowdDrawWorld {
public:
    CrowdDrawWorld() {
        std::vector<ColouredVertex> shapes(CrowdShapes::kVertices);
        // A quad facing +x in strip order: 8 wide from height 3 to 20.
        constexpr float kCorners[4][3] = {{0, 20, -4}, {0, 20, 4}, {0, 3, -4}, {0, 3, 4}};
        for (size_t i = 0; i < shapes.size(); ++i) {
            const float* c = kCorners[i % 4];
            shapes[i] = {c[0],
                         c[1],
                         c[2],
                         0xFFFFFFFFu,
                         static_cast<float>(i / 4),
                         static_cast<float>(i % 4)};
        }
        audience.shapeBuffer = MakeBuffer(shapes.data(), shapes.size() * sizeof(ColouredVertex));
        for (size_t i = 0; i < figures.size(); ++i)
            audience.crowdTextures[i] = &figures[i];
        for (size_t i = 0; i < signs.size(); ++i)
            audience.signPictures[i] = &signs[i];
        Match().rules.displayFlags = DisplayFlag::kHall;
    }

    static uint32_t MakeBuffer(const void* data, size_t bytes) {
        uint32_t handle = 0;
        EXPECT_TRUE(Engine().graphics.CreateVertexBufferWithData(handle, data,
                                                                 static_cast<uint32_t>(bytes)));
        return handle;
    }

    // A block of cells with preset 1 (no sign), group 0, turn number 1 and the view byte 0.
    CrowdBlock& PlaceBlock(size_t index, const Vec3& origin, int rows, int columns, float facing) {
        CrowdBlock& block = audience.blocks[index];
        block.origin = origin;
        block.rows = rows;
        block.columns = columns;
        block.facing = facing;
        block.inView = true;
        for (CrowdCycle& cell : block.cells) {
            cell = CrowdCycle{};
            cell.preset = 1;
            cell.phase = 1;
        }
        return block;
    }

    // Where a figure texture sits among the crowd's pictures (-1 for none of them).
    int FigureIndex(const TextureEntry* texture) const {
        for (size_t i = 0; i < figures.size(); ++i)
            if (texture == &figures[i]) return static_cast<int>(i);
        return -1;
    }

    ModelGame game;
    Audience& audience = Arena().audience;
    std::array<TextureEntry, Audience::kCrowdTextures> figures{};
    std::array<TextureEntry, Audience::kSigns> signs{};
};

}  // namespace bex::test
