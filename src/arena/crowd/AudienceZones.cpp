/*
 * Moves the coloured light zones over the crowd and answers which colour falls on a spectator.
 * MoveZones runs one of three motions for the current mode, each with or without random colour
 * changes, at a speed taken from a table of steps. The motions write the zone's centre and level,
 * and ColourAt later tests positions against the zones. The setters only store values or colours;
 * movement happens in MoveZones.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "arena/crowd/Audience.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr int kPathEnd = 6;

// Outer path (zones 0 and 1) and inner path (zones 2 and 3).
constexpr Vec3 kPaths[2][kPathEnd + 1] = {
    {{-240, 0, 240},
     {-240, 0, -100},
     {-110, 0, -300},
     {0, 0, -300},
     {110, 0, -300},
     {240, 0, -100},
     {240, 0, 240}},
    {{-100, 0, 120},
     {-100, 0, -130},
     {-50, 0, -180},
     {0, 0, -180},
     {50, 0, -180},
     {100, 0, -130},
     {100, 0, 120}},
};

struct Circle {
    float x, radius, z;
};
// The negative radii mirror zones 1 and 3 against 0 and 2: when the sine is 1, the first pair
// stands at x 270 and -270.
constexpr Circle kCircles[Audience::kZones] = {
    {220, 50, 130}, {-220, -50, 130}, {120, 50, 0}, {-120, -50, 0}};

// The order matters: MoveZones ignores modes above the last value, and its default case takes the
// two walking modes.
enum ZoneMode : uint16_t { kWalk, kCircle, kPulse, kWalkColours, kCircleColours, kPulseColours };

void TakeRandomColour(CrowdLightZone& zone) {
    HallColour picked;
    PickRandomColourPreset(picked);
    zone.zone.SetColour(picked.r, picked.g, picked.b, picked.a);
}

// The x angle runs twice as fast as the z angle, so a zone that starts with both at zero traces a
// figure of eight. With colours on, a new one is taken each time the x angle wraps.
void MoveOnCircle(CrowdLightZone& zone, const Circle& circle, float speed, bool colours) {
    zone.angle1 += 4.0f * speed;
    if (zone.angle1 >= kTwoPi) zone.angle1 -= kTwoPi;
    zone.angle2 += 8.0f * speed;
    if (zone.angle2 >= kTwoPi) {
        zone.angle2 -= kTwoPi;
        if (colours) TakeRandomColour(zone);
    }
    zone.zone.SetCentre(circle.x + circle.radius * std::sin(zone.angle2), 0.0f,
                        circle.z + 130.0f * std::cos(zone.angle1));
    zone.level = 1.0f;
}

void PulseInPlace(CrowdLightZone& zone, bool outer, float speed, bool colours) {
    // The level climbs to 1 and falls to 0, turning round at each end. The zone is moved, and
    // recoloured if asked, only at the bottom.
    zone.level += static_cast<float>(zone.direction) * 5.0f * speed;
    if (zone.level > 1.0f) {
        zone.direction = -zone.direction;
        zone.level = 1.0f;
    } else if (zone.level < 0.0f) {
        zone.direction = -zone.direction;
        zone.level = 0.0f;
        GameRandom& random = Shell().random;
        const auto z = static_cast<float>(random.Next() % 650 - 400);
        // Here outer picks the side of the hall: x from 80 to 249 for zones 0 and 1, from -249 to
        // -80 for the others. Drawing z in its own statement first fixes the order of the random
        // numbers.
        const auto x =
            static_cast<float>(outer ? random.Next() % 170 + 80 : -(random.Next() % 170) - 80);
        zone.zone.SetCentre(x, 0.0f, z);
        if (colours) TakeRandomColour(zone);
    }
}

void WalkPath(CrowdLightZone& zone, const Vec3 (&path)[kPathEnd + 1], float speed, bool colours) {
    // Only +1 and -1 are directions; a zone never steps off its path.
    if (zone.direction != -1) zone.direction = 1;
    zone.pathIndex = std::clamp(zone.pathIndex, 0, kPathEnd);
    zone.progress += 3.0f * speed;
    if (zone.progress >= 1.0f) {
        // Any excess over 1 is dropped, so each leg starts exactly on a path point.
        zone.progress = 0.0f;
        zone.pathIndex = std::clamp(zone.pathIndex + zone.direction, 0, kPathEnd);
        // Arriving at point 6 turns the direction to -1, so the next leg heads for point 5.
        if (zone.pathIndex == 0 || zone.pathIndex == kPathEnd) {
            zone.direction = -zone.direction;
            if (colours) TakeRandomColour(zone);
        }
    }
    const Vec3& from = path[zone.pathIndex];
    // The clamp matters for a zone that begins at an end facing outwards: it stands still for one
    // leg, then turns back.
    const Vec3& to = path[std::clamp(zone.pathIndex + zone.direction, 0, kPathEnd)];
    const float t = zone.progress;
    zone.zone.SetCentre(from.x + (to.x - from.x) * t, 0.0f, from.z + (to.z - from.z) * t);
    zone.level = 1.0f;
}

}  // namespace

void Audience::SetZoneColour(int preset) {
    zoneColour = preset;
    // A record made in code may hold any index; past the table is its last entry.
    const HallColour& picked =
        kHallColourPresets[static_cast<size_t>(std::clamp<int>(preset, 0, 7))];
    for (CrowdLightZone& zone : zones)
        zone.zone.SetColour(picked.r, picked.g, picked.b, picked.a);
}

// A negative mode wraps to a large number, which MoveZones ignores, so the zones stop where they
// are.
void Audience::SetZoneMode(int mode) {
    zoneMode = static_cast<uint16_t>(mode);
}

void Audience::SetZoneSpeed(int step) {
    // A step outside the table leaves the previous speed in force.
    if (step < 0 || step >= static_cast<int>(std::size(kLightSpeedSteps))) return;
    zoneSpeed = static_cast<uint16_t>(step);
}

void Audience::MoveZones() {
    if (zoneMode > kPulseColours) return;
    const float speed = kLightSpeedSteps[std::min<size_t>(zoneSpeed, kLightSpeedSteps.size() - 1)];
    for (size_t i = 0; i < zones.size(); ++i) {
        CrowdLightZone& zone = zones[i];
        const bool outer = i < 2;
        switch (zoneMode) {
            case kCircle:
            case kCircleColours:
                MoveOnCircle(zone, kCircles[i], speed, zoneMode == kCircleColours);
                break;
            case kPulse:
            case kPulseColours:
                PulseInPlace(zone, outer, speed, zoneMode == kPulseColours);
                break;
            default:
                WalkPath(zone, kPaths[outer ? 0 : 1], speed, zoneMode == kWalkColours);
                break;
        }
    }
}

uint32_t Audience::ColourAt(float x, float z) const {
    // The zones colour the crowd only while a scene has the crowd lighting on.
    if (lighting) {
        for (const CrowdLightZone& zone : zones) {
            // Where zones overlap, the one with the lower index gives the colour.
            if (zone.zone.enabled && zone.zone.Contains(x, z)) return zone.zone.packedColour;
        }
    }
    return packedColour;
}

}  // namespace bex
