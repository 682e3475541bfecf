/*
 * Checks motions built from keyframes by taking them through the game's own loader. Poses at given
 * frames go into KeyframeMotion, the result is written as a motion file into an in-memory archive,
 * LoadFMO reads it back, and single channels are sampled with SampleMotionKeys. A second test
 * checks that bad keyframe lists throw before there is a motion to write.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FmoWriter.h"
#include "KeyframeMotion.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionFile.h"

namespace bex::test {
namespace {

// Stored units: rotations times 20, translations times 75.
constexpr float kKeyDegree = 20.0f;
// A turn of 30 is thus read back as 600, and so is a root position of 8.
constexpr float kKeyUnit = 75.0f;

// Matches on the bone the models look up for the name and returns null if the motion has no such
// track. The pointer leads into the entry, so it must not be used after the entry is released.
const MotionTrack* KeyframeTrack(const MotionEntry& entry, ModelManager& models,
                                 const std::string& bone) {
    for (const MotionTrack& track : entry.tracks) {
        if (track.bone == models.bones.Find(bone)) return &track;
    }
    return nullptr;
}

float KeyframeValue(const MotionTrack& track, int channel, float t) {
    // A fresh hint for each call keeps samples independent, so frames can be read in any order.
    uint16_t hint = 0;
    uint8_t has = 0;
    return SampleMotionKeys(t, hint, track.keyCounts[channel], track.keys[channel].data(), has);
}

// A motion made from keyframes, written and read back by the game's loader: each pose is met at
// its frame on the channel it names, eased between, and a bone no keyframe turns has no track.
TEST(KeyframeMotion, TheLoadedMotionMeetsEveryPoseAtItsFrame) {
    datakit::KeyPose bent;
    bent.Turn("j_chest", 30, 0, 0).Turn("j_thigh_r", 0, 0, -20).Root(1, 8, 2);
    datakit::KeyPose held = bent;
    // Frames 10, 20 and 30 hold the same pose, so the key at 20 adds nothing and is dropped: five
    // keyframes leave four keys on the chest.
    const std::vector<datakit::Keyframe> keys = {
        {0, {}}, {10, bent}, {20, held}, {30, bent}, {40, {}}};
    EngineGame game(
        {{"QUIBFILES\\Fmo\\Kit\\Bend.fmo", datakit::FmoBytes(datakit::KeyframeMotion(40, keys))}});
    ModelManager& models = game.game->models;
    MotionEntry* entry = LoadFMO("Kit\\Bend.fmo");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->length, 40);
    ASSERT_EQ(entry->trackCount, 3) << "the root, the chest and the thigh";
    const MotionTrack* root = KeyframeTrack(*entry, models, "sub_body");
    const MotionTrack* chest = KeyframeTrack(*entry, models, "j_chest");
    const MotionTrack* thigh = KeyframeTrack(*entry, models, "j_thigh_r");
    ASSERT_TRUE(root && chest && thigh);
    EXPECT_EQ(chest->keyCounts[1], 0) << "a turn no keyframe makes";
    EXPECT_EQ(chest->keyCounts[0], 4) << "the held pose's middle key is dropped";
    struct Case {
        const MotionTrack* track;
        int channel;
        float t;
        float expected;
    };
    // Channels 0 to 2 are turns and 3 to 5 are translations. An empty pose is not zero throughout:
    // its root reads 10 * 75 = 750 on channel 4, against 600 in the bent pose. Frame 15 lies
    // between equal keys and must not drift from 600.
    const Case cases[] = {
        {chest, 0, 0, 0},
        {chest, 0, 10, 30 * kKeyDegree},
        {chest, 0, 15, 30 * kKeyDegree},
        {chest, 0, 20, 30 * kKeyDegree},
        {chest, 0, 40, 0},
        {thigh, 2, 10, -20 * kKeyDegree},
        {root, 3, 10, 1 * kKeyUnit},
        {root, 4, 0, 10 * kKeyUnit},
        {root, 4, 30, 8 * kKeyUnit},
        {root, 5, 10, 2 * kKeyUnit},
        {root, 5, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " at " << c.t);
        // The tolerance is in stored units, so it allows a twentieth of a degree or 1/75 of a
        // translation unit.
        EXPECT_NEAR(KeyframeValue(*c.track, c.channel, c.t), c.expected, 1.0f);
    }
    // Only the bounds 0 and 600 are checked, since the exact value halfway depends on the easing.
    const float halfway = KeyframeValue(*chest, 0, 5);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 30 * kKeyDegree);
    models.ReleaseFMO(entry);
}

TEST(KeyframeMotion, KeyframesOutOfOrderOrPastTheEndAreRefused) {
    const datakit::KeyPose pose;
    // In order: no keyframes, a frame before its predecessor, the same frame twice, and frame 41
    // in a motion of length 40. A key on the last frame itself is allowed, as the test above has
    // one at 40.
    const std::vector<std::vector<datakit::Keyframe>> bad = {
        {}, {{10, pose}, {5, pose}}, {{0, pose}, {0, pose}}, {{0, pose}, {41, pose}}};
    for (const auto& keys : bad)
        EXPECT_THROW(datakit::KeyframeMotion(40, keys), std::invalid_argument) << keys.size();
}

}  // namespace
}  // namespace bex::test
