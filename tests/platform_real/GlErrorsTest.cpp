/*
 * Checks how the device reports GL errors on stderr: a refused creation fails and is named once,
 * an older error is not charged to the next creation, and a debug build reports errors after
 * draws. Each test captures stderr around its calls and counts the lines with Occurrences. The
 * errors are real ones, provoked by oversized sizes or invalid stencil enums.
 */
#include <string>

#include "GlTestDevice.h"
#include "platform/real/GlHeaders.h"

namespace bex::test {
namespace {

// Searches again one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

struct FailedCreation {
    const char* name;
    const char* line;  // what stderr says, once however often the creation fails
    DeviceResult (*create)(RenderDevice&);
};

TEST_F(GlDeviceTest, CreationTheGlRefusesFailsAndIsReportedOnceNamingTheCall) {
    const FailedCreation cases[] = {
        {"volume wider than the GL allows", "GL error after glTextureStorage3D: GL_INVALID_VALUE",
         [](RenderDevice& d) {
             std::shared_ptr<VolumeTexture> out;
             const DeviceResult r =
                 d.CreateVolumeTexture(1u << 20, 1, 1, 1, Format::A8R8G8B8, Pool::Managed, out);
             // A creation that reports failure but still hands out an object is returned as Ok, so
             // the check for Failed below catches it.
             return out ? DeviceResult::Ok : r;
         }},
        {"depth surface wider than the GL allows",
         "GL error after glNamedRenderbufferStorage: GL_INVALID_VALUE",
         [](RenderDevice& d) {
             std::shared_ptr<Surface> out;
             const DeviceResult r = d.CreateDepthStencilSurface(1u << 20, 1, Format::D24S8, out);
             return out ? DeviceResult::Ok : r;
         }},
    };
    for (const FailedCreation& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const DeviceResult first = c.create(Device());
        const DeviceResult second = c.create(Device());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, DeviceResult::Failed);
        EXPECT_EQ(second, DeviceResult::Failed);
        EXPECT_EQ(Occurrences(said, c.line), 1u) << said;
        // Together with the line above: the expected report appears once, and no other GL error is
        // printed by either of the two attempts.
        EXPECT_EQ(Occurrences(said, "GL error"), 1u) << said;
    }
    // More levels than the size has are refused before they reach the GL.
    std::shared_ptr<Texture> texture;
    // A 4 by 4 texture has three levels (4, 2, 1), so 40 is refused, and so are four levels for
    // the 4 by 4 by 4 volume. The empty stderr below shows that no GL error was reported.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Device().CreateTexture(4, 4, 40, 0, Format::A8R8G8B8, Pool::Managed, texture),
              DeviceResult::InvalidCall);
    std::shared_ptr<VolumeTexture> volume;
    EXPECT_EQ(Device().CreateVolumeTexture(4, 4, 4, 4, Format::A8R8G8B8, Pool::Managed, volume),
              DeviceResult::InvalidCall);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The device goes on creating what the GL accepts.
    EXPECT_EQ(Device().CreateTexture(4, 4, 0, 0, Format::A8R8G8B8, Pool::Managed, texture),
              DeviceResult::Ok);
}

TEST_F(GlDeviceTest, ErrorLeftBeforeACreationIsNotBlamedOnIt) {
    testing::internal::CaptureStderr();
    // 0x1234 is no stencil operation, so the GL records GL_INVALID_ENUM and keeps it until
    // somebody asks. The creation below must succeed and report it as an earlier call's error.
    glStencilOp(0x1234, GL_KEEP, GL_KEEP);
    std::shared_ptr<Texture> texture;
    const DeviceResult created =
        Device().CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, texture);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(created, DeviceResult::Ok);
    EXPECT_NE(texture, nullptr);
    EXPECT_EQ(Occurrences(said, "GL error after an earlier call: GL_INVALID_ENUM"), 1u) << said;
}

TEST_F(GlDeviceTest, DebugBuildReportsAnErrorAfterTheDrawsOnce) {
#ifdef NDEBUG
    // The skip returns from the test, so nothing below runs in a release build.
    GTEST_SKIP() << "draws are checked in debug builds only";
#endif
    const ScreenVertex quad[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                  {8, 0, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
                                  {0, 8, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
                                  {8, 8, 0.5f, 1, 0xFFFFFFFFu, 1, 1}};
    Device().SetVertexFormat(kScreenVertexFormat);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        // A fresh error before each draw: two errors are raised, but the count below allows one
        // report. The draws themselves still return Ok.
        glStencilOp(GL_KEEP, 0x4321, GL_KEEP);
        EXPECT_EQ(Device().DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad, sizeof quad[0]),
                  DeviceResult::Ok);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(said, "GL error after glDrawArrays: GL_INVALID_ENUM"), 1u) << said;
}

}  // namespace
}  // namespace bex::test
