/*
 * Checks how PadState turns raw slot reports into a direction, held bits, newly pressed bits and
 * repeat marks, one frame per Update. One fixture feeds it hand-written reports through a fake
 * source; the other drives it through InputDevices with scripted keys. A test sets the input,
 * calls Update and then reads the pad records. Histories, hold counts and repeat timing carry over
 * from one Update to the next, so tests that loop over cases clear the input where that matters.
 */
#include "shell/input/PadState.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/null/ScriptedInput.h"
#include "shell/input/InputDevices.h"
#include "shell/input/KeyNames.h"

namespace bex {

namespace {

// Reports written by the test, for inputs the device layer never produces (the back bit).
class FakeSource : public PadSource {
public:
    bool Poll() override {
        ++polls;
        return true;
    }
    bool SlotEnabled(int slot) const override { return enabled[slot]; }
    uint32_t SlotBits(int slot) const override { return bits[slot]; }
    uint32_t SlotEdges(int slot) const override { return edges[slot]; }
    // A disabled slot gives a neutral report and false. There are only four reports while the
    // other arrays have six entries, so an enabled slot passed here must be 0 to 3. The method is
    // const, which is why the recorded flag is mutable.
    bool ReadSlot(int slot, PadReport& out, bool menuEscape) const override {
        lastMenuEscape = menuEscape;
        out = enabled[slot] ? reports[slot] : PadReport{};
        return enabled[slot];
    }
    void SetGameMapping(int m) override { mapping = m; }

