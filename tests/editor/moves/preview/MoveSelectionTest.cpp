/*
 * Checks what MovePreview::Select puts on show for the current place in the move menus: the
 * wrestler's motions, whether a partner appears and with what, where wrestler, partner and ring
 * stand, and the paired motion request. At a leaf, Select takes a record from the group's table,
 * chosen by the list row or the assigned id; in the menus above, it goes by the moves clock, the
 * path and the carousel's plate. Tests arrange that state first, through AtLeaf or by hand, then
 * call Select once and read State(). The results stay in the preview between calls, so cases set
 * known motions beforehand where leftovers matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreviewFixture.h"

namespace bex::test {
namespace {

using Place = MovePreview::Placement;

// A group of one-wrestler records with up to three steps. Its leaf also has a placement of its
// own, with the wrestler raised to 12.3.
constexpr int kDives = 16;

// The trace names the object compared, since wrestler, partner and ring all fail on the same lines
// here.
void ExpectPlace(const Place& got, const Place& want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
    EXPECT_FLOAT_EQ(got.facing, want.facing);
}

// A one-wrestler record whose steps 1..3 name the motions (null: none) and whose first two
// steps lead on with "NEXT".
datakit::EditMoveEntry Chain(int group, const std::vector<const char*>& stems) {
    datakit::EditMoveEntry entry = BlankEntry(group);
    Rec(entry, 0).kind = 1;
    for (size_t k = 0; k < stems.size(); ++k) {
        // The third step is looked up in another folder because RUN_LOOP, the motion used there,
        // is in Basic, while Idle and Walk are in Sample.
        SetMotion(entry, k, k == 2 ? "Basic" : "Sample", stems[k]);
        // The marker goes on a step only if another follows. Three stems mark steps 0 and 1; a
        // single stem leaves even step 0 unmarked, and the chain then ends after one motion.
        if (k + 1 < stems.size()) Rec(entry, k).next = "NEXT";
    }
    return entry;
}

TEST_F(MovePreviewTest, ALeafPlaysTheStepsOfItsMoveAndStandsInForWhatDoesNotLoad) {
    struct Case {
        const char* what;
        int group;
        datakit::EditMoveEntry entry;
        std::vector<std::string> wrestler;
        std::string partner;  // "" hidden
        uint8_t paired;
    };
    // With kind 2, record 0 holds the wrestler's motion and record 1 the partner's, so the second
    // motion is not a further step of the wrestler's chain.
    datakit::EditMoveEntry twoWrestlers = BlankEntry(17);
    Rec(twoWrestlers, 0).kind = 2;
    SetMotion(twoWrestlers, 0, "Sample", "Walk");
    SetMotion(twoWrestlers, 1, "Sample", "Idle");
    // Group 27 is shifted by one record: kind and the wrestler's motion are in record 1, the
    // partner's motion in record 2. Record 0 names a motion that does not load, so reading the
    // usual layout would show TA_POSE instead of Walk.
    datakit::EditMoveEntry counter = BlankEntry(27);
    Rec(counter, 1).kind = 1;
    SetMotion(counter, 0, "Sample", "Missing");
    SetMotion(counter, 1, "Sample", "Walk");
    SetMotion(counter, 2, "Basic", "RUN_LOOP");
    datakit::EditMoveEntry lostPartner = twoWrestlers;
    SetMotion(lostPartner, 1, "Sample", "Missing");
    // A motion that fails to load is treated according to its place. The first motion of the
    // wrestler or of a partner falls back to TA_POSE, so there is a pose to show, while a later
    // step stays null, printed as "-". A null second step does not keep the third from loading.
    const Case cases[] = {
        {"three steps",
         kDives,
         Chain(kDives, {"Idle", "Walk", "RUN_LOOP"}),
         {"Idle", "Walk", "RUN_LOOP"},
         "",
         0},
        {"a missing first motion",
         kDives,
         Chain(kDives, {"Missing", "Walk", "RUN_LOOP"}),
         {"TA_POSE", "Walk", "RUN_LOOP"},
         "",
         0},
        {"a missing second motion",
         kDives,
         Chain(kDives, {"Idle", "Missing", "RUN_LOOP"}),
         {"Idle", "-", "RUN_LOOP"},
         "",
         0},
        {"a step without a marker", kDives, Chain(kDives, {"Idle"}), {"Idle", "-", "-"}, "", 0},
        {"two wrestlers", 17, twoWrestlers, {"Walk", "-", "-"}, "Idle", 1},
        {"a missing partner motion", 17, lostPartner, {"Walk", "-", "-"}, "TA_POSE", 1},
        {"the counter group's own layout", 27, counter, {"Walk", "-", "-"}, "RUN_LOOP", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // AtLeaf closes the list and assigns move 0, so Select reads the single record given here.
        AtLeaf(c.group, {c.entry});
        EXPECT_TRUE(E().MoveScene().Select());
        EXPECT_EQ(WrestlerStems(), c.wrestler);
        EXPECT_EQ(State().partnerShown, c.partner.empty() ? 0 : 1);
        // The partner's motion is compared only when a partner is shown; for a hidden one,
        // partnerShown alone counts.
        if (!c.partner.empty()) {
            EXPECT_EQ(Stem(State().partnerMotions[0]), c.partner);
        }
        EXPECT_EQ(E().requests[WrestlerEditor::kPairedMotion], c.paired);
    }
}

TEST_F(MovePreviewTest, ALeafChoosesTheListRowOrTheAssignedMoveAndRefusesWhatItCannotShow) {
    std::vector<datakit::EditMoveEntry> entries = {Chain(2, {"Idle"}), Chain(2, {"Walk"})};
    // listOpen decides which number counts: the row when the list is open, the assigned id when it
    // is closed. In the two accepted cases the other number points at record 0, so using the wrong
    // source would show Idle instead of Walk.
    struct Case {
        const char* what;
        size_t records;
        uint8_t listOpen;
        int8_t row;
        uint16_t assigned;
        bool result;
        std::string wrestler;
    };
    const Case cases[] = {
        {"the assigned move", 2, 0, 0, 1, true, "Walk"},
        {"the row under the list cursor", 2, 1, 1, 0, true, "Walk"},
        {"an assigned id past the table", 2, 0, 0, 2, false, "RUN_LOOP"},
        {"a row past the table", 2, 1, 2, 0, false, "RUN_LOOP"},
        {"an empty group", 0, 0, 0, 0, false, "RUN_LOOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtLeaf(2, std::vector<datakit::EditMoveEntry>(
                      entries.begin(), entries.begin() + static_cast<long>(c.records)));
        // Puts a known motion on show before Select. A refused choice must leave RUN_LOOP in
        // place, neither clearing it nor falling back to TA_POSE.
        E().MoveScene().SetMotions("Basic\\RUN_LOOP.fmo", nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
        // Set after AtLeaf, which closes the list and resets the assigned id to 0.
        E().Moves().MoveListOpen() = c.listOpen;
        E().listPage = 0;
        E().slotCursor = c.row;
        E().wrestler.moveIds[static_cast<size_t>(move_tree::FirstSlot(2))] = c.assigned;
        EXPECT_EQ(E().MoveScene().Select(), c.result);
        EXPECT_EQ(Stem(State().wrestlerMotions[0]), c.wrestler) << "refused: the motions stay";
    }
}

TEST_F(MovePreviewTest, PlacementsFollowTheGroupOfTheLeafAndThePlateOfTheMenus) {
    const Place kMiddle{};
    const Place kBack{0, 0, 0, 180};
    const Place kCorner{30, 0, 30, -45};
    const Place kApron{0, 0, -30, 0};
    // Rows with a group are leaves: only the group is used to set them up, because AtLeaf itself
    // sets the path, plate 0 and the clock to 140. The other rows use clock, path, carousel and
    // plate.
    struct Case {
        const char* what;
        float clock;
        move_tree::Path path;
        int carousel;  // -1 the level-2 menu, else a move plate carousel
        int8_t plate;
        int group;  // a leaf's group, or -1
        std::string wrestler;
        std::string partner;  // "-" hidden
        Place wrestlerAt, partnerAt, ringAt;
        uint8_t paired;
    };
    // The clock tells the menu level: 20 is the top menu, 50 level 2, 80 level 3, 110 level 4 and
    // 140 a leaf. Carousel numbers in the level-3 rows equal the first path number; in the level-4
    // rows they are 7 plus the node, so node 2 uses 9 and node 6 uses 13. In the row past its
    // plates, RUN_LOOP and Walk are the motions set before Select: they stay, while the placements
    // and the paired request are still reset.
    const Case cases[] = {
        {"a running move", 140, {}, 0, 0, 8, "Idle", "-", {0, 0, -10, 0}, kMiddle, kMiddle, 0},
        {"an apron move", 140, {}, 0, 0, 33, "Idle", "-", kMiddle, kMiddle, kApron, 0},
        {"a corner move", 140, {}, 0, 0, 21, "Idle", "-", kMiddle, kMiddle, kCorner, 0},
        {"a dive from the post",
         140,
         {},
         0,
         0,
         kDives,
         "Idle",
         "-",
         {0, 12.3f, 0, 0},
         kMiddle,
         kCorner,
         0},
        {"a front throw", 140, {}, 0, 0, 17, "Idle", "-", kBack, kBack, kMiddle, 0},
        {"a front slam", 140, {}, 0, 0, 19, "Idle", "-", kBack, kBack, kMiddle, 0},
        {"a counter", 140, {}, 0, 0, 27, "Idle", "TA_POSE", kBack, kBack, kMiddle, 1},
        {"a rope grapple", 140, {}, 0, 0, 30, "Idle", "-", kBack, kBack, kMiddle, 0},
        {"the top menu", 20, {}, -1, 3, -1, "TA_POSE", "-", kMiddle, kMiddle, kMiddle, 0},
        {"level 2, grapples",
         50,
         {},
         -1,
         1,
         -1,
         "F_HOLD_LOOP_N",
         "F_HOLD_LOOP_Y",
         kBack,
         kBack,
         kMiddle,
         1},
        {"level 2, apron", 50, {}, -1, 5, -1, "EPRON_TA2", "-", kMiddle, kMiddle, kApron, 0},
        {"level 3, opponent on the post",
         80,
         {4, 0, 0, 0},
         4,
         3,
         -1,
         "TA_POSE",
         "POST_TA2",
         {0, 0, 7.5f, 180},
         {0, 12.3f, 0, 0},
         kCorner,
         0},
        {"level 3 past its plates",
         80,
         {1, 0, 0, 0},
         1,
         2,
         -1,
         "RUN_LOOP",
         "Walk",
         kMiddle,
         kMiddle,
         kMiddle,
         0},
        {"level 4 node 2, plate 0",
         110,
         {2, 1, 0, 0},
         9,
         0,
         -1,
         "TA_POSE",
         "AO_DOWN_POSE",
         {0, 0, -15, 0},
         kMiddle,
         kMiddle,
         0},
        {"level 4 node 2, plate 1",
         110,
         {2, 1, 0, 0},
         9,
         1,
         -1,
         "TA_POSE",
         "AO_DOWN_POSE",
         {0, 0, 15, 180},
         kMiddle,
         kMiddle,
         0},
        {"level 4 node 2, plate 2",
         110,
         {2, 1, 0, 0},
         9,
         2,
         -1,
         "TA_POSE",
         "U_DOWN_POSE",
         {0, 0, 15, 180},
         kMiddle,
         kMiddle,
         0},
        {"level 4 node 2, plate 3",
         110,
         {2, 1, 0, 0},
         9,
         3,
         -1,
         "TA_POSE",
         "U_DOWN_POSE",
         {0, 0, -15, 0},
         kMiddle,
         kMiddle,
         0},
        {"level 4 node 6, plate 1",
         110,
         {5, 1, 0, 0},
         13,
         1,
         -1,
         "RUN_LOOP",
         "-",
         {0, 0, -5, 0},
         kMiddle,
         kApron,
         0},
        {"sliding in a leaf without a level 4",
         120,
         {0, 0, 0, 0},
         0,
         0,
         -1,
         "TA_POSE",
         "-",
         kMiddle,
         kMiddle,
         kMiddle,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever was shown before, even a different ring, gives way.
        E().MoveScene().SetMotions("Basic\\RUN_LOOP.fmo", nullptr, nullptr, "Sample\\Walk.fmo",
                                   nullptr, nullptr);
        E().MoveScene().SetPlacement(MovePreview::kRingPlacement, 1, 2, 3, 4);
        E().requests[WrestlerEditor::kPairedMotion] = 1;
        if (c.group >= 0) {
            datakit::EditMoveEntry blank = BlankEntry(c.group);
            // The counter group keeps its type in its second record.
            Rec(blank, c.group == 27 ? 1 : 0).kind = 1;
            // The motion shares the record that holds the type. For group 27 the partner's record
            // therefore stays blank, which is why that case expects TA_POSE as the partner.
            SetMotion(blank, c.group == 27 ? 1 : 0, "Sample", "Idle");
            AtLeaf(c.group, {blank});
        } else {
            E().Moves().MoveMenuPath() = c.path;
            MoveClock().Set(c.clock);
            PlateCarousel* carousel =
                c.carousel < 0 ? E().menus[WrestlerEditor::kMovesTopMenu].get()
                               : E().movePlateCarousels[static_cast<size_t>(c.carousel)].get();
            // Select reads the plate from the carousel, so it is set directly and can even stand
            // past the menu's last plate.
            carousel->current = c.plate;
        }
        EXPECT_TRUE(E().MoveScene().Select());
        EXPECT_EQ(Stem(State().wrestlerMotions[0]), c.wrestler);
        EXPECT_EQ(State().partnerShown ? Stem(State().partnerMotions[0]) : "-", c.partner);
        ExpectPlace(State().placements[MovePreview::kWrestlerPlacement], c.wrestlerAt, "wrestler");
        ExpectPlace(State().placements[MovePreview::kPartnerPlacement], c.partnerAt, "partner");
        ExpectPlace(State().placements[MovePreview::kRingPlacement], c.ringAt, "ring");
        EXPECT_EQ(E().requests[WrestlerEditor::kPairedMotion], c.paired);
    }
}

TEST_F(MovePreviewTest, PlacementsOutsideTheThreeKindsChangeNothing) {
    // Gives the ring a placement unlike the default, so a reset would be noticed as well as a
    // stray write.
    E().MoveScene().SetPlacement(MovePreview::kRingPlacement, 1, 2, 3, 4);
    const auto before = State().placements;
    // The two values next to the valid range 0 to 2; each must be ignored and not used as an
    // index.
    for (int which : {-1, 3})
        E().MoveScene().SetPlacement(which, 9, 9, 9, 9);
    for (size_t k = 0; k < before.size(); ++k)
        ExpectPlace(State().placements[k], before[k], "unchanged");
}

}  // namespace
}  // namespace bex::test
