#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RulePanel.h"
#include "shell/ShellObjects.h"
#include "support/FrontEndWorld.h"

namespace bex::test {

// A booted front end (messages 0..40 built into text meshes) with a rule panel drawing on the
// recording device.
class RulePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Menu().ClearScreen();
        ASSERT_TRUE(panel.Init());
        world.TakeSoundRequests();
    }
    void TearDown() override { panel.Release(); }

    RecordingDevice& Device() { return world.Device(); }
    // The pad's press word for the next draw alone.
    void PressOnly(int pad, uint32_t bits) { Shell().pads.Pad(pad).pressed[0] = bits; }
    void ClearPresses() {
        for (int pad = 0; pad < PadState::kPads; ++pad)
            PressOnly(pad, 0);
    }
    // Draws with input, as the owner does each frame.
    void DrawWithInput() { panel.Draw(Matrix::Identity(), true); }
    // How many times cue 9 was played since the last call.
    int SelectCues() {
        int cues = 0;
        for (const SoundManager::Request& request : world.TakeSoundRequests())
            if (request.kind == SoundManager::Request::Kind::kEffect &&
                request.number == MenuSoundRow(RulePanel::kSelectCue))
                ++cues;
        return cues;
    }

    FrontEndWorld world;
    RulePanel panel;
};

}  // namespace bex::test
