#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "engine/motion/MotionEntry.h"

namespace bex {

// The local matrix of a track at time t: rotations about X, then Y, then Z (zero angles
// skipped), translation times the model scale. hints are the bone's six key-index slots;
// the has-keys bytes of the track's bone are set for the channel groups that have keys.
Matrix SampleTrack(const MotionTrack& track, float t, uint16_t* hints, float modelScale);

}  // namespace bex
