#include <gtest/gtest.h>

#include <memory>

#include "SampleMoves.h"
#include "editor/moves/MoveRecordView.h"
#include "editor/moves/MoveTree.h"
#include "engine/motion/EditMoves.h"
#include "support/BootedGame.h"

namespace bex::test {
namespace {

struct FreeHeaders {
    void operator()(EditMoveHeaders* headers) const { FreeEditMoveHeaders(headers); }
};

// The sample's edit moves carry what the moves category shows: named moves in every group but
// one empty group, a special move, a three-step chain, a two-wrestler move with a further step
// and a counter with its partner.
TEST(MoveSample, EditMovesShowEveryCaseOfTheMovesCategory) {
    BootedGame booted;
    const std::unique_ptr<EditMoveHeaders, FreeHeaders> headers(LoadEditMoveHeaders());
    ASSERT_NE(headers, nullptr);
    const EditMoveHeaders* h = headers.get();
    for (int group = 0; group < move_tree::kMoveGroups; ++group) {
        if (group == datakit::kSampleEmptyEditGroup) {
            EXPECT_EQ(MoveGroupCount(h, group), 0);
            continue;
        }
        ASSERT_GE(MoveGroupCount(h, group), 2) << "group " << group;
        for (uint16_t i = 0; i < MoveGroupCount(h, group); ++i)
            EXPECT_FALSE(MoveRecordIn(h, group, i).DisplayName().empty())
                << "group " << group << " move " << i;
    }

    const MoveRecordView special = MoveRecordIn(h, 0, 2);
    EXPECT_TRUE(special.Special());
    EXPECT_EQ(RatingLetter(special.Power()), 'S');

    const MovePreviewMotions chain = MoveRecordIn(h, 16, 2).PreviewMotions();
    for (const MoveMotionName& step : chain.wrestler)
        EXPECT_FALSE(step.Empty());

    const MoveRecordView pair = MoveRecordIn(h, 17, 2);
    EXPECT_EQ(pair.Type(), 2);
    EXPECT_EQ(RatingLetter(pair.Power()), 'B');
    EXPECT_EQ(pair.Flag(), 1);
    EXPECT_EQ(pair.Marker(), StepMarker::kNext);
    EXPECT_EQ(pair.StepKind(), 6);
    EXPECT_FALSE(pair.PreviewMotions().partner.Empty());

    const MoveRecordView counter = MoveRecordIn(h, 27, 2);
    EXPECT_EQ(counter.Type(), 1);
    const MovePreviewMotions hold = counter.PreviewMotions();
    EXPECT_TRUE(hold.paired);
    EXPECT_FALSE(hold.wrestler[0].Empty());
    EXPECT_FALSE(hold.partner.Empty());
}

}  // namespace
}  // namespace bex::test
