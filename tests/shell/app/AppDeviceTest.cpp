/*
 * Runs headless games over a scripted graphics system and checks how start-up picks a device and
 * mode, which errors it queues or shows, how render targets survive a reset, and what the debug
 * overlay prints. A test usually edits the adapter script first, then calls Start, then reads the
 * app shell, the error list, the message boxes or the device's call log. Scripted
 * cooperative-level answers drive the loss and reset tests once the device exists.
 */
#include <gtest/gtest.h>

#include <regex>

#include "common/OptionFlags.h"
#include "shell/memory/GameHeap.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

using Adapter = RecordingGraphicsSystem::AdapterScript;

// A headless game whose start-up errors are read back from its error list and its boxes.
class AppDeviceTest : public ::testing::Test {
protected:
    // The game is built but not started, which leaves each test room to change the adapters or
    // flags before it calls Start. Derived fixtures pass their own sample options.
    explicit AppDeviceTest(datakit::SampleOptions sample = {}) : game_(sample) {}

    // The numbers in the error list, in order.
    std::vector<int> Queued() {
        std::vector<int> numbers;
        const ErrorList& errors = game_.Game().errors;
        for (int i = 0; i < errors.Count(); ++i)
            numbers.push_back(errors.At(i).number);
        return numbers;
    }
    // The numbers of the error boxes shown so far, in order.
    std::vector<int> Shown() {
        // A box carries text and no number, so the number is recovered by comparing the text with
        // the message of each known error. A box that matches none is listed as -1, which makes a
        // comparison fail visibly instead of dropping the box.
        std::vector<int> numbers;
        for (const auto& box : game_.Platform().messages.ShownBoxes()) {
            int number = -1;
            size_t longest = 0;
            for (int n = 0; n <= StartError::kFileVersion; ++n) {
                const std::string message = ErrorList::MessageText(n);
                // One message may be the beginning of another, so the longest match wins. An empty
                // message cannot win, because its length is not greater than the initial 0.
                if (box.text.starts_with(message) && message.size() > longest) {
                    number = n;
                    longest = message.size();
                }
            }
            numbers.push_back(number);
        }
        return numbers;
    }

    RecordingGraphicsSystem& Graphics() { return game_.Platform().graphics; }
    // Valid only once a device has been created, so call it after a successful Start.
    RecordingDevice& Device() { return *Graphics().lastDevice; }
    AppShell& App() { return game_.Game().app; }

    HeadlessGame game_;
};

TEST_F(AppDeviceTest, StartsOnTheFirstListedFormatAt640x480WithoutAutomaticDepth) {
    ASSERT_TRUE(game_.Start());
    EXPECT_TRUE(Queued().empty());
    const ModeRecord& mode = App().CurrentMode();
    EXPECT_EQ(mode.width, 640u);
    EXPECT_EQ(mode.height, 480u);
    EXPECT_EQ(mode.format, Format::X8R8G8B8);
    EXPECT_EQ(mode.depthFormat, Format::D24X8);
    EXPECT_EQ(mode.vertexProcessing, VertexProcessing::kHardware);
    EXPECT_EQ(Graphics().lastBehaviourFlags,
              VertexProcessing::kHardware | VertexProcessing::kMultithreaded);
    // The device brings no depth buffer of its own; the 640 by 480 depth surface appears in the
    // render target set tested further down.
    EXPECT_FALSE(Device().Params().autoDepthStencil);
    EXPECT_EQ(Device().Params().backBufferCount, 1u);
    EXPECT_EQ(game_.Platform().window.LastDesc().className, "BEX Window");
    EXPECT_EQ(game_.Platform().window.LastDesc().title, "KOV BEX");
    EXPECT_FALSE(game_.Platform().window.LastDesc().windowed);
    EXPECT_EQ(App().DeviceStats(), "HAL (hw vp): Recording adapter");
    EXPECT_TRUE(App().Active());
}

