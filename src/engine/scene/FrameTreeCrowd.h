#pragma once
#include <cstdint>

namespace bex {

// The animation cycle of one crowd member: frames 0 to 7 stepped at a varying rate, bouncing
// between two positions with the chances the caller gives.
struct CrowdCycle {
    // Step range P, bounce range R and bounce minimum M of a preset.
    struct Preset {
        int16_t step, bounceRange, bounceMinimum;
    };
    static const Preset kPresets[16];

    int16_t direction = 1;
    int16_t rate = 40;
    int16_t stepSign = 1;
    int16_t frame = 0;
    int16_t position = 0;
    int16_t target = 0;
    uint16_t accumulator = 0;
    int16_t preset = 0;
    uint8_t group = 0;
    uint8_t cleared = 0;
    uint8_t phase = 0;

    // Both draw from the game's random generator. A reset member takes the preset the crowd's
    // counter holds and moves the counter on; the counter belongs to the game, so that every
    // game's crowd starts alike.
    void Reset(int16_t& presetCounter);
    void Step(int chanceA, int chanceB);

    // The same with another source of values 0 to 32767 (rand: a callable returning int).
    template <class Random>
    void Reset(int16_t& presetCounter, Random&& rand);
    template <class Random>
    void Step(int chanceA, int chanceB, Random&& rand);
};

template <class Random>
void CrowdCycle::Reset(int16_t& presetCounter, Random&& rand) {
    direction = 1;
    rate = 40;
    stepSign = 1;
    frame = 0;
    position = 0;
    target = 0;
    accumulator = 0;
    preset = presetCounter;
    presetCounter = static_cast<int16_t>((presetCounter + rand() % 3 + 1) % 16);
    group = static_cast<uint8_t>(rand() % 6);
    cleared = 0;
    phase = static_cast<uint8_t>(rand() % 64);
}

template <class Random>
void CrowdCycle::Step(int chanceA, int chanceB, Random&& rand) {
    accumulator = static_cast<uint16_t>(accumulator + rate);
    if (accumulator < 40) return;
    frame = static_cast<int16_t>(frame + direction);
    accumulator = 0;
    if (frame >= 1 && frame <= 6) {
        if (rate < 20) rate = 40;
        return;
    }
    const Preset& p = kPresets[preset & 15];
    if (position == target) {
        // At the top of a bounce only the pause before the way back is drawn.
        direction = static_cast<int16_t>(-direction);
        if (frame == 7) {
            rate = static_cast<int16_t>(rand() % p.bounceRange + p.bounceMinimum);
            return;
        }
    } else {
        direction = 1;
        frame = 0;
        position = static_cast<int16_t>(position + stepSign);
    }
    // A chance of one in 0 or less never comes (and would divide by zero).
    if (target == 0) {
        if (chanceA > 0 && rand() % chanceA == 0) {
            frame = 0;
            accumulator = 0;
            target = 2;
            position = 1;
            stepSign = 1;
            direction = 1;
            rate = 40;
            return;
        }
    } else if (target == 2) {
        if (chanceB > 0 && rand() % chanceB == 0) {
            target = 0;
            accumulator = 0;
            position = 1;
            stepSign = -1;
            frame = 7;
            direction = -1;
            rate = 40;
            return;
        }
    }
    rate = static_cast<int16_t>(rand() % p.step + 1);
}

}  // namespace bex
