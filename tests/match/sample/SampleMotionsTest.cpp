#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SampleMotionSet.h"

namespace bex::test {
namespace {

// A bone that one motion turns and the next leaves unkeyed keeps the last motion's pose: every
// motion of the sample's match set keys the same bones, the root's offset with them.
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
