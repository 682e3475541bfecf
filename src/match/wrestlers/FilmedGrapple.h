#pragma once
#include <cstdint>

#include "engine/motion/MotionHeaders.h"

namespace bex {

// The attacker's actions of the grapples the pair camera and the finisher replay film.
inline bool IsFilmedGrappleAction(int32_t action) {
    return action == 26 || action == 52 || action == 64;
}

// A grapple move that lands at some time.
inline bool IsHittingGrapple(const DescB* move) {
    return move && move->kind == 2 && move->HitTime() != 65535;
}

}  // namespace bex