    // Slot 0 feeds pad 0; slot 5 is the system slot that the escape test reads.
    bool enabled[6] = {true, false, false, false, false, true};
    uint32_t bits[6] = {};
    uint32_t edges[6] = {};
    PadReport reports[4];
    int polls = 0;
    // Starts at -1, which is neither of the mappings 0 and 1, so a value seen later must have come
    // through SetGameMapping.
    int mapping = -1;
    mutable bool lastMenuEscape = false;
};

class PadStateFake : public ::testing::Test {
protected:
    void SetUp() override { pads.Init(); }
    // Declared before pads, which is constructed from it and so must be destroyed first.
    FakeSource source;
    PadState pads{source};
};

TEST_F(PadStateFake, DirectionFollowsTheKeypad) {
    struct Case {
        uint16_t digital;
        int direction;
        uint32_t held;
    };
    // Directions are numbered like a numeric keypad: 5 is the centre, 8 is up, and up with left is
    // 7. A connected pad with nothing held reports kNone.
    const Case cases[] = {
        {0, 5, PadBit::kNone},
        {PadDigital::kUp, 8, PadBit::kUp},
        {PadDigital::kDown, 2, PadBit::kDown},
        {PadDigital::kLeft, 4, PadBit::kLeft},
        {PadDigital::kRight, 6, PadBit::kRight},
        {PadDigital::kUp | PadDigital::kLeft, 7, PadBit::kUp | PadBit::kLeft},
        {PadDigital::kUp | PadDigital::kRight, 9, PadBit::kUp | PadBit::kRight},
        {PadDigital::kDown | PadDigital::kLeft, 1, PadBit::kDown | PadBit::kLeft},
        {PadDigital::kDown | PadDigital::kRight, 3, PadBit::kDown | PadBit::kRight},
    };
    for (const Case& c : cases) {
        source.reports[0].digital = c.digital;
        pads.Update();
        EXPECT_EQ(pads.Pad(0).direction, c.direction) << c.digital;
        EXPECT_EQ(pads.Held(0), c.held) << c.digital;
    }
}

TEST_F(PadStateFake, AnalogButtonsGiveTheirBitsOrTheMapping) {
    struct Case {
        int analog;
        uint32_t bit;
    };
    // Analog buttons 4 and 5 have their bits crossed: 4 gives 1024 and 5 gives 512.
    const Case cases[] = {{0, 32},   {1, 64},  {2, 128},  {3, 256},
                          {4, 1024}, {5, 512}, {6, 2048}, {7, 4096}};
    // Mapping entries are in the order of analog buttons 0, 1, 2, 3, 5, 4, 6, 7.
    const uint32_t reversed[8] = {4096, 2048, 1024, 512, 256, 128, 64, 32};
    // Indexed by analog button, so entries 4 and 5 are crossed against the table above: analog 4
    // reads reversed[5], which is 128, and analog 5 reads reversed[4], which is 256.
    const uint32_t mappedBit[8] = {4096, 2048, 1024, 512, 128, 256, 64, 32};
    for (int mapping = 0; mapping < 2; ++mapping) {
        pads.UseGameMapping(mapping);
        EXPECT_EQ(source.mapping, mapping);
        // The reversed table is written in both passes. With mapping 0 the plain bits are still
        // expected, which shows that the table is ignored then.
        std::copy(std::begin(reversed), std::end(reversed), pads.Pad(0).mapping.begin());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mapping " << mapping << " analog " << c.analog);
            source.reports[0] = PadReport{};
            source.reports[0].analog[c.analog] = 255;
            pads.Update();
            EXPECT_EQ(pads.Held(0), mapping ? mappedBit[c.analog] : c.bit);
            // A value of 128 does not count as pressed, while 255 does.
            source.reports[0].analog[c.analog] = 128;
            pads.Update();
            EXPECT_EQ(pads.Held(0), PadBit::kNone);
        }
    }
}

TEST_F(PadStateFake, InitSetsIdentityMappingsAndConnections) {
    source.enabled[2] = true;
    // SetUp has already run Init with slot 2 off. Running it again must pick up the new connection
    // without an Update.
    pads.Init();
    for (int pad = 0; pad < 4; ++pad) {
        EXPECT_EQ(pads.Pad(pad).connected, pad == 0 || pad == 2) << pad;
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(pads.Pad(pad).mapping[k], 32u << k);
    }
}

TEST_F(PadStateFake, StartAndBackHeld180FramesSetTheLongHoldBit) {
    source.reports[0].digital = PadDigital::kStart | PadDigital::kBack;
    // The hold bit must stay away for 179 frames and appear on the 180th.
    for (int frame = 1; frame <= 179; ++frame) {
        pads.Update();
        ASSERT_EQ(pads.Held(0), PadBit::kStart | PadBit::kBack) << frame;
    }
    pads.Update();
    EXPECT_EQ(pads.Held(0), PadBit::kStart | PadBit::kBack | PadBit::kStartBackHeld);
    // This makes 380 frames in all. The count must stop at 255: one that wrapped at 256 would
    // stand at 124, below 180, and the hold bit would drop out.
    for (int frame = 0; frame < 200; ++frame)
        pads.Update();
    EXPECT_EQ(pads.Pad(0).startBackHold, 255);
    EXPECT_TRUE(pads.Held(0) & PadBit::kStartBackHeld);
    // Letting go of one of the two buttons is enough to clear the count at once.
    source.reports[0].digital = PadDigital::kStart;
    pads.Update();
    EXPECT_EQ(pads.Held(0), PadBit::kStart);
    EXPECT_EQ(pads.Pad(0).startBackHold, 0);
}

TEST_F(PadStateFake, PressesCountButtonsAndDirectionsButNotStartOrBack) {
    source.reports[0].digital = PadDigital::kStart | PadDigital::kBack | PadDigital::kUp;
    source.reports[0].analog[0] = 255;
    pads.Update();
    // Four inputs go down together, but only up and button 0 are counted. Up and button 0 also get
    // their repeat mark on this first frame; start and back do not.
    EXPECT_EQ(pads.Pad(0).newPresses, 2);
    EXPECT_EQ(pads.Pressed(0), PadBit::kStart | PadBit::kBack | PadBit::kUp | PadBit::kButton0 |
                                   PadBit::Repeat(PadBit::kUp) | PadBit::Repeat(PadBit::kButton0));
    // The report is unchanged, so nothing is new even though everything is still held.
    pads.Update();
    EXPECT_EQ(pads.Pad(0).newPresses, 0);
    EXPECT_EQ(pads.Pressed(0), 0u);
    // Letting go makes "nothing held" a new bit.
    source.reports[0] = PadReport{};
    pads.Update();
    EXPECT_EQ(pads.Pressed(0), PadBit::kNone);
    EXPECT_EQ(pads.Pad(0).newPresses, 1);
}

TEST_F(PadStateFake, HistoriesKeepFifteenFrames) {
    for (int frame = 0; frame < 20; ++frame) {
        source.reports[0] = PadReport{};
        if (frame == 3) source.reports[0].analog[2] = 255;
        pads.Update();
    }
    // Frame 3 was 16 frames ago: dropped. Frame 3's neighbours fill the history otherwise.
    for (int k = 0; k < kPadHistory; ++k)
        EXPECT_EQ(pads.Pad(0).held[k], PadBit::kNone) << k;
    source.reports[0].analog[2] = 255;
    pads.Update();
    source.reports[0] = PadReport{};
    // Index 0 is the newest frame, so fourteen idle frames move the press from index 0 to 14, the
    // last place. One more would push it out.
    for (int frame = 0; frame < 14; ++frame)
        pads.Update();
    EXPECT_EQ(pads.Pad(0).held[14], PadBit::kButton2);
    EXPECT_EQ(pads.Pad(0).pressed[14], PadBit::kButton2);
    EXPECT_EQ(pads.Pad(0).held[13], PadBit::kNone);
}

TEST_F(PadStateFake, AutoRepeatOnlyForDirectionsAndFirstTwoButtons) {
    struct Case {
        uint16_t digital;
        int analog;
        uint32_t bit;
        bool repeats;
    };
    // An analog of -1 means that the case presses no analog button.
    const Case cases[] = {
        {PadDigital::kUp, -1, PadBit::kUp, true},
        {PadDigital::kDown, -1, PadBit::kDown, true},
        {PadDigital::kLeft, -1, PadBit::kLeft, true},
        {PadDigital::kRight, -1, PadBit::kRight, true},
        {0, 0, PadBit::kButton0, true},
        {0, 1, PadBit::kButton1, true},
        {0, 2, PadBit::kButton2, false},
        {0, 6, PadBit::kButton6, false},
        {PadDigital::kStart, -1, PadBit::kStart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        // One idle frame between cases releases the previous input, so the press below is new at
        // frame 0.
        source.reports[0] = PadReport{};
        pads.Update();
        source.reports[0].digital = c.digital;
        if (c.analog >= 0) source.reports[0].analog[c.analog] = 255;
        std::vector<int> marks;
        for (int frame = 0; frame < 40; ++frame) {
            pads.Update();
            if (pads.Pressed(0) & PadBit::Repeat(c.bit)) marks.push_back(frame);
        }
        // A mark comes with the press, the next 20 frames in, then one every 6 frames: 26, 32, 38.
        // The one after that would be 44, past the 40 frames run here.
        const std::vector<int> expected =
            c.repeats ? std::vector<int>{0, 20, 26, 32, 38} : std::vector<int>{};
        EXPECT_EQ(marks, expected);
    }
}

TEST_F(PadStateFake, DisconnectedPadIsNeutralWithEmptyHistories) {
    source.reports[0].digital = PadDigital::kUp;
    // Two frames with up held put something into the histories, so the zeros below prove that they
    // were cleared.
    pads.Update();
    pads.Update();
    source.enabled[0] = false;
    pads.Update();
    const PadRecord& pad = pads.Pad(0);
    EXPECT_EQ(pad.connected, 0);
    EXPECT_EQ(pad.direction, 5);
    EXPECT_EQ(pad.newPresses, 0);
    // A disconnected pad holds 0, not the kNone of a connected pad at rest, and a single Update
    // clears the whole history.
    for (int k = 0; k < kPadHistory; ++k) {
        EXPECT_EQ(pad.held[k], 0u);
        EXPECT_EQ(pad.pressed[k], 0u);
    }
    EXPECT_EQ(pads.Pad(1).direction, 5);
    EXPECT_EQ(pads.Held(1), 0u);
}

TEST_F(PadStateFake, EscapeComesFromTheSystemSlotButtons) {
    // Held follows the slot's bits and pressed follows its edges. PadState does not work out the
    // press itself, so clearing only the edge below ends pressed while held goes on.
    source.bits[5] = 128;
    source.edges[5] = 128;
    pads.Update();
    EXPECT_TRUE(pads.EscapeHeld());
    EXPECT_TRUE(pads.EscapePressed());
    source.edges[5] = 0;
    pads.Update();
    EXPECT_TRUE(pads.EscapeHeld());
    EXPECT_FALSE(pads.EscapePressed());
    // The bits still say 128 here; the disabled slot alone must end the hold.
    source.enabled[5] = false;
    pads.Update();
    EXPECT_FALSE(pads.EscapeHeld());
}

TEST_F(PadStateFake, MenuEscapeSwitchIsPassedToTheSlots) {
    // The switch is on by default, before SetMenuEscape is ever called.
    pads.Update();
    EXPECT_TRUE(source.lastMenuEscape);
    pads.SetMenuEscape(false);
    pads.Update();
    EXPECT_FALSE(source.lastMenuEscape);
}

// The pads over the device layer and scripted keys.
class PadStateKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // The devices come up before the pads, since PadState's Init reads which slots are
        // connected.
        ASSERT_TRUE(devices.Init(&backend));
        pads.Init();
    }
    // Runs one frame with exactly these keys down and returns pad 0's held bits. An empty list
    // releases the keys of the call before.
    uint32_t HeldWith(const std::vector<uint8_t>& keys) {
        backend.HoldKeys(keys);
        pads.Update();
        return pads.Held(0);
    }
    ScriptedInput backend;
    InputDevices devices;
    PadState pads{devices};
};

