/*
 * Checks what EffectsWorld starts with: no effects, no fireworks, ids counting from 1.
 */
#include "EffectsWorld.h"

namespace bex::test {

TEST(EffectsWorld, StartsWithNoEffectsAndTheFirstId) {
    EffectsWorld world;
    EXPECT_EQ(world.Effects().head, nullptr);
    EXPECT_EQ(world.State().nextId, 1);
    EXPECT_TRUE(world.Fireworks().instances.empty());
}

}  // namespace bex::test
