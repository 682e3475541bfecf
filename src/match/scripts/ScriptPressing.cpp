/*
 * Turns keypad codes and headings into direction bits and writes them into a pad record, so that a
 * script moves its wrestler through pad input. SteerToward runs the whole chain: body point and
 * goal give a heading, the heading gives bits, and PressInto stores them. CountToLimit stands
 * apart and times a script cell through the marker and repeat counter kept in the script.
 */
#include "match/scripts/ScriptPressing.h"

#include <array>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr uint32_t kDirectionBits = 0x1F;
constexpr uint32_t kNoDirection = 0x01;
constexpr uint8_t kNoMarker = 255;

// By sixteenths of a turn, starting toward +z.
constexpr std::array<uint32_t, 9> kHeadingBits = {0x02, 0x0A, 0x08, 0x0C, 0x04,
                                                  0x14, 0x10, 0x12, 0x02};

}  // namespace

uint32_t KeypadBits(int code) {
    switch (code) {
        case 8:
            return 0x02;
        case 2:
            return 0x04;
        case 4:
            return 0x08;
        case 6:
            return 0x10;
        case 7:
            return 0x0A;
        case 9:
            return 0x12;
        case 1:
            return 0x0C;
        case 3:
            return 0x14;
        default:
            return kNoDirection;
    }
}

uint32_t HeadingBits(float angle) {
    constexpr float kEighth = kPi / 8.0f;
    for (size_t i = 0; i + 1 < kHeadingBits.size(); ++i) {
        // Bounds lie at odd multiples of pi/8, so each direction is centred on its heading: 0.5 is
        // past pi/8 (0.39) but below 3 pi/8 (1.18) and gives 0x0A. From 15 pi/8 up the last entry
        // closes the circle with 0x02.
        if (angle < kEighth * static_cast<float>(2 * i + 1)) return kHeadingBits[i];
    }
    return kHeadingBits.back();
}

float FullTurn(float angle) {
    return WrapPeriod(angle, kTwoPi);
}

uint32_t HeadingBitsToward(const WrestlerSlot& wrestler, float x, float z) {
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {wrestler.bodyPoint.x, wrestler.bodyPoint.z, 0.0f};
    toolbox.b = {x, z, 0.0f};
    // Without the wrap, a negative angle would pass the first bound in HeadingBits and come out as
    // 0x02.
    return HeadingBits(FullTurn(-toolbox.Heading()));
}

void PressInto(PadRecord& record, uint32_t bits, int frame) {
    if (frame < 0 || frame >= kPadHistory) return;
    const size_t k = static_cast<size_t>(frame);
    // Other buttons survive: 0x4A pressed with 0x04 becomes 0x44.
    record.held[k] = (record.held[k] & ~kDirectionBits) | bits;
    record.pressed[k] = (record.pressed[k] & ~kDirectionBits) | bits;
}

void AddBits(PadRecord& record, uint32_t bits) {
    record.held[0] |= bits;
    record.pressed[0] |= bits;
}

bool CountToLimit(AiScript& script, int32_t limit, int32_t start) {
    if (script.markerX != script.cursorX || script.markerY != script.cursorY) {
        script.markerX = script.cursorX;
        script.markerY = script.cursorY;
        script.repeatCounter = start;
    }
    ++script.repeatCounter;
    if (limit >= script.repeatCounter) return false;
    // With limit 3 and start 0, the fourth call gets here. Clearing the marker makes a later visit
    // to the same cell count afresh.
    script.markerX = script.markerY = kNoMarker;
    return true;
}

void SteerToward(AiScriptRunner& runner, float x, float z, bool run) {
    const WrestlerSlot* s = Match().wrestlers.Live(runner.slot);
    if (!s || !runner.record) return;
    const uint32_t bits = HeadingBitsToward(*s, x, z);
    PressInto(*runner.record, bits, 0);
    if (run) PressInto(*runner.record, bits, 3);
}

}  // namespace bex