TEST_F(AppDeviceTest, NoModeAt640x480QueuesErrors1Then8AndShowsThem) {
    // The modes stay in the list at another width, so what fails is the search for 640x480 and not
    // an empty mode list.
    for (DisplayMode& m : Graphics().adapters[0].modes) {
        if (m.width == 640) m.width = 720;
    }
    EXPECT_FALSE(game_.Start());
    EXPECT_EQ(game_.startResult.exitCode, kStartFailedStatus);
    // Error 8 closes the queue in each failed start tested here, after the error that names the
    // cause.
    EXPECT_EQ(Queued(), (std::vector<int>{1, 8}));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 8}));
    EXPECT_FALSE(game_.Platform().window.HasWindow());
}

TEST_F(AppDeviceTest, GraphicsThatCannotOpenQueueError0) {
    Graphics().failOpen = true;
    EXPECT_FALSE(game_.Start());
    EXPECT_EQ(Queued(), (std::vector<int>{0, 8}));
}

TEST_F(AppDeviceTest, WindowedRequestOnADeviceThatCannotRenderWindowedGivesError1) {
    // The first adapter's device renders full screen only; a second adapter's can do both.
    Adapter fullScreenOnly = RecordingGraphicsSystem::StandardAdapter();
    fullScreenOnly.devices[0].caps.canRenderWindowed = false;
    // The start fails even though the second adapter's device could render in a window: it is not
    // taken in place of the first.
    Graphics().adapters = {fullScreenOnly, RecordingGraphicsSystem::StandardAdapter()};
    App().flags.debugOptions |= DebugOption::kWindowMode;
    EXPECT_FALSE(game_.Start());
    EXPECT_EQ(Queued(), (std::vector<int>{1, 8}));
}

TEST_F(AppDeviceTest, NoDeviceThatCanRenderWindowedFailsTheDeviceList) {
    // No window mode is requested in this test, yet the start still fails, so full-screen play
    // also depends on a device that can render windowed.
    Graphics().adapters[0].devices[0].caps.canRenderWindowed = false;
    EXPECT_FALSE(game_.Start());
    EXPECT_EQ(Queued(), (std::vector<int>{1, 8}));
}

TEST_F(AppDeviceTest, FailedHardwareCreationShowsError7AndFallsBackToTheReferenceDevice) {
    auto reference = RecordingGraphicsSystem::StandardHardware();
    reference.caps.type = DeviceType::Reference;
    // The reference device goes in after the hardware one, which keeps index 0 as the hardware
    // device whose creation is made to fail once on the next line.
    Graphics().adapters[0].devices.push_back(reference);
    Graphics().adapters[0].devices[0].createFailures = 1;
    ASSERT_TRUE(game_.Start());
    // Error 7 is shown at once in a box but not left in the queue, so a start that recovers ends
    // with an empty error list.
    EXPECT_EQ(Shown(), (std::vector<int>{7}));
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(App().CurrentDevice().type, DeviceType::Reference);
    EXPECT_EQ(App().DeviceStats(), "REF (simulated hw vp)");
}

TEST_F(AppDeviceTest, FailedCreationWithoutAReferenceDeviceQueuesError2) {
    Graphics().adapters[0].devices[0].createFailures = 1;
    EXPECT_FALSE(game_.Start());
    // The boxes list 7 before 2 and 8, while the queue holds just the last two. Comparing both
    // lists is what proves that 7 bypasses the queue.
    EXPECT_EQ(Shown(), (std::vector<int>{7, 2, 8}));
    EXPECT_EQ(Queued(), (std::vector<int>{2, 8}));
}

