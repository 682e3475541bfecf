/*
 * Bounces a phase for each animated lamp group and turns the ends it reaches into on and off
 * switches for lamps. AnimateGroups covers groups 0 and 1 under switch 1, then the mat lamps and
 * the rig's lights under switch 4, which share the state in groups[5]. The lamps' own fade levels,
 * not the phase, feed the rig light intensities, so the rig follows the lamps. SetGroupMode and
 * SetGroupSpeed write the state that the next AnimateGroups call reads, while EnableGroup and
 * SetGroupColour act on the lamps directly.
 */
#include <span>

#include "arena/hall/Hall.h"
#include "engine/scene/LightSet.h"

namespace bex {

namespace {

constexpr size_t kMatFirst = 7;
constexpr size_t kMatSecondRow = 11;
constexpr size_t kMatEnd = 15;

enum class PhaseEnd { kNone, kLow, kHigh };

// The phase bounces between 0 and 1; the end it reached this frame, if any.
PhaseEnd Bounce(Hall::LightGroup& group) {
    // With phase 0.95 and speed 0.1 the sum 1.05 is cut to 1, the speed becomes -0.1 and kHigh is
    // returned; the next call gives 0.9 and kNone. A phase set to 0 while the speed is still
    // negative reports kLow once more before it climbs.
    group.phase += group.speed;
    if (group.phase <= 0.0f) {
        group.phase = 0.0f;
        group.speed = -group.speed;
        return PhaseEnd::kLow;
    }
    if (group.phase >= 1.0f) {
        group.phase = 1.0f;
        group.speed = -group.speed;
        return PhaseEnd::kHigh;
    }
    return PhaseEnd::kNone;
}

// The lamps of a group for switching (group 5 and 6 both mean all mat lamps) or for colours
// (group 5 the first row of mat lamps, group 6 the second).
std::span<HallLightModel> GroupLamps(std::array<HallLightModel, Hall::kLamps>& lamps, int group,
                                     bool forColour) {
    switch (group) {
        case 0:
            return {lamps.data(), 2};
        case 1:
            return {lamps.data() + 2, 2};
        case 2:
        case 3:
        case 4:
            // Groups 2, 3 and 4 own one lamp each: 4, 5 and 6.
            return {lamps.data() + group + 2, 1};
        case 5:
            // For colours this is lamps 7 to 10, for switching it is lamps 7 to 14.
            return {lamps.data() + kMatFirst, (forColour ? kMatSecondRow : kMatEnd) - kMatFirst};
        case 6:
            return forColour
                       ? std::span<HallLightModel>{lamps.data() + kMatSecondRow,
                                                   kMatEnd - kMatSecondRow}
                       : std::span<HallLightModel>{lamps.data() + kMatFirst, kMatEnd - kMatFirst};
        default:
            // An unknown group gives an empty span, so the loops in EnableGroup and SetGroupColour
            // do nothing.
            return {};
    }
}

void SetLampsOn(std::span<HallLightModel> lamps, bool on) {
    for (HallLightModel& lamp : lamps)
        lamp.SetOn(on ? 1 : 0);
}

template <class Level>
void SetRigIntensities(LightRig& rig, Level level) {
    for (size_t i = 0; i < rig.lights.size(); ++i) {
        // Null entries are skipped but still count, so the index handed to level keeps its parity.
        if (rig.lights[i]) rig.lights[i]->intensity = level(i);
    }
}

}  // namespace

void Hall::AnimateGroups() {
    if (switches[1]) {
        for (int group = 0; group < 2; ++group) {
            LightGroup& state = groups[static_cast<size_t>(group)];
            HallLightModel& a = lamps[static_cast<size_t>(2 * group)];
            HallLightModel& b = lamps[static_cast<size_t>(2 * group + 1)];
            // The phase rests in this mode, so a later change to modes 1 to 3 goes on from where
            // it stopped.
            if (state.mode == 0) {
                if (!a.on) a.SetOn(1);
                if (!b.on) b.SetOn(1);
            } else if (state.mode >= 1 && state.mode <= 3) {
                // Lamps are switched only at the two ends; in between they keep their state while
                // HallLightModel::Fade moves their level.
                const PhaseEnd end = Bounce(state);
                if (end == PhaseEnd::kLow) {
                    // In mode 2 the lamps alternate: a is lit at the low end and b at the high
                    // end. In modes 1 and 3 both go off at the low end and on at the high end.
                    a.SetOn(state.mode == 2 ? 1 : 0);
                    b.SetOn(0);
                } else if (end == PhaseEnd::kHigh) {
                    a.SetOn(state.mode == 2 ? 0 : 1);
                    b.SetOn(1);
                    if (state.mode == 3) {
                        HallColour colour;
                        PickRandomColourPreset(colour);
                        SetGroupColour(group, colour);
                    }
                }
            } else if (state.mode == 4) {
                a.SetOn(0);
                b.SetOn(0);
            }
        }
    }

    if (!switches[4]) return;
    const std::span<HallLightModel> mat{lamps.data() + kMatFirst, kMatEnd - kMatFirst};
    const std::span<HallLightModel> firstRow{lamps.data() + kMatFirst, kMatSecondRow - kMatFirst};
    const std::span<HallLightModel> secondRow{lamps.data() + kMatSecondRow,
                                              kMatEnd - kMatSecondRow};
    // The rows are switched as a whole here, so lamp 7 can speak for the first row and lamp 14 for
    // the second. Both levels are read before this call switches anything.
    const float firstFade = lamps[kMatFirst].fadeLevel;
    const float lastFade = lamps[kMatEnd - 1].fadeLevel;
    // Even rig lights follow the first row and odd ones the second, the same split as colourA and
    // colourB.
    auto byRow = [&](size_t i) { return (i & 1) ? lastFade : firstFade; };

    // While the scene fades, the mat group's phase and lamp switches stand still and only the rig
    // is dimmed: a scene level of 0.5 and a row at 0.8 give 0.4.
    if (sceneLightLevel != 1.0f) {
        SetRigIntensities(rig, [&](size_t i) { return sceneLightLevel * byRow(i); });
        return;
    }
    LightGroup& state = groups[5];
    switch (state.mode) {
        case 0:
            SetRigIntensities(rig, [](size_t) { return 1.0f; });
            SetLampsOn(mat, true);
            break;
        case 1: {
            const PhaseEnd end = Bounce(state);
            if (end != PhaseEnd::kNone) SetLampsOn(mat, end == PhaseEnd::kHigh);
            SetRigIntensities(rig, [&](size_t) { return firstFade; });
            break;
        }
        case 2: {
            const PhaseEnd end = Bounce(state);
            if (end != PhaseEnd::kNone) {
                // The rows get opposite states: at the high end the first is lit and the second
                // dark, at the low end the reverse.
                SetLampsOn(firstRow, end == PhaseEnd::kHigh);
                SetLampsOn(secondRow, end == PhaseEnd::kLow);
            }
            SetRigIntensities(rig, byRow);
            break;
        }
        case 3: {
            const PhaseEnd end = Bounce(state);
            if (end == PhaseEnd::kLow) SetLampsOn(mat, false);
            if (end == PhaseEnd::kHigh) {
                for (size_t k = 0; k < 2; ++k) {
                    HallColour colour;
                    const int preset = PickRandomColourPreset(colour);
                    if (k < rig.lights.size() && rig.lights[k])
                        rig.lights[k]->spriteTexture = static_cast<uint16_t>(preset);
                    // Group 5 colours the first row and group 6 the second, so k = 0 and k = 1
                    // give each row its own random preset.
                    SetGroupColour(5 + static_cast<int>(k), colour);
                    (k == 0 ? rig.colourA : rig.colourB) = colour;
                }
                // Lights 2, 4 and so on copy the sprite of light 0, lights 3, 5 and so on that of
                // light 1. Starting at 2 ensures that both sources are within the list whenever
                // the body runs.
                for (size_t i = 2; i < rig.lights.size(); ++i) {
                    const LightNode* source = rig.lights[i & 1];
                    if (rig.lights[i] && source)
                        rig.lights[i]->spriteTexture = source->spriteTexture;
                }
                SetLampsOn(mat, true);
            }
            SetRigIntensities(rig, [&](size_t) { return firstFade; });
            break;
        }
        case 4:
            SetLampsOn(mat, false);
            SetRigIntensities(rig, [](size_t) { return 0.0f; });
            break;
        // Mode 5 is accepted by SetGroupMode but lands here, leaving lamps and rig lights as they
        // are.
        default:
            break;
    }
}

void Hall::EnableGroup(int group, bool on) {
    SetLampsOn(GroupLamps(lamps, group, false), on);
}

void Hall::SetGroupColour(int group, const HallColour& newColour) {
    for (HallLightModel& lamp : GroupLamps(lamps, group, true))
        lamp.SetColour(newColour);
}

void Hall::SetGroupMode(int group, int mode) {
    // Both mat rows run on one phase, so group 6 has no state of its own.
    if (group == 6) group = 5;
    if (group < 0 || group >= kGroups || mode < 0 || mode > 5) return;
    groups[static_cast<size_t>(group)].mode = mode;
}

void Hall::SetGroupSpeed(int group, int step) {
    if (group == 6) group = 5;
    if (group < 0 || group >= kGroups || step < 0 ||
        step >= static_cast<int>(kLightSpeedSteps.size()))
        return;
    LightGroup& state = groups[static_cast<size_t>(group)];
    const float speed = kLightSpeedSteps[static_cast<size_t>(step)] * 1.5f;
    // The sign is the direction of the bounce; keeping it lets a speed change in mid-travel go on
    // the same way.
    state.speed = state.speed < 0.0f ? -speed : speed;
    state.speedStep = step;
}

}  // namespace bex
