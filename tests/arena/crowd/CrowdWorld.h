#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arena/ArenaObjects.h"
#include "engine/device/GraphicsDevice.h"
#include "game/GameContext.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"
#include "shell/memory/HandleTable.h"
#include "support/BootedGame.h"

namespace bex::test {

// The sample install booted to the front end: the crowd is loaded by the third init chain.
struct CrowdWorld {
    CrowdWorld() { EXPECT_EQ(booted.Game().root.state, 160) << "the boot stopped early"; }

    Audience& Crowd() { return Arena().audience; }
    WrestlerSlot& Slot(int i) { return Match().wrestlers.slots.at(static_cast<size_t>(i)); }

    BootedGame booted;
};

// The vertices a buffer's shadow copy holds (what the next commit sends to the device).
template <class Vertex>
std::vector<Vertex> BufferVertices(uint32_t buffer) {
    HandleNode* node = Shell().app.vertexBuffers.FindById(buffer);
    EXPECT_NE(node, nullptr) << "no vertex buffer " << buffer;
    if (!node) return {};
    std::vector<Vertex> vertices(node->data.size() / sizeof(Vertex));
    std::memcpy(vertices.data(), node->data.data(), vertices.size() * sizeof(Vertex));
    return vertices;
}

inline uint32_t BufferFormat(uint32_t buffer) {
    HandleNode* node = Shell().app.vertexBuffers.FindById(buffer);
    return node ? node->fields[BufferField::kFormat] : 0;
}

}  // namespace bex::test
