/*
 * Plays the picking of superstars at its two holds, 120 for the main positions and 240 for the
 * seconds, and checks how picks, stamps, the marker and the disabled carousel entries change
 * together. A Tick with a press runs the picking once without a frame; plain Ticks then let the
 * stamp come down or lift and the marker slide. SettleStamp therefore follows a pick before the
 * next position is tried. Later tests call the picking and the pad assignment directly to see one
 * step by itself.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "frontend/widgets/BackgroundCamera.h"
#include "modes/exhibition/PickingFixture.h"

namespace bex::test {
namespace {

using PickingTest = PickingFixture;

TEST_F(PickingTest, APickIsDisabledElsewhereAndTheMarkerMovesOnOnceTheStampIsDown) {
    EnterMains(4);
    ASSERT_EQ(X().bSelectCursor, 0);
    const uint8_t id = Preset(0).GetCurrentId();
    Tick(0, kConfirm);
    EXPECT_EQ(X().abParticipant[0], id);
    EXPECT_EQ(X().abStamp[0], 1);
    EXPECT_EQ(Preset(0).GetDisabledById(id), 0) << "not on its own carousel";
    for (int p = 1; p < 6; ++p)
        EXPECT_EQ(Preset(p).GetDisabledById(id), 1) << "position " << p;

    // The stamp comes down over nine drawn frames, drawn after the picking; the next frame the
    // marker moves on.
    int ticks = 0;
    // The pick left the stamp at 1. The bound of 20 turns a stamp that never lands into a failed
    // count instead of an endless loop.
    while (X().abStamp[0] != ExhibitionScreen::kStampDown && ticks < 20) {
        EXPECT_EQ(X().bSelectCursor, 0);
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(X().bSelectCursor, 0);
    Tick();
    EXPECT_EQ(X().bSelectCursor, 1);
    EXPECT_EQ(X().bPreviousCursor, 0);
    EXPECT_EQ(X().fSelectFade, 1.0f);
    // The fade counts up to 6, one per frame. On the frame after that it returns to 0 and
    // bPreviousCursor catches up with the marker, so the two differ only while the marker slides
    // here.
    for (int k = 2; k <= 6; ++k) {
        Tick();
        EXPECT_EQ(X().fSelectFade, static_cast<float>(k));
    }
    Tick();
    EXPECT_EQ(X().fSelectFade, 0.0f);
    EXPECT_EQ(X().bPreviousCursor, 1);
}

TEST_F(PickingTest, CancelLiftsTheStampOrStepsBackOrAsksAtTheFirstPosition) {
    // Type 0 has two main positions, so 1 is the last and the marker stays there once its stamp is
    // down.
    EnterMains(0);
    const uint8_t first = Preset(0).GetCurrentId();
    Tick(0, kConfirm);
    SettleStamp(0);
    ASSERT_EQ(X().bSelectCursor, 1);

    // The last position, stamped: cancel lifts its own pick.
    const uint8_t second = Preset(1).GetCurrentId();
    Tick(0, kConfirm);
    SettleStamp(1);
    ASSERT_EQ(X().abStamp[1], ExhibitionScreen::kStampDown);
    Tick(0, kCancel);
    EXPECT_EQ(X().abParticipant[1], ExhibitionScreen::kEmpty);
    EXPECT_EQ(X().abStamp[1], ExhibitionScreen::kStampLifting);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(Preset(p).GetDisabledById(second), 0) << "position " << p;
    EXPECT_EQ(X().bSelectCursor, 1);

    // Nothing stamped at 1: cancel steps back and clears position 0.
    SettleStamp(1);
    // A lifting stamp does not read as down, so SettleStamp runs its full 20 + 8 frames, long
    // enough for the lift to end at 0.
    ASSERT_EQ(X().abStamp[1], 0);
    Tick(0, kCancel);
    EXPECT_EQ(X().bSelectCursor, 0);
    EXPECT_EQ(X().bPreviousCursor, 1);
    EXPECT_EQ(X().fSelectFade, 1.0f);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty);
    EXPECT_EQ(X().abStamp[0], ExhibitionScreen::kStampLifting);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(Preset(p).GetDisabledById(first), 0) << "position " << p;

    // At position 0 with nothing stamped: the step-back question.
    SettleStamp(0);
    ASSERT_EQ(X().abStamp[0], 0);
    Tick(0, kCancel);
    EXPECT_EQ(X().fConfirmClock, 1.0f);
    EXPECT_EQ(X().bBackRequest, 1);
    EXPECT_EQ(X().bSelectCursor, 0);
}

TEST_F(PickingTest, CancelFromAnOpenListStepsBackAndLeavesTheListOpen) {
    EnterMains(4);
    const uint8_t first = Preset(0).GetCurrentId();
    Tick(0, kConfirm);
    SettleStamp(0);
    ASSERT_EQ(X().bSelectCursor, 1);
    OpenList(1, {0});
    Tick(0, kCancel);
    // Position 1 has no stamp to lift, so the cancel falls on the position before it, which loses
    // its pick.
    EXPECT_EQ(X().bSelectCursor, 0);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty);
    EXPECT_EQ(X().abStamp[0], ExhibitionScreen::kStampLifting);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(Preset(p).GetDisabledById(first), 0) << "position " << p;
    EXPECT_EQ(X().afPickClock[1], 40.0f);
}

TEST_F(PickingTest, CancelFromTheListAtTheFirstPositionAsksWithEveryInputOff) {
    EnterMains(4);
    OpenList(0, {});
    // Every input is switched on first, so that the zeros below can be put down to the cancel.
    for (int p = 0; p < 6; ++p) {
        Preset(p).SetInputEnabled(1);
        EditList(p).SetInputEnabled(1);
        X().apEditPanel[At(p)]->SetInputEnabled(1);
    }
    Tick(0, kCancel);
    EXPECT_EQ(X().fConfirmClock, 1.0f);
    EXPECT_EQ(X().bBackRequest, 1);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(Preset(p).bInput, 0);
        EXPECT_EQ(EditList(p).bInput, 0);
        EXPECT_EQ(X().apEditPanel[At(p)]->bInput, 0);
    }
}

TEST_F(PickingTest, ConfirmWithCancelIsAConfirmOnlyInTheList) {
    // In the list: the slot is taken and nothing steps back.
    EnterMains(4);
    Tick(0, kConfirm);
    SettleStamp(0);
    OpenList(1, {2});
    // Slot s sits at entry s + 1 of the list, so index 3 is slot 2.
    EditList(1).SetIndex(3);
    Tick(0, kConfirm | kCancel);
    EXPECT_EQ(X().abParticipant[1], ExhibitionScreen::kEdited);
    EXPECT_EQ(X().abEditSlot[1], 2);
    EXPECT_EQ(X().bSelectCursor, 1);
    EXPECT_NE(X().abParticipant[0], ExhibitionScreen::kEmpty);
}

TEST_F(PickingTest, ConfirmWithCancelOnThePresetCarouselDoesBoth) {
    EnterMains(4);
    Tick(0, kConfirm);
    SettleStamp(0);
    ASSERT_EQ(X().bSelectCursor, 1);
    const uint8_t id = Preset(1).GetCurrentId();
    Tick(0, kConfirm | kCancel);
    // Both presses take effect in one run: position 1 keeps its new pick and starts its stamp,
    // while the marker steps back and position 0 is cleared. A cancel alone at position 1 lifts
    // the stamp there once it is down.
    EXPECT_EQ(X().abParticipant[1], id);
    EXPECT_EQ(X().abStamp[1], 1);
    EXPECT_EQ(X().bSelectCursor, 0);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty);
}

TEST_F(PickingTest, NoneLeavesASecondEmptyAndDisablesNothing) {
    EnterSeconds();
    // Id 101 is the entry for no participant. The seconds are positions 4 and 5, so marker index 0
    // stands for position 4.
    ASSERT_TRUE(ShowId(4, 101));
    std::array<std::vector<uint8_t>, 6> before;
    for (int p = 0; p < 6; ++p)
        before[At(p)].assign(Preset(p).abDisabled.begin(), Preset(p).abDisabled.end());
    Tick(0, kConfirm);
    EXPECT_EQ(X().abParticipant[4], ExhibitionScreen::kNoParticipant);
    EXPECT_EQ(X().abStamp[4], 1);
    for (int p = 0; p < 6; ++p) {
        EXPECT_TRUE(
            std::equal(before[At(p)].begin(), before[At(p)].end(), Preset(p).abDisabled.begin()))
            << "position " << p;
    }

    // A preset superstar on the second second is disabled on the other carousels.
    SettleStamp(4);
    ASSERT_EQ(X().bSelectCursor, 1);
    Preset(5).SetIndex(3);
    const uint8_t id = Preset(5).GetCurrentId();
    ASSERT_LT(id, 47);
    Tick(0, kConfirm);
    EXPECT_EQ(X().abParticipant[5], id);
    EXPECT_EQ(Preset(5).GetDisabledById(id), 0);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(Preset(p).GetDisabledById(id), 1) << "position " << p;
}

TEST_F(PickingTest, CancelAtTheFirstSecondGoesBackToTheLastMainPosition) {
    EnterMains(0);
    for (int p = 0; p < 2; ++p) {
        Tick(0, kConfirm);
        SettleStamp(p);
    }
    // EnterSeconds clears the participants, so the mains picked above are kept aside and put back
    // by hand.
    const auto mains = X().abParticipant;
    EnterSeconds();
    X().abParticipant[0] = mains[0];
    X().abParticipant[1] = mains[1];
    // A second still lifting from an earlier pick; the first free.
    X().abStamp[5] = 15;
    BackgroundCamera& camera = *W().Menu().backgroundCamera;
    camera.moveClock = 50.0f;
    Tick(0, kCancel);
    // Leaving the hold at 240 starts the way back. Position 4 was free and stays at 0, while the
    // stamp at 5, caught in its lift, is set back to the start of it.
    EXPECT_EQ(Clock(), 241.0f);
    EXPECT_EQ(X().abStamp[4], 0);
    EXPECT_EQ(X().abStamp[5], ExhibitionScreen::kStampLifting);
    EXPECT_EQ(X().bBackRequest, 1);
    // The flag is up from the cancel and down again by the time the clock rests at 120. In
    // between, crossing 110 puts the marker on position 1, the last main of type 0, whereas a
    // fresh entry starts at 0.
    EXPECT_EQ(X().bSecondsFlag, 1);
    EXPECT_EQ(X().fConfirmClock, 0.0f) << "no question";
    EXPECT_LT(camera.moveClock, 50.0f);

    // 271 sends the clock to 30; at 110 the marker starts on the last main position and the
    // kept mains come down again.
    bool sawThirty = false;
    for (int i = 0; i < 400 && Clock() != 120.0f; ++i) {
        Tick();
        sawThirty = sawThirty || (Clock() > 30.0f && Clock() < 40.0f);
        // The frame after the clock reaches 110 finds it crossed.
        if (Clock() == 111.0f) {
            EXPECT_EQ(X().bSelectCursor, 1);
            EXPECT_NE(X().abStamp[0], 0) << "the kept mains come down";
        }
    }
    EXPECT_TRUE(sawThirty);
    ASSERT_EQ(Clock(), 120.0f);
    EXPECT_EQ(X().bSelectCursor, 1);
    EXPECT_EQ(X().bPreviousCursor, 1);
    EXPECT_EQ(X().bSecondsFlag, 0);
    EXPECT_EQ(X().abParticipant[0], mains[0]);
    EXPECT_EQ(X().abParticipant[1], mains[1]);
    EXPECT_GT(X().abStamp[0], 0) << "stamped again at 110";
}

TEST_F(PickingTest, TheMarkerSlidesShowsTheOwnerAndBurstsWhileTheStampComesDown) {
    struct Vertex {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };
    EnterMains(4);
    X().abSlotPad = {0, 4, 4, 4, 4, 4};
    X().bPreviousCursor = 0;
    X().bSelectCursor = 1;
    X().fSelectFade = 3.0f;
    X().abStamp[1] = 5;
    const size_t before = W().Device().Draws().size();
    X().PickMainParticipants();
    const std::vector<RecordedDraw>& draws = W().Device().Draws();
    // Calling the picking directly records its own draws alone, so their order can be relied on:
    // frame, owner's marker, burst.
    ASSERT_EQ(draws.size(), before + 3);
    const RecordedDraw& frame = draws[before];
    const RecordedDraw& owner = draws[before + 1];
    const RecordedDraw& burst = draws[before + 2];
    // Fade 3 of 6 is halfway between position 0 at -2.95 and position 1 at -1.0: (-8.85 - 3) / 6 =
    // -1.975.
    const float x = (3.0f * -2.95f + 3.0f * -1.0f) / 6.0f;
    EXPECT_FLOAT_EQ(frame.world.m[3][0], x);
    EXPECT_FLOAT_EQ(frame.world.m[3][1], 1.0f);
    EXPECT_FLOAT_EQ(frame.world.m[3][2], -80.0f);
    EXPECT_FLOAT_EQ(frame.world.m[0][0], 0.5f);
    EXPECT_FLOAT_EQ(owner.world.m[0][0], 0.45f);
    EXPECT_FLOAT_EQ(owner.world.m[3][2], -80.01f);
    Vertex v{};
    std::memcpy(&v, owner.vertices.data(), sizeof v);
    EXPECT_EQ(v.u, 0.2f) << "the CPU's cell for owner 4";
    EXPECT_EQ(v.v, 0.2f);
    EXPECT_EQ(v.colour, 0xFFFFFFFFu) << "full alpha at the hold";
    // The burst: 1.5 times the frame, green (load slot 1) and alpha at half.
    std::memcpy(&v, burst.vertices.data(), sizeof v);
    // The width is 1.5 * 0.5 = 0.75. Half of 255 is 127.5, rounded to 0x80, and the green is
    // scaled by the same half as the alpha.
    EXPECT_FLOAT_EQ(burst.world.m[0][0], 0.75f);
    EXPECT_EQ(v.colour, 0x80008000u);
    EXPECT_EQ(X().fSelectFade, 4.0f);
}

// Who may pick: the stage follows pad 0 once any pad owns a load slot.
TEST_F(PickingTest, OnlyPadZeroDrivesOnceAPadOwnsASlot) {
    const struct {
        const char* name;
        std::array<uint8_t, 6> slotPad;
        bool picks;
    } cases[] = {
        {"pad 1 owns, pad 0 none", {4, 1, 4, 4, 4, 4}, false},
        {"pad 0 owns", {0, 1, 4, 4, 4, 4}, true},
        {"nobody owns", {4, 4, 4, 4, 4, 4}, true},
    };
    // The outcome hangs on the ownership row alone: each row is run with the press on pad 0 and
    // then on pad 1, and both must give the same result.
    for (const auto& c : cases) {
        for (uint8_t pad : {uint8_t{0}, uint8_t{1}}) {
            SCOPED_TRACE(std::string(c.name) + ", pad " + std::to_string(pad));
            EnterMains(4);
            X().abSlotPad = c.slotPad;
            // This frame's draws fall before the count, so what is counted comes from the one
            // direct call.
            W().Frame();
            const size_t before = W().Device().Draws().size();
            for (int k = 0; k < 4; ++k)
                W().Game().pads.Pad(k).pressed[0] = k == pad ? kConfirm : 0;
            X().bActivePad = pad;
            X().PickMainParticipants();
            const bool drew = W().Device().Draws().size() > before;
            EXPECT_EQ(drew, c.picks) << "the marker";
            EXPECT_EQ(X().abStamp[0] == 1, c.picks) << "the pick";
        }
    }
}

TEST_F(PickingTest, UpOrDownGivesTheFreePositionTheActivePad) {
    EnterMains(4);
    MenuInput& input = W().Game().menuInput;
    X().abSpinPad.fill(4);
    X().bActivePad = 2;
    // The up press sits in pad 3's entry, yet the position goes to pad 2: the entries say that
    // someone turns, and bActivePad says who.
    input.menuDirection = {5, 5, 5, 8};
    X().AssignSpinPadMain();
    EXPECT_EQ(X().abSpinPad[0], 2);
    input.menuDirection = {5, 4, 6, 5};
    X().abSpinPad.fill(4);
    X().AssignSpinPadMain();
    EXPECT_EQ(X().abSpinPad[0], 4) << "left and right turn nothing";

    X().abSpinPad.fill(4);
    X().abStamp[0] = 1;
    input.menuDirection = {2, 5, 5, 5};
    X().AssignSpinPadMain();
    EXPECT_EQ(X().abSpinPad[0], 4) << "a stamped position keeps no pad";

    // Seconds: every pad cleared first, then the second under the marker.
    X().abSpinPad.fill(1);
    // Marker 1 among the seconds is position 5, so only the last element becomes 2. Pad 0's down
    // press from above is still set; without a cursor it gives no position a pad.
    X().bSelectCursor = 1;
    X().AssignSpinPadSeconds();
    EXPECT_EQ(X().abSpinPad, (std::array<uint8_t, 6>{4, 4, 4, 4, 4, 2}));
    X().bSelectCursor = ExhibitionScreen::kNoCursor;
    X().AssignSpinPadSeconds();
    EXPECT_EQ(X().abSpinPad, (std::array<uint8_t, 6>{4, 4, 4, 4, 4, 4}));
}

// A held direction turns the carousel and flips the big picture at their own paces; the picture
// must stand on the carousel's superstar on every frame, at every frame length, or the name and
// the pick (the carousel's) disagree with what the player sees.
TEST_F(PickingTest, HoldingDownKeepsThePictureOnTheCarouselsSuperstar) {
    for (float delta : {1.0f, 1.5f, 2.0f, 3.0f}) {
        SCOPED_TRACE(delta);
        // The walk to the hold is made at length 1, so that each tested length starts from the
        // same state.
        W().frameDelta = 1.0f;
        EnterMains(0);
        W().frameDelta = delta;
        const SuperstarCarousel& carousel = Preset(0);
        const RosterPicturePanel& panel = *X().apPreviewPanel[0];
        // Down is held for 160 of the 200 frames; the remaining 40 let the last flip finish, so
        // fFlip can be 0 at the end.
        W().Press(MenuButton::kDown, 160);
        int turns = 0;
        int32_t last = carousel.GetCurrentIndex();
        for (int frame = 0; frame < 200; ++frame) {
            W().Frame();
            if (carousel.GetCurrentIndex() != last) ++turns;
            last = carousel.GetCurrentIndex();
            ASSERT_EQ(panel.abIds[panel.bIndex], carousel.GetCurrentId()) << "frame " << frame;
        }
        // Without enough turns the comparison on each frame would pass on a picture that never had
        // to change.
        EXPECT_GT(turns, 5) << "the held direction repeats";
        EXPECT_EQ(panel.fFlip, 0.0f);
    }
}

}  // namespace
}  // namespace bex::test
