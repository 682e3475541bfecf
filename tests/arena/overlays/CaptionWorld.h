#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "CaptionFileWriters.h"
#include "arena/overlays/Superimpose.h"
#include "platform/null/RecordingDevice.h"
#include "support/MatchWorld.h"

namespace bex::test {

// A started game over the recording device whose archives hold the given caption files (and any
// other files), and its captions loaded from them.
struct CaptionWorld {
    explicit CaptionWorld(const datakit::CaptionTables& tables = datakit::SampleCaptionTables(),
                          std::vector<datakit::ArchiveFile> otherFiles = {})
        : world(Join(datakit::CaptionFiles(tables), std::move(otherFiles))) {}

    Superimpose& Captions() { return world.Game().superimpose; }
    RecordingDevice& Device() { return *world.headless.Platform().graphics.lastDevice; }
    GameContext& Game() { return world.Game(); }

    // The bytes of a vertex buffer as the game's shadow copy holds them.
    template <class Vertex>
    std::vector<Vertex> Vertices(uint32_t handle) {
        const HandleNode* node = Game().app.vertexBuffers.FindById(handle);
        if (!node) return {};
        const uint32_t length = node->fields[BufferField::kLength];
        void* data = nullptr;
        if (Game().graphics.LockVertexBuffer(handle, 0, 0, &data, 0) != DeviceResult::Ok) return {};
        std::vector<Vertex> vertices(length / sizeof(Vertex));
        std::memcpy(vertices.data(), data, vertices.size() * sizeof(Vertex));
        Game().graphics.UnlockVertexBuffer(handle, false);
        return vertices;
    }

    MatchWorld world;

private:
    static std::vector<datakit::ArchiveFile> Join(std::vector<datakit::ArchiveFile> files,
                                                  std::vector<datakit::ArchiveFile> more) {
        for (datakit::ArchiveFile& file : more)
            files.push_back(std::move(file));
        return files;
    }
};

}  // namespace bex::test
