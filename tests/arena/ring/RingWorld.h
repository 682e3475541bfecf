#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "RingFileWriters.h"
#include "arena/ring/Ring.h"
#include "engine/models/ModelData.h"
#include "platform/null/RecordingDevice.h"
#include "shell/app/StartUp.h"
#include "shell/memory/HandleTable.h"
#include "support/ArchiveSet.h"
#include "support/DrawsDuring.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game (recording device) whose archives hold only the given files, the
// sample ring's by default, with the texture cache and the graphics layer ready for the ring.
class RingWorld {
public:
    explicit RingWorld(
        const std::vector<datakit::ArchiveFile>& files = datakit::SampleRingFiles()) {
        EXPECT_TRUE(headless.Start());
        datakit::WriteArchiveSet(headless.Install().Path(), ArchivesHolding(files));
        EXPECT_TRUE(InitArchive(Game()));
        EXPECT_TRUE(Game().textures.Init());
        Game().graphics.Init();
    }

    GameContext& Game() { return headless.Game(); }
    Ring& TheRing() { return Game().ring; }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }

    std::vector<uint8_t> VertexBytes(uint32_t buffer) {
        return Shadow(Shell().app.vertexBuffers, buffer);
    }
    std::vector<uint8_t> IndexBytes(uint32_t buffer) {
        return Shadow(Shell().app.indexBuffers, buffer);
    }

    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& draw) {
        return DrawsDuring(Device(), draw);
    }

    HeadlessGame headless;

private:
    static std::vector<uint8_t> Shadow(HandleTable& table, uint32_t buffer) {
        HandleNode* node = table.FindById(buffer);
        return node ? std::vector<uint8_t>(node->data.begin(), node->data.end())
                    : std::vector<uint8_t>{};
    }
};

// The sample ring's files with the one at `path` replaced by `bytes`, or left out when
// `bytes` is empty.
inline std::vector<datakit::ArchiveFile> RingFilesWith(const std::string& path,
                                                       const std::vector<uint8_t>& bytes) {
    std::vector<datakit::ArchiveFile> files = datakit::SampleRingFiles();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const datakit::ArchiveFile& f) { return f.path == path; });
    EXPECT_NE(found, files.end()) << path;
    if (found == files.end()) return files;
    if (bytes.empty()) {
        files.erase(found);
    } else {
        found->bytes = bytes;
    }
    return files;
}

template <class T>
std::vector<T> Cast(const std::vector<uint8_t>& bytes) {
    std::vector<T> out(bytes.size() / sizeof(T));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
    return out;
}

}  // namespace bex::test
