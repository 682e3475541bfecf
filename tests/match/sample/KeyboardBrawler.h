#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "match/flow/KeyboardHands.h"
#include "shell/input/KeyNames.h"

namespace bex::test {

// A new player's hands on the keyboard against the computer. He walks up to it and strikes, D
// with each arrow in turn and then with none; once the computer lies in the ring below half its
// Body he pins it (A), and while he is on the floor, pinned or pinning he hammers D and S in turn,
// a press every fourth frame (two fingers, fourteen presses a second). The pins decide the match:
// the computer pins him only once he is worn down, and he then needs every press to kick out.
struct KeyboardBrawler {
    std::vector<uint8_t> Keys(const WrestlerSlot& me, const WrestlerSlot& him, bool inRing) {
        ++frame;
        const int beat = frame % kBeat;
        if (beat == 0) ++strikes;
        const int32_t action = me.status->action;
        if (Lying(me) ||
            std::find(std::begin(kHammered), std::end(kHammered), action) != std::end(kHammered)) {
            const int hammer = frame % (2 * hammerEvery);
            if (hammer == 0) return {Key::kD};
            if (hammer == hammerEvery) return {Key::kS};
            return {};
        }
        const float distance = FloorDistance(me, him);
        const bool tap = beat < kTapFrames;
        if (Lying(him)) {
            if (distance > kNear) return ArrowsToward(me.bodyPoint, him.bodyPoint);
            if (!tap) return {};
            return {inRing && him.status->Body < kPinBelow ? Key::kA : Key::kD};
        }
        if (distance > kReach) return ArrowsToward(me.bodyPoint, him.bodyPoint);
        if (beat >= kStrikeFrames) return {};
        static const std::vector<uint8_t> kArrows[] = {
            {Key::kUp}, {Key::kDown}, {Key::kLeft}, {Key::kRight}, {}};
        std::vector<uint8_t> keys = kArrows[(strikes + kArrowsSize - 1) % kArrowsSize];
        keys.push_back(Key::kD);
        return keys;
    }

    // Getting up, being pinned, pinning, and the struggles of a hold and a stagger.
    static constexpr int32_t kHammered[] = {9, 11, 12, 27, 42, 43};
    static constexpr int kBeat = 14;
    static constexpr int kStrikeFrames = 5;
    static constexpr int kTapFrames = 3;
    static constexpr int kHammerEvery = 4;
    static constexpr int kArrowsSize = 5;
    static constexpr float kNear = 5.0f;
    static constexpr float kReach = 7.0f;
    static constexpr float kPinBelow = 5000.0f;
    // Frames from one press of a hammered key to the next.
    int hammerEvery = kHammerEvery;
    int frame = 0;
    int strikes = 0;
};

}  // namespace bex::test
