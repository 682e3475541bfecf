#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "SampleMotionSet.h"
#include "match/flow/KeyboardHands.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

constexpr int32_t kLiesOnTheMat = 32;
constexpr int32_t kGetsUp = 33;
constexpr int32_t kPinned = 43;

// How high the wrestler's body point is above his feet's floor.
float BodyHeight(const WrestlerSlot& s) {
    return s.bodyPoint.y - s.position.y;
}

// The computer on its brawl script floors a player who presses nothing: the floored one lies on
// the mat (his body point near it, far below a standing one's) and stays there, pinned or not;
// then he gets up and stands as high as before.
TEST(SampleMotions, AWrestlerKnockedDownLiesOnTheMatAndGetsUp) {
    MatchDriver match(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    match.setUp.slots[kPlayer].controller = 1;
    match.setUp.slots[kCpu].script = "Brawl.fpu";
    match.SetRecording(false);
    match.Start();
    ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
    WrestlerSlot& player = match.Slot(kPlayer);
    const float standing = BodyHeight(player);
    EXPECT_GT(standing, 8.0f);

    ASSERT_TRUE(match.RunUntil([&] { return player.status->action == kLiesOnTheMat; }, 20000));
    // The fall has ended when lying starts: he is on the mat, not standing on it.
    match.RunFrames(10);
    float highest = BodyHeight(player);
    EXPECT_LT(highest, 4.0f) << "standing " << standing;

    // Down he stays low, pinned or not, until he gets up (or the pin decides the match).
    ASSERT_TRUE(match.RunUntil(
        [&] {
            const int32_t action = player.status->action;
            if (action == kLiesOnTheMat || action == kPinned)
                highest = std::max(highest, BodyHeight(player));
            return action == kGetsUp || match.Rules().decided;
        },
        20000));
    EXPECT_LT(highest, 4.0f) << "the highest body point while down";
    if (match.Rules().decided) return;
    ASSERT_TRUE(match.RunUntil([&] { return player.status->action != kGetsUp; }, 2000));
    EXPECT_FALSE(Lying(player));
    EXPECT_GT(BodyHeight(player), 8.0f);
}

// A bone that one motion turns and the next leaves unkeyed keeps the last motion's pose: every
// motion the sample wrestlers play keys the same bones, the root's offset with them.
TEST(SampleMotions, EveryMotionKeysEveryAnimatedBone) {
    const std::vector<std::string>& bones = datakit::SampleAnimatedBones();
    for (const datakit::SampleMotion& m : datakit::SampleMatchMotions()) {
        SCOPED_TRACE(m.name);
        std::vector<std::string> keyed;
        for (const datakit::FmoTrack& track : m.motion.tracks) {
            keyed.push_back(track.bone);
            for (size_t c = 0; c < 3; ++c)
                EXPECT_FALSE(track.channels[c].empty()) << track.bone << " channel " << c;
            const bool root = track.bone == bones.front();
            for (size_t c = 3; c < 6; ++c)
                EXPECT_EQ(track.channels[c].empty(), !root) << track.bone << " channel " << c;
            for (const auto& keys : track.channels) {
                for (const datakit::FmoKey& key : keys)
                    EXPECT_LE(key.frame, m.motion.length) << track.bone;
            }
        }
        std::sort(keyed.begin(), keyed.end());
        std::vector<std::string> expected = bones;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keyed, expected);
    }
}

}  // namespace
}  // namespace bex::test
