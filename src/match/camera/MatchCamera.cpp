#include "match/camera/MatchCamera.h"

#include <algorithm>

namespace bex {

void MatchCamera::ShakeAtLeast(float time, float amplitude) {
    shakeDuration = std::max(shakeDuration, time);
    shakeAmplitude = std::max(shakeAmplitude, amplitude);
}

void MatchCamera::SetMode(uint8_t newMode, int catchUpCount) {
    mode = newMode;
    catchUp = catchUpCount;
}

}  // namespace bex
