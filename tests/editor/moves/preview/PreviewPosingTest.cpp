/*
 * Checks how the preview moves its wrestlers from one drawn frame to the next: chains of motions,
 * the fall of a dive from the post, and a partner kept in time with the wrestler. A test loads a
 * record with AtLeaf and Select, then calls the posing methods directly, without drawing. For the
 * wrestler, PoseWrestler must come before ChainMotions in each frame, the order Play keeps; the
 * partner is posed from the shared motionClock or, when unpaired, from its own frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/moves/preview/MovePreviewFixture.h"
#include "editor/preview/PreviewWrestler.h"

namespace bex::test {
namespace {

using Played = std::pair<std::string, float>;

// A one-wrestler record whose steps play the motions, each leading on with "NEXT".
datakit::EditMoveEntry Steps(int group,
                             const std::vector<std::pair<const char*, const char*>>& motions) {
    datakit::EditMoveEntry entry = BlankEntry(group);
    Rec(entry, 0).kind = 1;
    for (size_t k = 0; k < motions.size(); ++k) {
        SetMotion(entry, k, motions[k].first, motions[k].second);
        // The last step is marked as well, so a chain built here goes back to its start because no
        // further motion follows, not because a marker is absent.
        Rec(entry, k).next = "NEXT";
    }
    return entry;
}

class PreviewPosingTest : public MovePreviewTest {
protected:
    // The motion and frame the wrestler is posed in at each of n drawn frames, taken before the
    // chain moves on after the draw.
    std::vector<Played> Play(int n) {
        std::vector<Played> played;
        for (int k = 0; k < n; ++k) {
            // The pose is recorded between the two calls because ChainMotions may already switch
            // to the next step, and the frame just posed would be lost.
            E().MoveScene().PoseWrestler();
            played.emplace_back(Stem(Pose(PreviewWrestler::kPreviewSlot).motion),
                                Pose(PreviewWrestler::kPreviewSlot).motionTime);
            E().MoveScene().ChainMotions();
        }
        return played;
    }
    // The step must have loaded, as its motion is dereferenced without a check.
    float Length(size_t step) { return State().wrestlerMotions[step]->length; }
};

// The first frame where the played motions differ from the expected ones.
::testing::AssertionResult SamePlay(const std::vector<Played>& played,
                                    const std::vector<Played>& expected) {
    // Only as many frames as expected are compared; further played frames are ignored. Frame
    // numbers are whole and small, so comparing the floats exactly is reliable.
    for (size_t k = 0; k < expected.size(); ++k) {
        if (k >= played.size() || played[k] != expected[k]) {
            return ::testing::AssertionFailure()
                   << "drawn frame " << k + 1 << ": expected " << expected[k].first << " at "
                   << expected[k].second << ", played "
                   << (k < played.size() ? played[k].first : "nothing") << " at "
                   << (k < played.size() ? played[k].second : 0.0f);
        }
    }
    return ::testing::AssertionSuccess();
}

// Frames from..to - 1 of a motion.
void Append(std::vector<Played>& v, const std::string& stem, int from, int to) {
    for (int f = from; f < to; ++f)
        v.emplace_back(stem, static_cast<float>(f));
}

TEST_F(PreviewPosingTest, AChainPlaysItsStepsInTurnAndStartsOverAtItsEndOrAtAMissingStep) {
    constexpr int kCorner = 3;
    AtLeaf(kCorner,
           {Steps(kCorner, {{"Sample", "Idle"}, {"Sample", "Walk"}, {"Basic", "RUN_LOOP"}})});
    ASSERT_TRUE(E().MoveScene().Select());
    const int a = static_cast<int>(Length(0));
    const int b = static_cast<int>(Length(1));
    const int c = static_cast<int>(Length(2));
    std::vector<Played> expected;
    // The first step begins at frame 1, because PoseWrestler advances before the pose is read,
    // while later steps begin at 0. A motion ends before the frame equal to its length: an Idle of
    // 60 frames plays 1 to 59. Starting over gives frame 1 again.
    Append(expected, "Idle", 1, a);
    Append(expected, "Walk", 0, b);
    Append(expected, "RUN_LOOP", 0, c);
    Append(expected, "Idle", 1, 4);
    EXPECT_TRUE(SamePlay(Play(static_cast<int>(expected.size())), expected));

    AtLeaf(kCorner,
           {Steps(kCorner, {{"Sample", "Idle"}, {"Sample", "Missing"}, {"Basic", "RUN_LOOP"}})});
    ASSERT_TRUE(E().MoveScene().Select());
    ASSERT_NE(State().wrestlerMotions[2], nullptr) << "the third step loads, but never plays";
    expected.clear();
    // With the second step missing, the chain returns to Idle directly, so two rounds of it follow
    // each other without any RUN_LOOP between them.
    Append(expected, "Idle", 1, a);
    Append(expected, "Idle", 1, a);
    EXPECT_TRUE(SamePlay(Play(static_cast<int>(expected.size())), expected));
}

TEST_F(PreviewPosingTest, ADiveFromThePostFallsToTheMatMovingForwardWhileItFalls) {
    constexpr int kDives = 16;
    constexpr float kPost = 12.3f;
    AtLeaf(kDives, {Steps(kDives, {{"Sample", "Idle"}, {"Sample", "Idle"}})});
    ASSERT_TRUE(E().MoveScene().Select());
    const int a = static_cast<int>(Length(0));
    // The loop below plays 40 frames of the second step. A shorter motion would start the chain
    // over in the middle of the fall.
    ASSERT_GE(Length(1), 40.0f) << "long enough to land";
    const WrestlerSlot& s = Slot(PreviewWrestler::kPreviewSlot);
    // Plays exactly the first step, frames 1 to a - 1. The last ChainMotions call then moves on,
    // so the next frame drawn is frame 0 of the fall.
    Play(a - 1);
    EXPECT_FLOAT_EQ(s.position.y, kPost) << "on the post through the first step";
    float z = s.position.z;
    int falling = 0;
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(f);
        Play(1);
        // The drop grows with the square of the frame: 12.25 at frame 30, still short of 12.3, and
        // about 13.08 at frame 31, where the height is held at 0. Frames 0 to 30 make the 31
        // counted below, each moving 0.6 forward.
        const float drop = 0.013611111f * static_cast<float>(f * f);
        const bool inTheAir = drop < kPost;
        EXPECT_NEAR(s.position.y, inTheAir ? kPost - drop : 0.0f, 1e-4f);
        EXPECT_NEAR(s.position.z - z, inTheAir ? 0.6f : 0.0f, 1e-4f);
        z = s.position.z;
        falling += inTheAir ? 1 : 0;
    }
    EXPECT_EQ(falling, 31) << "down by about frame 30";
}

TEST_F(PreviewPosingTest, APairedPartnerFollowsTheWrestlersClockAndHoldsBeforeItsEnd) {
    datakit::EditMoveEntry grapple = BlankEntry(17);
    Rec(grapple, 0).kind = 2;
    SetMotion(grapple, 0, "Sample", "Walk");
    SetMotion(grapple, 1, "Sample", "Idle");
    AtLeaf(17, {grapple});
    ASSERT_TRUE(E().MoveScene().Select());
    // The expected frames below rest on this length.
    ASSERT_EQ(State().partnerMotions[0]->length, 60);
    MotionEntry* loaded = State().partnerMotions[0];
    MotionEntry shortMotion;
    shortMotion.name = "Short";
    shortMotion.length = 3;
    struct Case {
        const char* what;
        MotionEntry* motion;
        uint8_t paired;
        float clock;
        float startFrame;
        float frame;
    };
    // A paired partner takes the wrestler's clock as its frame while that is below its own length.
    // From there on it holds five frames before the end: 60 - 5 = 55. For the motion of length 3
    // this would be -2, so it holds at 0. Unpaired, it ignores the clock and advances its own
    // frame, from 7 to 8.
    const Case cases[] = {
        {"running with the wrestler", loaded, 1, 10, 0, 10},
        {"at its last frame", loaded, 1, 59, 0, 59},
        {"the wrestler's chain runs on", loaded, 1, 60, 0, 55},
        {"far past its end", loaded, 1, 200, 0, 55},
        {"a motion shorter than the hold", &shortMotion, 1, 2, 0, 2},
        {"a short motion past its end", &shortMotion, 1, 3, 0, 0},
        {"on its own", loaded, 0, 200, 7, 8},
    };
    PoseBlock& pose = Pose(PreviewWrestler::kPartnerSlot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State().partnerMotions[0] = c.motion;
        E().requests[WrestlerEditor::kPairedMotion] = c.paired;
        State().motionClock = c.clock;
        // Set for each case, as the pose would otherwise keep the frame left by the previous one.
        pose.motionTime = c.startFrame;
        E().MoveScene().PosePartner();
        EXPECT_EQ(pose.motion, c.motion);
        EXPECT_FLOAT_EQ(pose.motionTime, c.frame);
    }
    // shortMotion is a local, so the preview and the pose must not keep a pointer to it once the
    // test returns.
    State().partnerMotions[0] = loaded;
    pose.motion = loaded;
}

}  // namespace
}  // namespace bex::test
