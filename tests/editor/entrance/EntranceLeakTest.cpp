/*
 * Takes the pool bytes, live textures and cached motions at the entrance main menu, then opens and
 * closes one page after another and expects the same three figures after each close.
 */
#include <gtest/gtest.h>

#include "editor/entrance/EntranceFixture.h"
#include "engine/EngineObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

class EntranceLeakTest : public EntranceFixture {};

TEST_F(EntranceLeakTest, OpeningAndClosingEveryPageKeepsHeapTexturesAndMotions) {
    ASSERT_TRUE(ToEntranceMenu());
    const size_t heap = W().Game().app.pool.UsedBytes();
    const int textures = W().Device().LiveTextures();
    const int motions = Engine().models.motionCacheCount;
    // Page 12 is left out; the light menu's plates also go from page 11 to 13.
    for (uint8_t page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}) {
        SCOPED_TRACE(int{page});
        ASSERT_TRUE(OpenPage(page));
        ASSERT_TRUE(ClosePage());
        EXPECT_EQ(W().Device().LiveTextures(), textures);
        EXPECT_EQ(Engine().models.motionCacheCount, motions);
        EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap);
    }
}

}  // namespace
}  // namespace bex::test