TEST_F(PadStateKeys, DefaultKeysGiveTheirBits) {
    struct Case {
        std::vector<uint8_t> keys;
        int gameMapping;
        uint32_t mapping0;
        uint32_t held;
    };
    // Of two opposite keys, left wins over right and up over down. Escape gives 64, the same bit
    // as the A key. The last two cases set mapping entry 0 to 128, which S gives only while the
    // game mapping is on.
    const Case cases[] = {
        {{}, 0, 32, PadBit::kNone},
        {{Key::kLeft, Key::kRight}, 0, 32, PadBit::kLeft},
        {{Key::kUp, Key::kDown}, 0, 32, PadBit::kUp},
        {{Key::kUp, Key::kRight}, 0, 32, PadBit::kUp | PadBit::kRight},
        {{Key::kS}, 0, 32, 32},
        {{Key::kA}, 0, 32, 64},
        {{Key::kD}, 0, 32, 128},
        {{Key::kC}, 0, 32, 256},
        {{Key::kW}, 0, 32, 2048},
        {{Key::kE}, 0, 32, 4096},
        {{Key::kReturn}, 0, 32, 8192},
        {{Key::kEscape}, 0, 32, 64},
        {{Key::kSpace}, 0, 32, PadBit::kNone},
        {{Key::kS}, 1, 128, 128},
        {{Key::kS}, 0, 128, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys) + " mapping " + std::to_string(c.gameMapping));
        pads.UseGameMapping(c.gameMapping);
        pads.Pad(0).mapping[0] = c.mapping0;
        EXPECT_EQ(HeldWith(c.keys), c.held);
        HeldWith({});
    }
}

