#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SampleInstall.h"
#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "game/GameContext.h"
#include "shell/memory/HandleTable.h"
#include "support/BootedGame.h"

namespace bex::test {

// The sample install booted to the front end, so that the third init chain has loaded the hall.
struct HallWorld {
    HallWorld() {
        EXPECT_EQ(booted.Game().root.state, 160) << "the boot stopped before the front end";
    }

    GameContext& Game() { return booted.Game(); }
    Hall& TheHall() { return booted.Game().hall; }
    RecordingDevice& Device() { return booted.Device(); }

    BootedGame booted;
};

// The first part of a model's first root frame: every sample hall model is one such part.
inline ModelPart& FirstPart(ModelData& model) {
    return model.frames.at(0)->meshes.at(0).parts.at(0);
}

// The shadow copy of a vertex buffer (what the next commit sends to the device).
inline ZeroedBytes& ShadowBytes(uint32_t buffer) {
    HandleNode* node = Shell().app.vertexBuffers.FindById(buffer);
    EXPECT_NE(node, nullptr) << "no vertex buffer " << buffer;
    static ZeroedBytes none;
    return node ? node->data : none;
}

// The shadow copy's bytes as they are now.
inline std::vector<uint8_t> ShadowCopy(uint32_t buffer) {
    const ZeroedBytes& bytes = ShadowBytes(buffer);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<ColouredVertex> ShadowVertices(uint32_t buffer) {
    const ZeroedBytes& bytes = ShadowBytes(buffer);
    std::vector<ColouredVertex> vertices(bytes.size() / sizeof(ColouredVertex));
    std::memcpy(vertices.data(), bytes.data(), vertices.size() * sizeof(ColouredVertex));
    return vertices;
}

}  // namespace bex::test