TEST_F(AppDeviceTest, FailingMoviePlayerQueuesError6AndStartUpGoesOnSilently) {
    // Without a texture format that has alpha the movie player cannot start.
    Graphics().adapters[0].devices[0].textureFormats = {Format::X8R8G8B8};
    ASSERT_TRUE(game_.Start());
    // The reverse of error 7: this one is queued without a box, and the game starts all the same.
    EXPECT_EQ(Queued(), (std::vector<int>{6}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(game_.Platform().messages.ShownBoxes().empty());
    // This is the total without the extra 2621440 bytes that a start with a working movie player
    // reports in the render target test below.
    EXPECT_EQ(App().RenderTargetBytes(), 20676608u);
}

TEST_F(AppDeviceTest, AdapterAndModeListsAreCapped) {
    Adapter crowded = RecordingGraphicsSystem::StandardAdapter();
    for (uint32_t i = 0; i < 200; ++i) {
        // The widths run from 1000 to 1199, so no two of the added modes are alike and merging
        // duplicates could not bring the list under the cap.
        crowded.modes.push_back(DisplayMode{1000 + i, 700, 60, Format::X8R8G8B8});
    }
    Graphics().adapters.assign(12, crowded);
    ASSERT_TRUE(game_.Start());
    // Surplus adapters and modes are dropped and the start goes on. The size is asserted because
    // the next line reads entry 0.
    ASSERT_EQ(App().Adapters().size(), kMaxAdapters);
    EXPECT_EQ(App().Adapters()[0].devices[0].modes.size(), kMaxModesPerDevice);
}

// One row of the capability table. The adjust member is a plain function pointer, so the lambdas
// stored in it cannot capture anything.
struct CapsCase {
    const char* name;
    std::vector<Format> textureFormats;
    void (*adjust)(DeviceCapabilities&);
    uint32_t expected;
};

// Bits 0x02, 0x04 and 0x08 follow the texture formats. Bit 0x10 goes missing as soon as volume
// textures, vertex shaders or pixel shaders are lacking, and 0x20 or 0x40 tells vertex fog from
// table fog. A fully able device with 32-bit alpha gives 0x02 | 0x10 | 0x20 = 0x32; taking away
// volume textures leaves 0x22.
TEST(DeviceCapsFlags, FollowTheCapabilities) {
    const CapsCase cases[] = {
        {"32-bit with alpha",
         {Format::A8R8G8B8, Format::X8R8G8B8},
         [](DeviceCapabilities&) {},
         0x02 | 0x10 | 0x20},
        {"24-bit", {Format::R8G8B8}, [](DeviceCapabilities&) {}, 0x04 | 0x10 | 0x20},
        {"16-bit alpha",
         {Format::A4R4G4B4, Format::X8R8G8B8},
         [](DeviceCapabilities&) {},
         0x08 | 0x10 | 0x20},
        {"no volume textures",
         {Format::A8R8G8B8},
         [](DeviceCapabilities& c) { c.volumeTextures = false; },
         0x02 | 0x20},
        {"vertex shaders below 1.0",
         {Format::A8R8G8B8},
         [](DeviceCapabilities& c) { c.vertexShaderVersion = 0x0; },
         0x02 | 0x20},
        {"no pixel shaders",
         {Format::A8R8G8B8},
         [](DeviceCapabilities& c) { c.pixelShaderVersion = 0x0; },
         0x02 | 0x20},
        {"table fog only",
         {Format::A8R8G8B8},
         [](DeviceCapabilities& c) {
             // Both fields are set, so that 0x40 takes the place of 0x20 rather than joining it.
             c.vertexFog = false;
             c.tableFog = true;
         },
         0x02 | 0x10 | 0x40},
        // Too few blend matrices make the game take software processing, never mixed.
        {"two blend matrices",
         {Format::A8R8G8B8},
         [](DeviceCapabilities& c) { c.maxVertexBlendMatrices = 2; },
         0x02 | 0x10 | 0x20},
    };
    for (const CapsCase& c : cases) {
        // Each row needs a fresh game, because the device must be changed before Start for the
        // flags to reflect it.
        HeadlessGame game;
        auto& device = game.Platform().graphics.adapters[0].devices[0];
        device.textureFormats = c.textureFormats;
        c.adjust(device.caps);
        // The 24-bit row also has to start, although its only format has no alpha: a movie player
        // that cannot start is not fatal.
        ASSERT_TRUE(game.Start()) << c.name;
        EXPECT_EQ(game.Game().app.flags.deviceCapsFlags, c.expected) << c.name;
    }
}

TEST_F(AppDeviceTest, RenderTargetSetIsMadeInOrderOnResetAndItsByteCountIsRecomputed) {
    ASSERT_TRUE(game_.Start());
    const std::vector<std::string> order = {
        "CreateDepthStencilSurface 640 480", "CreateDepthStencilSurface 512 512",
        "CreateTexture 512 512 1 1",         "CreateTexture 256 256 1 1",
        "CreateTexture 128 128 1 1",         "CreateTexture 64 64 1 1",
        "CreateTexture 64 64 1 0",           "CreateTexture 512 512 1 0",
    };
    // Finds each expected call after the place of the one before, so the calls must come in this
    // order while others may stand between them. A missing call yields -1 and leaves the starting
    // point alone, so the calls after it can still be found.
    auto positions = [&] {
        std::vector<int> at;
        const auto& log = Device().Log();
        size_t from = 0;
        for (const std::string& call : order) {
            // The comparison is on the beginning of the entry, so a logged call may carry further
            // arguments after the ones listed.
            auto it = std::find_if(log.begin() + static_cast<long>(from), log.end(),
                                   [&](const std::string& e) { return e.rfind(call, 0) == 0; });
            at.push_back(it == log.end() ? -1 : static_cast<int>(it - log.begin()));
            from = it == log.end() ? from : static_cast<size_t>(it - log.begin()) + 1;
        }
        return at;
    };
    for (int p : positions())
        EXPECT_GE(p, 0);
    // The first figure is the total seen when the movie player fails, the second what is left once
    // the render targets are released. Together they make 23298048, the number the overlay prints
    // as video memory.
    const uint64_t expectedBytes = 20676608u + 2621440u;
    EXPECT_EQ(App().RenderTargetBytes(), expectedBytes);

    // A reset needs every default-pool object released first; the set comes back in order.
    Device().ScriptCooperativeLevel(DeviceResult::NotReset, 1);
    EXPECT_EQ(App().TestDevice(true), DeviceResult::Ok);
    EXPECT_EQ(Device().resets, 1);
    EXPECT_FALSE(App().Targets().Empty());
    // The count must match the first one. Adding the new set on top of the old total would give
    // 23298048 + 20676608 = 43974656.
    EXPECT_EQ(App().RenderTargetBytes(), expectedBytes);
}

TEST_F(AppDeviceTest, DeviceLossReleasesTheRenderTargets) {
    ASSERT_TRUE(game_.Start());
    // The targets are released before the reset is tried, so a reset that fails leaves the set
    // empty and no default-pool resource alive.
    Device().resetFailures = 1;
    Device().ScriptCooperativeLevel(DeviceResult::NotReset, 1);
    EXPECT_EQ(App().TestDevice(true), DeviceResult::Failed);
    EXPECT_TRUE(App().Targets().Empty());
    EXPECT_EQ(Device().LiveDefaultPoolResources(), 0);
    // What remains is the part of the count that does not belong to the render target set.
    EXPECT_EQ(App().RenderTargetBytes(), 2621440u);
}

// The device answers "not reset" n times in the wait loop (after the first test).
int ResetsAfterNotResetAnswers(int answers) {
    HeadlessGame game;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns int.
    EXPECT_TRUE(game.Start());
    RecordingDevice& device = *game.Platform().graphics.lastDevice;
    // The first test, made before the wait loop, uses up one answer. Asking for 500 therefore
    // scripts 501, so that the loop itself sees 500.
    device.ScriptCooperativeLevel(DeviceResult::NotReset, 1 + answers);
    game.Game().app.WaitForDevice();
    EXPECT_FALSE(game.Game().app.DeviceLost());
    return device.resets;
}

TEST(WaitForDevice, FiveHundredNotResetAnswersDoNotResetTheFiveHundredAndFirstDoes) {
    // These two calls pin the limit from both sides: after 500 answers the wait ends without a
    // reset, and one more brings exactly one.
    EXPECT_EQ(ResetsAfterNotResetAnswers(500), 0);
    EXPECT_EQ(ResetsAfterNotResetAnswers(501), 1);
}

TEST(WaitForDevice, ALostAnswerStartsTheCountAgain) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    RecordingDevice& device = *game.Platform().graphics.lastDevice;
    // There are 600 "not reset" answers in all, more than the 501 that force a reset, but the lost
    // answer splits them into runs of 300. A count that carried on across it would reset the
    // device.
    device.ScriptCooperativeLevel(DeviceResult::NotReset, 300);
    device.ScriptCooperativeLevel(DeviceResult::Lost, 1);
    device.ScriptCooperativeLevel(DeviceResult::NotReset, 300);
    game.Game().app.WaitForDevice();
    EXPECT_EQ(device.resets, 0);
}

TEST(WaitForDevice, ResetRunsLostThenResetThenRestoresTheDeviceStates) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    RecordingDevice& device = *game.Platform().graphics.lastDevice;
    // One answer for the first test and 501 for the loop, the smallest number that leads to a
    // reset.
    device.ScriptCooperativeLevel(DeviceResult::NotReset, 502);
    game.Game().app.WaitForDevice();
    ASSERT_EQ(device.resets, 1);
    const auto& log = device.Log();
    const auto reset = std::find(log.begin(), log.end(), "Reset");
    ASSERT_NE(reset, log.end());
    // Each search begins where the last one ended, so finding all three entries proves the order:
    // reset, then depth surface, then render states. Calls logged during start-up lie before the
    // reset and cannot satisfy it.
    const auto targets = std::find_if(reset, log.end(), [](const std::string& e) {
        return e.rfind("CreateDepthStencilSurface", 0) == 0;
    });
    const auto states = std::find_if(
        targets, log.end(), [](const std::string& e) { return e.rfind("SetRenderState", 0) == 0; });
    EXPECT_NE(targets, log.end());
    EXPECT_NE(states, log.end());

    const DeviceState& s = device.State();
    // Turns the enum values into plain numbers so that states of different enum types fit in one
    // table.
    auto U = [](auto e) { return static_cast<uint32_t>(e); };
    const std::pair<RenderState, uint32_t> renderStates[] = {
        {RenderState::ShadeMode, U(ShadeMode::Gouraud)},
        {RenderState::VertexBlend, U(VertexBlend::Disable)},
        {RenderState::AlphaTestEnable, 0},
        {RenderState::ZEnable, 0},
        {RenderState::ZWriteEnable, 0},
        {RenderState::StencilEnable, 0},
        {RenderState::Lighting, 0},
        {RenderState::FogEnable, 0},
        {RenderState::AlphaBlendEnable, 0},
        {RenderState::SrcBlend, U(BlendFactor::SrcAlpha)},
        {RenderState::DestBlend, U(BlendFactor::InvSrcAlpha)},
    };
    // These loops read the state the device ends up with, not the calls in the log, so the order
    // of the individual settings is free.
    for (auto [state, value] : renderStates) {
        EXPECT_EQ(s[state], value) << "render state " << U(state);
    }
    const std::tuple<uint32_t, TextureStageState, uint32_t> stageStates[] = {
        {0, TextureStageState::MagFilter, U(TextureFilter::Linear)},
        {0, TextureStageState::MinFilter, U(TextureFilter::Linear)},
        {0, TextureStageState::AddressU, U(TextureAddress::Wrap)},
        {0, TextureStageState::AddressV, U(TextureAddress::Wrap)},
        {0, TextureStageState::ColorOp, U(TextureOp::SelectArg1)},
        {0, TextureStageState::ColorArg1, TextureArg::kTexture},
        {0, TextureStageState::ColorArg2, TextureArg::kDiffuse},
        {0, TextureStageState::AlphaOp, U(TextureOp::Disable)},
        {0, TextureStageState::AlphaArg1, TextureArg::kTexture},
        {0, TextureStageState::AlphaArg2, TextureArg::kCurrent},
        {1, TextureStageState::ColorOp, U(TextureOp::Disable)},
    };
    for (auto [stage, state, value] : stageStates) {
        EXPECT_EQ(s.Stage(stage, state), value) << "stage " << stage << " state " << U(state);
    }
}

