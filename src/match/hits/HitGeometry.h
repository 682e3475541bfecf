#pragma once
#include <cstdint>

namespace bex {

struct DescB;
struct Vec3;
struct WrestlerSlot;
struct WrestlerStatus;

// The ground-plane terms the hit responses and their tests share. A wrestler's ground point is
// its body point's x and z; its heading is its facing plus its pose's root yaw.

float BodyHeading(const WrestlerSlot& w);
// Heading (the toolbox's) from one ground point to another.
float GroundHeading(const WrestlerSlot& from, const WrestlerSlot& to);
// Where a world point lies seen from the wrestler: 0 straight ahead, pi behind, in 0..2 pi.
float RelativeAngle(const WrestlerSlot& w, const Vec3& point);
// The point lies within 45 degrees of the wrestler's heading.
bool WithinFront45(const WrestlerSlot& w, const Vec3& point);
// Front half: below pi / 2 or above 3 pi / 2.
bool InFrontHalf(float angle);
// The 0..2 pi angle of a sum or difference of angles.
float Wrapped(float angle);

// The action is one half of a pair that its own move flags have not released.
bool InHeldPair(const WrestlerStatus& s, int32_t first, int32_t second);
// The wrestler plays action a from its start: with record r when one is given.
void SetAction(WrestlerStatus& s, int32_t action, const DescB* record = nullptr);

}  // namespace bex
