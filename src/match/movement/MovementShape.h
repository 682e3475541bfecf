#pragma once
#include "common/Vector.h"

namespace bex {

struct WrestlerSlot;

// Move type 4.
bool IsLying(const WrestlerSlot& s);
// 2.5 x the model scale, doubled while lying.
float WrestlerRadius(const WrestlerSlot& s);
// The way the wrestler faces in the ground plane, as (x, z).
Vec2 Forward(const WrestlerSlot& s);
// Overlaps deeper than 0.5 count half beyond it.
float SoftenOverlap(float overlap);
// v made unit length; a v of no length (two bodies at one point) gives the fallback instead.
Vec2 DirectionOr(Vec2 v, Vec2 fallback);
// False, with one debug line, when the move delta is not finite; the delta is then dropped
// for the tick.
bool KeepFiniteDelta(WrestlerSlot& s, int slot);

}  // namespace bex
