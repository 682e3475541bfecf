/*
 * Builds four logical pads from input slots 0 to 3, with held bits, press edges, auto-repeat and a
 * history of 15 updates. Update polls the source and moves the history on by one entry.
 * UpdateNested polls too but changes only the current held state, saving new edges for the next
 * Update so that none is lost or reported twice. Escape is followed separately through the system
 * slot in the same way.
 */
#include "shell/input/PadState.h"

#include <algorithm>

namespace bex {

namespace {
constexpr int kSystemSlot = 5;
// The direction and z bits add up to at most 126, so a slot value of 128 or more means that some
// button is set.
constexpr uint32_t kFirstSlotButton = 128;
constexpr uint8_t kFirstRepeat = 20;
constexpr uint8_t kNextRepeat = 6;
constexpr uint8_t kStartBackFrames = 180;

// Mapping entry k is the bit of analog button kAnalogOfMapping[k]; the default is 32 << k.
constexpr int kAnalogOfMapping[8] = {0, 1, 2, 3, 5, 4, 6, 7};

// kNone counts as a bit here, so letting go of everything is an edge of its own.
constexpr uint32_t kEdgeBits[] = {
    PadBit::kStart,   PadBit::kBack,    PadBit::kNone,    PadBit::kUp,      PadBit::kDown,
    PadBit::kLeft,    PadBit::kRight,   PadBit::kButton0, PadBit::kButton1, PadBit::kButton2,
    PadBit::kButton3, PadBit::kButton4, PadBit::kButton5, PadBit::kButton6, PadBit::kButton7};

// Keypad digits: up and left give 8 - 1 = 7, down and right give 5 - 3 + 1 = 3, and up with down
// cancels to 5.
uint8_t Direction(uint32_t held) {
    uint8_t direction = 5;
    if (held & PadBit::kUp) direction = 8;
    if (held & PadBit::kDown) direction -= 3;
    if (held & PadBit::kLeft) direction -= 1;
    if (held & PadBit::kRight) direction += 1;
    return direction;
}

uint32_t Edges(uint32_t held, uint32_t before) {
    uint32_t edges = 0;
    for (uint32_t bit : kEdgeBits) {
        if ((held & bit) && !(before & bit)) edges |= bit;
    }
    return edges;
}

// The counter is an index into PadRecord::repeat, giving each repeating bit its own countdown.
struct RepeatBit {
    uint32_t bit;
    int counter;
};
constexpr RepeatBit kRepeatBits[] = {{PadBit::kUp, 8},      {PadBit::kDown, 9},
                                     {PadBit::kLeft, 10},   {PadBit::kRight, 11},
                                     {PadBit::kButton0, 0}, {PadBit::kButton1, 1}};
}  // namespace

// The connected flags come from the source as it stands, without a poll, so its slots should be
// set up first.
bool PadState::Init() {
    for (int i = 0; i < kPads; ++i) {
        pads_[i] = PadRecord{};
        for (int k = 0; k < 8; ++k)
            pads_[i].mapping[k] = PadBit::kButton0 << k;
        pads_[i].connected = source_.SlotEnabled(i) ? 1 : 0;
    }
    DropNestedEdges();
    return true;
}

void PadState::DropNestedEdges() {
    pendingEdges_.fill(0);
    pendingEscape_ = 0;
}

// Both layers must switch together: the source selects the setup for a slot, and HeldBits selects
// the button mapping.
void PadState::UseGameMapping(int mapping) {
    gameMapping_ = mapping != 0;
    source_.SetGameMapping(mapping);
}

void PadState::Vibrate(int, int) {}

void PadState::Update() {
    source_.Poll();
    escapeHeld_ = 0;
    escapePressed_ = pendingEscape_;
    pendingEscape_ = 0;
    if (source_.SlotEnabled(kSystemSlot)) {
        escapeHeld_ = source_.SlotBits(kSystemSlot) >= kFirstSlotButton;
        if (source_.SlotEdges(kSystemSlot) >= kFirstSlotButton) escapePressed_ = 1;
    }
    for (int i = 0; i < kPads; ++i)
        UpdatePad(pads_[i], i);
}

void PadState::UpdateNested() {
    source_.Poll();
    escapeHeld_ = 0;
    if (source_.SlotEnabled(kSystemSlot)) {
        escapeHeld_ = source_.SlotBits(kSystemSlot) >= kFirstSlotButton;
        if (source_.SlotEdges(kSystemSlot) >= kFirstSlotButton) pendingEscape_ = 1;
    }
    for (int i = 0; i < kPads; ++i)
        UpdatePadNested(pads_[i], i);
}

// The button mapping is kept, so it still applies when the pad returns.
void PadState::Disconnect(PadRecord& pad) {
    pad.held.fill(0);
    pad.pressed.fill(0);
    pad.direction = 5;
    pad.newPresses = 0;
    pad.leftThumb = pad.rightThumb = pad.stickActive = 0;
    pad.stickX = pad.stickY = pad.stickAngle = pad.stickMagnitude = 0;
    pad.stick2X = pad.stick2Y = pad.spare = 0;
}

uint32_t PadState::HeldBits(const PadRecord& pad, const PadReport& report) const {
    // The report carries no stick values, so the digital bits decide the direction even
    // when the analog switch is on.
    uint32_t held = 0;
    if (report.digital & PadDigital::kUp) held |= PadBit::kUp;
    if (report.digital & PadDigital::kDown) held |= PadBit::kDown;
    if (report.digital & PadDigital::kLeft) held |= PadBit::kLeft;
    if (report.digital & PadDigital::kRight) held |= PadBit::kRight;
    if (report.digital & PadDigital::kStart) held |= PadBit::kStart;
    if (report.digital & PadDigital::kBack) held |= PadBit::kBack;
    for (int k = 0; k < 8; ++k) {
        if (report.analog[kAnalogOfMapping[k]] > 128) {
            // A mapping entry of 0 makes the button give nothing, and two buttons may share one
            // bit.
            held |= gameMapping_ ? pad.mapping[k] : PadBit::kButton0 << k;
        }
    }
    return held ? held : PadBit::kNone;
}

void PadState::UpdatePad(PadRecord& pad, int slot) {
    pad.connected = source_.SlotEnabled(slot) ? 1 : 0;
    if (!pad.connected) {
        Disconnect(pad);
        pendingEdges_[slot] = 0;
        return;
    }
    // Copying from the back moves each entry one place older without overwriting it first; the
    // oldest drops out.
    std::copy_backward(pad.held.begin(), pad.held.end() - 1, pad.held.end());
    std::copy_backward(pad.pressed.begin(), pad.pressed.end() - 1, pad.pressed.end());
    PadReport report;
    source_.ReadSlot(slot, report, menuEscape_ != 0);

    const uint32_t held = HeldBits(pad, report);
    const uint32_t before = pad.held[1];
    pad.held[0] = held;
    pad.newPresses = 0;
    pad.direction = Direction(held);

    // An edge seen by a nested poll is already in held[1] and would not show up again here, so it
    // is added from the pending bits.
    uint32_t pressed = Edges(held, before) | pendingEdges_[slot];
    pendingEdges_[slot] = 0;
    for (uint32_t bit : kEdgeBits) {
        if ((pressed & bit) && bit != PadBit::kStart && bit != PadBit::kBack) ++pad.newPresses;
    }
    // A press marks a repeat at once and sets the counter to 20. While held, the next repeat comes
    // 20 updates later and then every 6: updates 0, 20, 26, 32.
    for (const RepeatBit& r : kRepeatBits) {
        uint8_t& counter = pad.repeat[r.counter];
        if (pressed & r.bit) {
            pressed |= PadBit::Repeat(r.bit);
            counter = kFirstRepeat;
        } else if (held & r.bit) {
            if (counter > 0) --counter;
            if (counter == 0) {
                pressed |= PadBit::Repeat(r.bit);
                counter = kNextRepeat;
            }
        }
    }
    pad.pressed[0] = pressed;

    if ((held & PadBit::kStart) && (held & PadBit::kBack)) {
        // Stopping at 255 keeps the byte from wrapping to 0, which would drop the mark during a
        // long hold.
        if (pad.startBackHold < 255) ++pad.startBackHold;
        if (pad.startBackHold >= kStartBackFrames) pad.held[0] |= PadBit::kStartBackHeld;
    } else {
        pad.startBackHold = 0;
    }
}

void PadState::UpdatePadNested(PadRecord& pad, int slot) {
    // A pad that went away is dealt with by the next Update.
    if (!pad.connected || !source_.SlotEnabled(slot)) return;
    PadReport report;
    source_.ReadSlot(slot, report, menuEscape_ != 0);
    uint32_t held = HeldBits(pad, report);
    // Compared with the latest held bits, so two nested polls during one press add its edge once.
    // The OR keeps a tap that ends before the next Update.
    pendingEdges_[slot] |= Edges(held, pad.held[0]);
    if ((held & PadBit::kStart) && (held & PadBit::kBack)) {
        // HeldBits does not produce this mark and only Update advances the hold count, so the mark
        // is carried over while both buttons stay down.
        held |= pad.held[0] & PadBit::kStartBackHeld;
    }
    pad.held[0] = held;
    pad.direction = Direction(held);
}

}  // namespace bex
