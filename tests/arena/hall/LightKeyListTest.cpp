/*
 * Checks how a LightKeyList turns a position into a light value, alone and as the three curves of
 * a CharacterLight. Build reads a flat run of floats, four to a key: value, two slopes, position.
 * Evaluate then blends the two keys around the asked position and holds the end values outside
 * them. The list keeps a cursor between calls, so one test asks the same object in several orders.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arena/hall/CharacterLight.h"
#include "arena/hall/LightKeyList.h"

namespace bex::test {
namespace {

// With both slopes 0 the step between two keys is the smooth step 3u^2 - 2u^3 of the way u
// from the key to its successor.
float SmoothStep(float from, float to, float u) {
    // At u = 0.25 the weight is 3 * 0.0625 - 2 * 0.015625 = 0.15625, so a step from 0.15 to 0.85
    // gives 0.259375.
    return from + (to - from) * (3.0f * u * u - 2.0f * u * u * u);
}

TEST(LightKeyList, CurveAReturnsItsKeysInAnyOrderOfAsking) {
    struct Case {
        float position;
        float value;
    };
    const Case keys[] = {{0, 0.15f},   {15, 0.4f},   {85, 0.4f}, {100, 0.15f},
                         {185, 0.85f}, {310, 0.85f}, {385, 0.0f}};
    // One light serves all three orders, so each order starts with the cursor wherever the one
    // before left it.
    CharacterLight light;
    // Forwards, backwards, then jumping about: the cursor must never skip a key.
    for (const std::vector<int>& order :
         {std::vector<int>{0, 1, 2, 3, 4, 5, 6}, std::vector<int>{6, 5, 4, 3, 2, 1, 0},
          std::vector<int>{4, 1, 6, 0, 5, 2, 3}}) {
        for (int i : order) {
            SCOPED_TRACE(keys[i].position);
            EXPECT_FLOAT_EQ(light.curveA.Evaluate(keys[i].position), keys[i].value);
        }
    }
}

TEST(LightKeyList, BetweenKeysWithFlatSlopesTheStepIsSmooth) {
    struct Case {
        char curve;
        float position;
        float expected;
    };
    // 92.5 is halfway from key 85 to key 100. 121.25 is 21.25 into the 85 units from 100 to 185,
    // so u = 0.25. At a midpoint the smooth step is the plain mean: 142.5 gives (0.15 + 0.85) / 2
    // = 0.5.
    const Case cases[] = {
        {'A', 50.0f, 0.4f},
        {'A', 92.5f, SmoothStep(0.4f, 0.15f, 0.5f)},
        {'A', 121.25f, SmoothStep(0.15f, 0.85f, 0.25f)},
        {'A', 142.5f, 0.5f},
        {'A', 347.5f, 0.425f},
        {'B', 7.5f, 0.175f},
        {'B', 237.5f, SmoothStep(0.35f, 0.1f, 0.5f)},
        {'C', 105.0f, SmoothStep(1.0f, 0.0f, 0.25f)},
    };
    CharacterLight light;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.curve << "(" << c.position << ")");
        LightKeyList& curve =
            c.curve == 'A' ? light.curveA : (c.curve == 'B' ? light.curveB : light.curveC);
        EXPECT_NEAR(curve.Evaluate(c.position), c.expected, 1e-6f);
    }
}

// Both slopes come from the earlier key. Halfway, each one counts an eighth of the span with
// opposite signs, so over 10 units a slope of 1 adds 1.25 or takes 1.25 away, and equal slopes
// cancel.
TEST(LightKeyList, SlopesShapeTheStepFromTheSuccessorBack) {
    struct Case {
        float slope1;
        float slope2;
        float expected;
    };
    // Keys 0 at 0 and 0 at 10, asked at 5 (s = 0.5, E = 10).
    const Case cases[] = {{1, 0, 1.25f}, {0, 1, -1.25f}, {1, 1, 0.0f}, {0, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slope1 << " " << c.slope2);
        LightKeyList curve;
        const float floats[] = {0, c.slope1, c.slope2, 0, 0, 0, 0, 10};
        curve.Build(floats);
        EXPECT_NEAR(curve.Evaluate(5.0f), c.expected, 1e-6f);
    }
}

TEST(LightKeyList, OutsideTheKeysTheEndValuesHold) {
    CharacterLight light;
    // The comparison is exact because a position outside the keys must give the end key's own
    // value, not a blend close to it.
    EXPECT_EQ(light.curveA.Evaluate(-10.0f), 0.15f);
    EXPECT_EQ(light.curveA.Evaluate(500.0f), 0.0f);
    EXPECT_EQ(light.curveB.Evaluate(-0.001f), 0.0f);
    EXPECT_EQ(light.curveC.Evaluate(1e9f), 0.0f);
    LightKeyList empty;
    EXPECT_EQ(empty.Evaluate(3.0f), 0.0f);
}

TEST(LightKeyList, BuildSortsItsKeysAndIgnoresAPartialGroup) {
    LightKeyList curve;
    // Positions 30, 10, 20, 10, then three stray floats.
    const float floats[] = {3, 0, 0, 30, 1, 0, 0, 10, 2, 0, 0, 20, 4, 0, 0, 10, 9, 9, 9};
    curve.Build(floats);
    const std::vector<LightKeyList::Key>& keys = curve.Keys();
    ASSERT_EQ(keys.size(), 4u);
    const float positions[] = {10, 10, 20, 30};
    const float values[] = {1, 4, 2, 3};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].position, positions[i]) << i;
        EXPECT_EQ(keys[i].value, values[i]) << i;
    }
    // Two keys at one place: no span, the earlier key's value.
    EXPECT_EQ(curve.Evaluate(10.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(20.0f), 2.0f);

    // Three floats are less than one key, so nothing is added and the four earlier keys must be
    // gone.
    curve.Build(std::span<const float>(floats, 3));
    EXPECT_TRUE(curve.Keys().empty()) << "a rebuild starts from no keys";
}

}  // namespace
}  // namespace bex::test
