/*
 * Checks how clears, scenes and presents are turned into device calls, by marking the call log and
 * comparing the entries added after the mark. Clear drops flags that cannot apply, and a clear
 * that still reaches the device marks the frame as drawn. Present goes through only for a drawn
 * frame and then removes that mark. Scene brackets are counted so that nested pairs stay inside,
 * and a present in an open scene closes and reopens it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GraphicsTestSupport.h"

namespace bex::test {
namespace {

// The scene, clear and present calls among the device calls since the mark.
std::vector<std::string> FrameCalls(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    // Clear is matched by prefix because its log entry carries its arguments; the other three are
    // logged as bare names.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [](const std::string& c) {
        return c == "BeginScene" || c == "EndScene" || c == "Present" || c.starts_with("Clear");
    });
    return out;
}

TEST_F(GraphicsTest, ClearDropsStencilAndUnboundDepthAndSkipsAnEmptyClear) {
    struct Case {
        uint32_t flags;
        bool depthBound;
        std::vector<std::string> calls;
    };
    // The second number in an expected call is the flags that remain, 1 for target and 2 for
    // depth. Target, depth and stencil with no depth surface leave 1; depth and stencil with one
    // bound leave 2.
    const Case cases[] = {
        {ClearFlag::kStencil, false, {}},
        {ClearFlag::kStencil, true, {}},
        {ClearFlag::kZBuffer, false, {}},
        {ClearFlag::kZBuffer | ClearFlag::kStencil, true, {"Clear 0 2 255 1 0"}},
        {ClearFlag::kTarget | ClearFlag::kZBuffer | ClearFlag::kStencil,
         false,
         {"Clear 0 1 255 1 0"}},
        {ClearFlag::kTarget | ClearFlag::kZBuffer, true, {"Clear 0 3 255 1 0"}},
    };
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(Device().CreateDepthStencilSurface(640, 480, Format::D24X8, depth), DeviceResult::Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " depth " << c.depthBound);
        Graphics().SetRenderTarget(nullptr, c.depthBound ? depth : nullptr);
        Graphics().Present();  // starts from an undrawn frame
        const size_t mark = Mark();
        // A clear with no flags left still returns Ok, though it reaches no device call and does
        // not mark the frame.
        EXPECT_EQ(Graphics().Clear(0, nullptr, c.flags, 0xFF, 1.0f, 0), DeviceResult::Ok);
        EXPECT_EQ(FrameCalls(CallsSince(mark)), c.calls);
        EXPECT_EQ(Graphics().FrameDrawn(), !c.calls.empty());
    }
    Graphics().SetRenderTarget(nullptr, nullptr);
}

TEST_F(GraphicsTest, AnUndrawnFrameIsNotPresented) {
    // Uses up any mark left by earlier drawing, so the count taken next starts from an undrawn
    // frame.
    Graphics().Present();
    const int presents = Device().presents;
    const size_t mark = Mark();
    Graphics().Clear(0, nullptr, ClearFlag::kStencil, 0, 1.0f, 0);
    Graphics().Present();
    EXPECT_EQ(Device().presents, presents);
    // The unfiltered log is checked, so a skipped present may not open a scene or draw the overlay
    // either.
    EXPECT_TRUE(CallsSince(mark).empty());

    Graphics().Clear(0xFF000000u, 1.0f, 0);
    Graphics().Present();
    EXPECT_EQ(Device().presents, presents + 1);
    // The present clears the mark.
    Graphics().Present();
    EXPECT_EQ(Device().presents, presents + 1);
}

TEST_F(GraphicsTest, ScenesNestAndOnlyTheOuterBracketReachesTheDevice) {
    const size_t mark = Mark();
    Graphics().BeginScene();
    Graphics().BeginScene();
    Graphics().EndScene();
    EXPECT_TRUE(Device().inScene);
    EXPECT_EQ(Graphics().SceneDepth(), 1);
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"BeginScene"});
    Graphics().EndScene();
    EXPECT_FALSE(Device().inScene);
    Graphics().EndScene();  // unmatched: nothing
    // The unmatched end must leave the depth at 0; a negative count would upset the next outer
    // bracket.
    EXPECT_EQ(Graphics().SceneDepth(), 0);
    EXPECT_EQ(CallsSince(mark), (std::vector<std::string>{"BeginScene", "EndScene"}));
}

TEST_F(GraphicsTest, PresentInsideASceneEndsItDrawsTheOverlayPresentsAndReopensIt) {
    Graphics().BeginScene();
    // Without this clear the frame would be undrawn and Present would do nothing. It comes before
    // the mark so that it stays out of the compared calls.
    Graphics().Clear(0xFF000000u, 1.0f, 0);
    const size_t mark = Mark();
    EXPECT_EQ(Graphics().Present(), DeviceResult::Ok);
    // The first EndScene closes the caller's scene, the next pair brackets the overlay, and the
    // BeginScene after Present reopens the caller's scene.
    EXPECT_EQ(
        FrameCalls(CallsSince(mark)),
        (std::vector<std::string>{"EndScene", "BeginScene", "EndScene", "Present", "BeginScene"}));
    EXPECT_TRUE(Device().inScene);
    EXPECT_EQ(Graphics().SceneDepth(), 1);
    Graphics().EndScene();

    // The previous present removed the mark, so the frame has to be drawn again. Outside a scene
    // there is nothing to close first or reopen afterwards.
    Graphics().Clear(0xFF000000u, 1.0f, 0);
    const size_t outside = Mark();
    Graphics().Present();
    EXPECT_EQ(FrameCalls(CallsSince(outside)),
              (std::vector<std::string>{"BeginScene", "EndScene", "Present"}));
    EXPECT_FALSE(Device().inScene);
}

}  // namespace
}  // namespace bex::test
