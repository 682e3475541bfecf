/*
 * Checks the motion that moves the ring ropes in a scene. RopeMotion::Load finds one track per
 * rope point by name, and Tick samples those tracks, turns them into offsets from the rest
 * position and writes them to the ring's override arrays. The archive holds one generated motion,
 * normally with the ropes at rest, and single tracks are altered to make an effect visible. Load
 * takes a reference in the motion cache, which Release gives back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "arena/ArenaObjects.h"
#include "arena/scenes/PerformerFileSupport.h"
#include "arena/scenes/ScenePerformers.h"
#include "engine/models/ModelManager.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

constexpr char kRopeName[] = "Ruvex\\Rope\\rope0.fmo";

// Translation keys in file units; a rope at rest holds (-x, y, -z) of its rest position.
datakit::FmoTrack PointTrack(const std::string& name, float x, float y, float z) {
    // Channels 3, 4 and 5 are x, y and z. One key at frame 0 holds the point still for the whole
    // motion.
    datakit::FmoTrack track{name};
    track.channels[3] = {{0, x, 0.0f}};
    track.channels[4] = {{0, y, 0.0f}};
    track.channels[5] = {{0, z, 0.0f}};
    return track;
}

// Twelve tracks, SA1 to SD3: three heights for each of four sides, with the number changing
// fastest. Track i therefore belongs to side i / 3 and height i % 3.
std::vector<datakit::FmoTrack> RestTracks() {
    const std::array<float, 3> heights = {24.3f, 20.2f, 16.1f};
    const std::array<std::array<float, 2>, 4> sides = {
        {{0.0f, -31.0f}, {-31.0f, 0.0f}, {0.0f, 31.0f}, {31.0f, 0.0f}}};
    std::vector<datakit::FmoTrack> tracks;
    for (size_t side = 0; side < sides.size(); ++side) {
        for (size_t n = 0; n < heights.size(); ++n) {
            const std::string name = std::string("S") + static_cast<char>('A' + side) +
                                     static_cast<char>('1' + n) + "_R_eff";
            tracks.push_back(PointTrack(name, sides[side][0], heights[n], sides[side][1]));
        }
    }
    return tracks;
}

struct RopeGame {
    explicit RopeGame(const std::vector<datakit::FmoTrack>& tracks)
        : game({FmoFile(kRopeName, {30, tracks})}) {
        // One frame per tick, so the time after n advancing ticks is simply n.
        game.game->frame.delta = 1.0f;
    }
    EngineGame game;
    DebugCapture debug;
};

TEST(RopeMotion, FindsItsTracksByExactName) {
    std::vector<datakit::FmoTrack> tracks = RestTracks();
    // A name that only starts like a rope track is not one.
    tracks.insert(tracks.begin(), PointTrack("SA1_R_eff_", 5.0f, 5.0f, 5.0f));
    RopeGame rope(tracks);
    RopeMotion motion;
    ASSERT_TRUE(motion.Load(kRopeName));
    for (uint16_t k = 0; k < RopeMotion::kPoints; ++k)
        EXPECT_EQ(motion.trackIndexes[k], k + 1);
    motion.Release();
    EXPECT_EQ(motion.motion, nullptr);
    EXPECT_EQ(rope.game.game->models.motionCacheCount, 0);
}

TEST(RopeMotion, MissingTrackOrMotionFailsAndKeepsNothing) {
    std::vector<datakit::FmoTrack> tracks = RestTracks();
    // Drops SD3, the last name looked for. The motion itself has loaded by then, so the failure
    // must also release it from the cache.
    tracks.pop_back();
    RopeGame rope(tracks);
    RopeMotion motion;
    EXPECT_FALSE(motion.Load(kRopeName));
    EXPECT_TRUE(rope.debug.Mentions("rope0.fmo has no track SD3_R_eff"));
    EXPECT_EQ(motion.motion, nullptr);
    EXPECT_EQ(rope.game.game->models.motionCacheCount, 0);
    EXPECT_FALSE(motion.Load("Ruvex\\Rope\\none.fmo"));
    EXPECT_TRUE(rope.debug.Mentions("none.fmo does not load"));
}

TEST(RopeMotion, TickWritesTurnedOffsetsFromRest) {
    std::vector<datakit::FmoTrack> tracks = RestTracks();
    // Chosen to fall between stored steps: 75 x 30.01 = 2250.75 is cut to 2250, which reads back
    // as 30.0, and 30.0 - 24.3 = 5.7.
    const float y = 30.01f;
    tracks[0] = PointTrack("SA1_R_eff", 1.0f, y, -31.0f);
    RopeGame rope(tracks);
    Ring& ring = Arena().ring;
    RopeMotion motion;
    ASSERT_TRUE(motion.Load(kRopeName));
    // False keeps the clock at 0 but still writes the offsets.
    motion.Tick(false);
    // Stored keys are file values x 75 truncated; the point is (-x, y, -z) in file units.
    const float dy = std::trunc(75.0f * y) * 0.013333334f - 24.3f;
    // Track SA1 drives ring point 3, not 0, and its shift of 1 in x arrives as -1 in z, so both
    // the point order and the axes change on the way. The other points are at rest and must give
    // zero.
    for (int point = 0; point < Ring::kRopePoints; ++point) {
        SCOPED_TRACE(point);
        const Vec3 expected = point == 3 ? Vec3{0.0f, dy, -1.0f} : Vec3{};
        const Vec3 offset = ring.ropeOverrides[static_cast<size_t>(point)];
        EXPECT_NEAR(offset.x, expected.x, 0.01f);
        EXPECT_NEAR(offset.y, expected.y, 0.01f);
        EXPECT_NEAR(offset.z, expected.z, 0.01f);
        // Points with a zero offset are marked as overridden too.
        EXPECT_EQ(ring.ropeOverridden[static_cast<size_t>(point)], 1);
    }
    EXPECT_NEAR(ring.ropeOverrides[3].y, 5.7f, 0.01f);
    motion.Release();
}

TEST(RopeMotion, TimeAdvancesOnlyWhenAskedAndWrapsAtTheLength) {
    RopeGame rope(RestTracks());
    RopeMotion motion;
    ASSERT_TRUE(motion.Load(kRopeName));
    motion.Tick(false);
    EXPECT_EQ(motion.time, 0.0f);
    // 29 advancing ticks reach 29; the next would reach the length, 30, and wraps to 0.
    for (int i = 0; i < 29; ++i)
        motion.Tick(true);
    EXPECT_EQ(motion.time, 29.0f);
    motion.Tick(true);
    EXPECT_EQ(motion.time, 0.0f);
    motion.Release();
}

}  // namespace
}  // namespace bex::test
