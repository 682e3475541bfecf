/*
 * Applies viewports to the device and steers a look-at camera whose eye and target live in the
 * engine's graphics layer. Moving and turning both work out the angles afresh from those two
 * points first, so changes made to them elsewhere are respected.
 */
#include "engine/device/Camera.h"

#include <cmath>

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

void Camera::ResetViewports(int32_t a, int32_t b) {
    modeA = a;
    modeB = b;
    secondViewport = kFullScreen;
    thirdViewport = kFullScreen;
}

void Camera::ApplyViewport() {
    if (RenderDevice* device = Shell().app.Device()) device->SetViewport(mainViewport);
}

void Camera::ApplySubViewport() {
    if (RenderDevice* device = Shell().app.Device()) device->SetViewport(secondViewport);
}

void Camera::UpdateAngles() {
    const GraphicsDevice& graphics = Engine().graphics;
    const float dx = graphics.target.x - graphics.eye.x;
    const float dy = graphics.target.y - graphics.eye.y;
    const float dz = graphics.target.z - graphics.eye.z;
    // Yaw is 0 looking along +z and a quarter turn looking along +x.
    yaw = std::atan2(dx, dz);
    pitch = std::atan2(dy, std::sqrt(dx * dx + dz * dz));
    distance = std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Camera::MoveLocal() {
    UpdateAngles();
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    // Turns the step by the yaw only, so pitch does not affect it. At a quarter turn (c = 0, s =
    // 1) a step of z = 1 moves by x = 1.
    const Vec3 move{c * step.x + s * step.z, step.y, c * step.z - s * step.x};
    GraphicsDevice& graphics = Engine().graphics;
    graphics.eye = graphics.eye + move;
    graphics.target = graphics.target + move;
}

void Camera::Rotate() {
    UpdateAngles();
    yaw += step.y;
    pitch += step.x;
    GraphicsDevice& graphics = Engine().graphics;
    const Vec3 direction{std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                         std::cos(pitch) * std::cos(yaw)};
    // Uses the distance measured before the turn, so the target circles the eye without coming
    // closer.
    graphics.target = graphics.eye + direction * distance;
}

}  // namespace bex
