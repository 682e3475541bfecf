#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game with its graphics layer initialised over the recording device.
class GraphicsTest : public ::testing::Test {
protected:
    // prepare may change the scripted machine (its formats, say) before the game starts.
    explicit GraphicsTest(const std::function<void(NullPlatform&)>& prepare = {}) {
        if (prepare) prepare(game_.Platform());
        EXPECT_TRUE(game_.Start());
        Graphics().Init();
    }

    GraphicsDevice& Graphics() { return game_.Game().graphics; }
    AppShell& App() { return game_.Game().app; }
    RecordingDevice& Device() { return *game_.Platform().graphics.lastDevice; }

    size_t Mark() { return Device().Log().size(); }
    // The device calls since the mark, without the cooperative-level tests of the waits.
    std::vector<std::string> CallsSince(size_t mark) {
        std::vector<std::string> calls;
        const auto& log = Device().Log();
        for (size_t i = mark; i < log.size(); ++i) {
            if (log[i] != "TestCooperativeLevel") calls.push_back(log[i]);
        }
        return calls;
    }
    // Loses the device and resets it, as the application does when the device comes back.
    void LoseAndReset() {
        const int resets = Device().resets;
        Device().ScriptCooperativeLevel(DeviceResult::NotReset, 1);
        ASSERT_EQ(App().TestDevice(true), DeviceResult::Ok);
        ASSERT_EQ(Device().resets, resets + 1);
    }

    HeadlessGame game_;
};

}  // namespace bex::test