TEST(WaitForDevice, AnInactiveWindowKeepsTheGameRootFromRunning) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_EQ(game.RunFrames(2), 2);
    // Taken after two active frames as the baseline for both checks below.
    const int presents = game.Game().graphics.presentCount;
    game.Platform().window.Push(WindowEventType::FocusLost);
    // The frames still run and are counted while the window is inactive; what stops is presenting,
    // so the count has to stay equal.
    ASSERT_EQ(game.RunFrames(3), 3);
    EXPECT_FALSE(game.Game().app.Active());
    EXPECT_EQ(game.Game().graphics.presentCount, presents);
    game.Platform().window.Push(WindowEventType::FocusGained);
    game.RunFrames(6);
    EXPECT_GT(game.Game().graphics.presentCount, presents);
}

// Runs the game with the three debug settings for the overlay switched on. They are part of the
// sample options, so they are in place before the game is constructed.
class OverlayTest : public AppDeviceTest {
protected:
    OverlayTest()
        : AppDeviceTest(datakit::WithDebugSettings(
              {{"SHOWFRAME", 1}, {"SHOWDEVICEINFO", 1}, {"SHOWMEMMANAGESTAT", 1}})) {}
};

TEST_F(OverlayTest, OverlayLinesComeOutAsDebugFontText) {
    ASSERT_TRUE(game_.Start());
    // The init chains fill the heap during the first frames; measure once they are done.
    game_.RunFrames(8);
    void* block = MemAlloc(5000);
    ASSERT_NE(block, nullptr);
    // Read while the 5000-byte block is held and before the two frames that print it. The
    // comparison relies on those frames leaving the heap's total unchanged, which is why the block
    // is freed after the memory line is checked.
    const uint32_t used = App().pool.UsedBytes();
    game_.RunFrames(2);
    const std::vector<std::string>& markers = Device().Markers();
    auto has = [&](const std::string& pattern) {
        // The pattern must cover the whole marker, not a part of it, so literal brackets and dots
        // in the expected text are escaped.
        const std::regex re(pattern);
        return std::any_of(markers.begin(), markers.end(),
                           [&](const std::string& m) { return std::regex_match(m, re); });
    };
    EXPECT_TRUE(has(R"(DrawText 2,0 FFFFFF00 HAL \(hw vp\): Recording adapter)"));
    EXPECT_TRUE(
        has(R"(DrawText 2,15 FFFFFF00 \d+\.\d\d fps \(SIZE:640x480 PF:X8R8G8B8 ZF:D24X8\))"));
    char memLine[80];
    // Kilobytes are rounded down and padded to eight places: 5000000 bytes print as 4882 KB. The
    // doubled backslashes reach the pattern as escapes for the brackets.
    std::snprintf(memLine, sizeof memLine, "DrawText 2,30 FFFFFF00 SystemMem: %8d KB \\(%d byte\\)",
                  static_cast<int>(used >> 10), static_cast<int>(used));
    EXPECT_TRUE(has(memLine)) << memLine;
    MemFree(block);
    // 23298048 / 1024 is exactly 22752, the same total as in the render target test.
    EXPECT_TRUE(has(R"(DrawText 10,45 FFFFFF00 VideoMem:    22752 KB \(23298048 byte\))"));
    EXPECT_TRUE(has(R"(DrawText 580,2 FFFFFF00 PT: [1-4]\.00)"));
}

}  // namespace
}  // namespace bex::test
