/*
 * Walks the move menus and lists by setting carousel positions and clocks directly, with no button
 * presses, and checks which motions the preview scene loads. Both tests keep one order: set the
 * menu path and the moves clock for a level, place the cursor, call Select, then read Shown. The
 * first gathers motion names in a set, so a missing or shared motion gives a wrong count. The
 * second compares the loaded motions of each listed move with the names in its own record.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/EditorFixture.h"
#include "editor/MovePlateCounts.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "engine/motion/MotionEntry.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {
namespace {

class PreviewSampleTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
    }
    EditorClock& MoveClock() { return E().CategoryClock(EditorCategory::kMoves); }
    // A null motion becomes "-", so a missing one can be stored and compared like a name.
    std::string Stem(const MotionEntry* m) { return m ? m->name : "-"; }
    // The wrestler's and, when shown, the partner's first motion.
    void Collect(std::set<std::string>& stems) {
        stems.insert(Stem(E().MoveScene().Shown().wrestlerMotions[0]));
        if (E().MoveScene().Shown().partnerShown)
            stems.insert(Stem(E().MoveScene().Shown().partnerMotions[0]));
    }
};

// Every situation the menus preview has its own motion in the sample: none stands in with the
// standing pose.
TEST_F(PreviewSampleTest, EveryMenuPlateOfTheSampleLoadsItsOwnMotions) {
    std::set<std::string> stems;
    MoveClock().Set(50);
    for (int8_t plate = 0; plate < move_plates::kLevel2Plates; ++plate) {
        E().menus[WrestlerEditor::kMovesTopMenu]->current = plate;
        ASSERT_TRUE(E().MoveScene().Select());
        Collect(stems);
    }
    for (uint8_t level2 = 0; level2 < move_plates::kLevel3Nodes; ++level2) {
        E().Moves().MoveMenuPath() = {level2, 0, 0, 0};
        MoveClock().Set(80);
        for (int8_t plate = 0; plate < move_plates::kLevel3Plates[level2]; ++plate) {
            E().movePlateCarousels[level2]->current = plate;
            ASSERT_TRUE(E().MoveScene().Select());
            Collect(stems);
            // The plate goes into the path before the node is asked for; a negative node means
            // there is no fourth level below this plate.
            E().Moves().MoveMenuPath()[1] = static_cast<uint8_t>(plate);
            const int node = E().Moves().MoveLevel4Node();
            if (node < 0) continue;
            MoveClock().Set(110);
            // The fourth-level carousels sit in the same array behind the third-level ones, so
            // node 0 is at index kLevel3Nodes.
            PlateCarousel* level4 =
                E().movePlateCarousels[static_cast<size_t>(move_plates::kLevel3Nodes + node)].get();
            for (int8_t p = 0; p < move_plates::kLevel4Plates[static_cast<size_t>(node)]; ++p) {
                level4->current = p;
                ASSERT_TRUE(E().MoveScene().Select());
                Collect(stems);
            }
            // Without this the next third-level plate would be selected with the clock still at
            // the fourth level's 110.
            MoveClock().Set(80);
        }
    }
    // The set keeps a name once, so two plates sharing a motion would bring the count below 19.
    EXPECT_EQ(stems.size(), 19u);
    EXPECT_EQ(stems.count("-"), 0u);
}

// The sample's moves name motions the sample has.
TEST_F(PreviewSampleTest, EveryMoveOfTheSamplePlaysTheMotionsItNames) {
    for (int group = 0; group < move_tree::kMoveGroups; ++group) {
        E().Moves().MoveMenuPath() = {};
        // Tries paths until one leads to the group. The group is tested in all three loop
        // conditions, so a match ends every loop before the path is overwritten.
        for (uint8_t a = 0;
             a < move_plates::kLevel2Plates && E().Moves().CurrentMoveGroup() != group; ++a)
            for (uint8_t b = 0; b < 5 && E().Moves().CurrentMoveGroup() != group; ++b)
                for (uint8_t c = 0; c < 4 && E().Moves().CurrentMoveGroup() != group; ++c)
                    E().Moves().MoveMenuPath() = {a, b, c, 0};
        ASSERT_EQ(E().Moves().CurrentMoveGroup(), group);
        MoveClock().Set(140);
        E().Moves().MoveListOpen() = 1;
        for (uint16_t i = 0; i < E().Moves().MoveGroupSize(); ++i) {
            SCOPED_TRACE(testing::Message() << "group " << group << " move " << i);
            // Eight rows to a page: move 19 is row 3 of page 2.
            E().listPage = static_cast<uint8_t>(i / 8);
            E().slotCursor = static_cast<int8_t>(i % 8);
            ASSERT_TRUE(E().MoveScene().Select());
            const MovePreviewMotions named = E().Moves().MoveRecordAt(i).PreviewMotions();
            if (!named.shown) continue;
            for (size_t k = 0; k < named.wrestler.size(); ++k) {
                // An empty name in the record has to go with a null motion, which Stem turns into
                // "-".
                EXPECT_EQ(Stem(E().MoveScene().Shown().wrestlerMotions[k]),
                          named.wrestler[k].Empty() ? "-" : named.wrestler[k].stem);
            }
            if (named.paired) {
                EXPECT_EQ(Stem(E().MoveScene().Shown().partnerMotions[0]), named.partner.stem);
            }
        }
        E().Moves().MoveListOpen() = 0;
    }
}

}  // namespace
}  // namespace bex::test
