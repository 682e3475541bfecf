#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "shell/ShellObjects.h"
#include "support/BootedGame.h"

namespace bex::test {

// One face as the batch queued it: its atlas, the centre of its square, colour and cell.
struct QueuedFace {
    int atlas = 0;
    float x = 0, y = 0, z = 0;
    uint32_t colour = 0;
    FaceRect cell;
};

// A booted front end with the frame delta 1, every pad idle, every superstar unlocked and the
// menu's face batch begun.
class SuperstarFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Shell().frame.delta = 1.0f;
        Shell().sound.requestLog = &sounds;
        Hold(MenuInput::kNone);
        Unlock(true);
        Batch().Begin();
    }
    void TearDown() override { Shell().sound.requestLog = nullptr; }

    static SuperstarFaceBatch& Batch() { return *Frontend().menu.faceBatch; }
    static void Unlock(bool all) { Shell().settings.Image().rankWord = all ? 0xFF : 0; }
    static void Hold(int8_t direction) {
        for (int8_t& pad : Frontend().menuInput.menuDirection)
            pad = direction;
    }
    int TurnCues() const {
        int cues = 0;
        for (const SoundManager::Request& request : sounds) {
            cues += request.kind == SoundManager::Request::Kind::kEffect &&
                    request.number == MenuSoundRow(SuperstarCarousel::kTurnCue);
        }
        return cues;
    }
    // Every queued face, atlas by atlas.
    static std::vector<QueuedFace> Queued(const SuperstarFaceBatch& batch) {
        std::vector<QueuedFace> faces;
        for (int atlas = 0; atlas < SuperstarFaceBatch::kAtlases; ++atlas) {
            const auto a = static_cast<size_t>(atlas);
            for (uint32_t q = 0; q < batch.anQuads[a]; ++q) {
                const TextVertex* v = &batch.apVertices[a][q * 6];
                // Top-left, top-right, bottom-left, then bottom-right at 4.
                faces.push_back({atlas,
                                 (v[0].x + v[4].x) / 2,
                                 (v[0].y + v[4].y) / 2,
                                 (v[0].z + v[4].z) / 2,
                                 v[0].colour,
                                 {v[0].u, v[0].v, v[4].u, v[4].v}});
            }
        }
        return faces;
    }

    BootedGame booted;
    std::vector<SoundManager::Request> sounds;
};

}  // namespace bex::test
