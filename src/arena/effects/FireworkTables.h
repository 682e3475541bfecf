#pragma once
#include <cstdint>
#include <span>

#include "common/Vector.h"

namespace bex {

// The fixed tables of the fireworks: which pictures each texture list plays, which definitions
// launch in another direction than straight up, the flares' intensity curves and the scenes
// that add an extra list.

// The names of texture list [list]; a null name is an empty frame. List 6 is empty.
std::span<const char* const> FireworkTextureNames(int list);

// False (direction untouched) for a definition that keeps the default upward direction.
bool FireworkDirection(int definition, Vec3& direction);

constexpr int kFireworkCurves = 5;
// Four keys of value, tangent A, tangent B and time; null outside 0..4.
const float* FireworkFlareCurve(int32_t curve);
constexpr int kFireworkCurveFloats = 16;

// The stem of the extra list a scene's effect name adds, or null.
const char* ExtraFireworkStem(const char* effectName);

}  // namespace bex
