#pragma once

#include "engine/EngineObjects.h"

namespace bex {

// The front end's models load larger and with brighter materials than the match's.
inline constexpr float kFrontEndModelScale = 1.06f;
inline constexpr float kFrontEndMaterialFactor = 1.06f;

// Loads made while it lives take the front end's material factor; the caller's model scale and
// material factor are put back after.
class FrontEndLoads {
public:
    FrontEndLoads()
        : scale_(Engine().models.modelScale), factor_(Engine().models.materialLoadFactor) {
        Engine().models.materialLoadFactor = kFrontEndMaterialFactor;
    }
    ~FrontEndLoads() {
        Engine().models.modelScale = scale_;
        Engine().models.materialLoadFactor = factor_;
    }
    FrontEndLoads(const FrontEndLoads&) = delete;
    FrontEndLoads& operator=(const FrontEndLoads&) = delete;

private:
    float scale_;
    float factor_;
};

}  // namespace bex
