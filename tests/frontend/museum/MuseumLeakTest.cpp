#include <gtest/gtest.h>

#include "frontend/museum/MuseumFixture.h"

namespace bex::test {
namespace {

using MuseumLeakTest = MuseumFixture;

// A visit gives back all it took: heap bytes, textures and the preview's wrestler slot.
TEST_F(MuseumLeakTest, AVisitToBothSectionsLeavesNothingBehind) {
    // Loaded by the first wrestler of the program and kept for every later one.
    G().wrestlers.sharedFiles.LoadBloodTextures();
    G().wrestlers.sharedFiles.LoadDefaultMotions();
    ASSERT_TRUE(RunToMenu());
    const uint32_t heap = G().app.pool.UsedBytes();
    const int textures = W().Device().LiveTextures();
    const int buffers = W().Device().LiveVertexBuffers();
    const uint16_t loaded = G().wrestlers.loadedCount;

    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(RunToProfile(50.0f));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(RunToProfile(100.0f));
    for (int step = 0; step < 2; ++step) {
        W().Press(MenuButton::kRight, 3);
        ASSERT_TRUE(W().RunUntil([&] { return !M().PageMoveAtRest(); }, 10));
        ASSERT_TRUE(W().RunUntil([&] { return M().PageMoveAtRest(); }, 60));
    }
    EXPECT_EQ(M().Entry(), 2);
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(RunToProfile(50.0f));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return M().backOutClock == 0.0f && M().turnClock == 0.0f; }));

    std::array<uint8_t, 64> bits{};
    bits[0] = 0x01;
    G().settings.SetUnlockBits(bits);
    W().Press(MenuButton::kDown);
    ASSERT_TRUE(W().RunUntil(
        [&] { return M().plates->GetCurrent() == 1 && M().plates->scrollClock == 0.0f; }));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(RunToItem(50.0f));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(RunToItem(100.0f));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(RunToItem(50.0f));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return M().backOutClock == 0.0f && M().turnClock == 0.0f; }));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }, 100));

    // The item model of header 0 is the screen's own from Init; the visit's last one replaced it.
    M().LoadItemModel(0);
    EXPECT_EQ(G().wrestlers.loadedCount, loaded);
    EXPECT_EQ(W().Device().LiveTextures(), textures);
    EXPECT_EQ(W().Device().LiveVertexBuffers(), buffers);
    EXPECT_EQ(G().app.pool.UsedBytes(), heap);
}

}  // namespace
}  // namespace bex::test