TEST_F(PadStateKeys, EscapeDoesNothingForThePadsWithoutMenuEscape) {
    pads.SetMenuEscape(false);
    EXPECT_EQ(HeldWith({Key::kEscape}), PadBit::kNone);
    // The key no longer reaches the pad as a button, but the system slot still reports it.
    EXPECT_TRUE(pads.EscapeHeld());
    EXPECT_TRUE(pads.EscapePressed());
}

TEST_F(PadStateKeys, RightHeldThirtyFramesRepeatsAtZeroTwentyAndTwentySix) {
    std::vector<int> marks;
    for (int frame = 0; frame < 30; ++frame) {
        if (HeldWith({Key::kRight}) != PadBit::kRight) {
            FAIL() << frame;
        }
        // Shifting by 16 brings the repeat marks down onto their plain bits, so a mark for
        // anything but right fails.
        for (int k = 0; k < 32; ++k) {
            if ((pads.Pressed(0) >> 16) & (1u << k) && (1u << k) != PadBit::kRight) {
                FAIL() << k;
            }
        }
        if (pads.Pressed(0) & PadBit::Repeat(PadBit::kRight)) marks.push_back(frame);
    }
    EXPECT_EQ(marks, (std::vector<int>{0, 20, 26}));
    EXPECT_EQ(pads.Pad(0).direction, 6);
}

TEST_F(PadStateKeys, PadsOfDisabledSlotsStayDisconnected) {
    HeldWith({Key::kS});
    for (int pad = 1; pad < 4; ++pad) {
        EXPECT_EQ(pads.Pad(pad).connected, 0);
        EXPECT_EQ(pads.Pad(pad).direction, 5);
        EXPECT_EQ(pads.Held(pad), 0u);
    }
    // Enabling the slot takes effect at the next Update, with no new Init. The S key then gives
    // pad 2 the same bit as pad 0.
    devices.Slot(2).enabled = true;
    HeldWith({Key::kS});
    EXPECT_EQ(pads.Held(2), 32u);
}

}  // namespace
}  // namespace bex
