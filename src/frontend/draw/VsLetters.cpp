/*
 * Advances the VS letters' turning angle and sets the material and blending they are drawn with.
 */
#include "frontend/draw/VsLetters.h"

#include "engine/device/GraphicsDevice.h"

namespace bex {

void StepVsLettersAngle(float& angle, float delta) {
    if (angle < 180.0f) {
        angle += delta;
    } else {
        // Subtracting keeps the overshoot, so 181 becomes 1; this frame's delta is not added.
        angle -= 180.0f;
    }
}

void SetVsLettersMaterial(GraphicsDevice& graphics, float alpha) {
    Material vs{};
    vs.diffuse = {1.0f, 0.0f, 0.0f, alpha};
    vs.ambient = {0.0f, 0.0f, 0.0f, alpha};
    vs.specular = {1.0f, 1.0f, 1.0f, alpha};
    vs.emissive = {0.0f, 0.0f, 0.0f, alpha};
    vs.power = 100.0f;
    graphics.SetMaterial(vs);
    graphics.SetAlphaBlend();
}

}  // namespace bex
