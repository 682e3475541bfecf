/*
 * Keeps the camera, facing and world matrices and the fog and feature switches as members, and
 * copies them to the render device on request. Changing a member has no effect on the device until
 * the matching Set or Apply call runs; those calls look the device up each time and skip the
 * device part when there is none. SetView and SetProjection do not refresh viewProjection, so
 * UpdateViewProjection has to follow them. SetFeatureFlags likewise changes members alone, and the
 * fog switch reaches the device through SetFog.
 */
#include "engine/device/GraphicsDevice.h"

#include <cstring>

#include "common/OptionFlags.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kAspect = 1.2857143f;
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 1100.0f;

RenderDevice* Device() {
    return Shell().app.Device();
}

// Builds a turn about the Y axis for row vectors: x' = x*m11 + z*m31 and z' = x*m13 + z*m33, with
// y unchanged. Elements not written here keep Matrix's default values.
Matrix FacingMatrix(float m11, float m13, float m31, float m33) {
    Matrix m;
    m.m[0][0] = m11;
    m.m[0][2] = m13;
    m.m[2][0] = m31;
    m.m[2][2] = m33;
    m.m[1][1] = 1.0f;
    m.m[3][3] = 1.0f;
    return m;
}
}  // namespace

// The initialisers depend on the declaration order in the header: view reads eye, target and up,
// and viewProjection reads view and projection, so those must stay declared before their users.
GraphicsDevice::GraphicsDevice()
    : view(Matrix::LookAtLH(eye, target, up)),
      projection(Matrix::PerspectiveFovLH(fieldOfView * kRadiansPerDegree, kAspect, kNearPlane,
                                          kFarPlane)),
      viewProjection(view * projection),
      // Facing 0 rather than a zero matrix, so an early ApplyFacing cannot collapse the world.
      facing(Matrix::Identity()),
      world(Matrix::Identity()),
      savedView(Matrix::Identity()),
      savedProjection(Matrix::Identity()) {}

// Returns true even with no device; view and projection are then still recomputed, but nothing is
// sent.
bool GraphicsDevice::Init() {
    SetView();
    SetProjection();
    ApplyFacing();
    SetFog();
    if (RenderDevice* device = Device()) {
        device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
        device->SetRenderState(RenderState::Ambient, 0xFFFFFFFFu);
    }
    return true;
}

void GraphicsDevice::SetView() {
    view = Matrix::LookAtLH(eye, target, up);
    if (RenderDevice* device = Device()) device->SetTransform(TransformType::View, view);
}

void GraphicsDevice::SetProjection() {
    projection =
        Matrix::PerspectiveFovLH(fieldOfView * kRadiansPerDegree, kAspect, kNearPlane, kFarPlane);
    if (RenderDevice* device = Device()) {
        device->SetTransform(TransformType::Projection, projection);
    }
}

void GraphicsDevice::UpdateViewProjection() {
    viewProjection = view * projection;
}

// Reads back what the device holds, which may differ from the view and projection members. There
// is one slot, so a second save before a restore overwrites the first.
void GraphicsDevice::SaveViewProjection() {
    if (RenderDevice* device = Device()) {
        savedView = device->GetTransform(TransformType::View);
        savedProjection = device->GetTransform(TransformType::Projection);
    }
}

void GraphicsDevice::RestoreViewProjection() {
    if (RenderDevice* device = Device()) {
        device->SetTransform(TransformType::View, savedView);
        device->SetTransform(TransformType::Projection, savedProjection);
    }
}

void GraphicsDevice::SetFacing0() {
    facing = FacingMatrix(1.0f, 0.0f, 0.0f, 1.0f);
}
// Sends +X to -Z and +Z to +X, so the point (1, 0, 0) becomes (0, 0, -1). ApplyFacing must follow
// for the device to see it.
void GraphicsDevice::SetFacing90() {
    facing = FacingMatrix(0.0f, -1.0f, 1.0f, 0.0f);
}
void GraphicsDevice::SetFacing180() {
    facing = FacingMatrix(-1.0f, 0.0f, 0.0f, -1.0f);
}
void GraphicsDevice::SetFacing270() {
    facing = FacingMatrix(0.0f, 1.0f, -1.0f, 0.0f);
}

void GraphicsDevice::ApplyFacing() {
    if (RenderDevice* device = Device()) device->SetTransform(TransformType::World, facing);
}

// Writes the same World transform as ApplyFacing and ResetWorld, so the last of the three to run
// is the one in force.
void GraphicsDevice::ApplyWorldMatrix() {
    if (RenderDevice* device = Device()) device->SetTransform(TransformType::World, world);
}

void GraphicsDevice::ResetWorld() {
    if (RenderDevice* device = Device()) {
        device->SetTransform(TransformType::World, Matrix::Identity());
    }
}

void GraphicsDevice::SetLight(uint32_t index, const Light& light) {
    if (RenderDevice* device = Device()) device->SetLight(index, light);
}

void GraphicsDevice::SetMaterial(const Material& material) {
    if (RenderDevice* device = Device()) device->SetMaterial(material);
}

void GraphicsDevice::SetFog() {
    RenderDevice* device = Device();
    if (!device) return;
    const uint32_t caps = Shell().app.flags.deviceCapsFlags;
    RenderState modeState;
    // Vertex fog is preferred when the device offers both kinds; with neither, or with the switch
    // off, fog is disabled and the other fog states are left alone.
    if (fog && (caps & DeviceCaps::kVertexFog)) {
        modeState = RenderState::FogVertexMode;
    } else if (fog && (caps & DeviceCaps::kTableFog)) {
        modeState = RenderState::FogTableMode;
    } else {
        device->SetRenderState(RenderState::FogEnable, 0);
        return;
    }
    device->SetRenderState(RenderState::FogEnable, 1);
    device->SetRenderState(modeState, StateValue(FogMode::Linear));
    device->SetRenderState(RenderState::FogColor, fogRecord.Colour());
    // Render states carry 32-bit integers, so floats travel as their bit patterns: 10.0f goes as
    // 0x41200000, not as the integer 10.
    device->SetRenderState(RenderState::FogStart, FloatBits(fogRecord.start));
    device->SetRenderState(RenderState::FogEnd, FloatBits(fogRecord.end));
    device->SetRenderState(RenderState::FogDensity, FloatBits(fogRecord.density));
}

void GraphicsDevice::SetFogState(RenderState state, uint32_t value) {
    RenderDevice* device = Device();
    if (!device) return;
    const uint32_t caps = Shell().app.flags.deviceCapsFlags;
    if (!fog || !(caps & (DeviceCaps::kVertexFog | DeviceCaps::kTableFog))) {
        device->SetRenderState(RenderState::FogEnable, 0);
        return;
    }
    // Follows SetFog's preference, so a request for table mode cannot set up a second fog mode
    // beside the vertex one.
    if ((caps & DeviceCaps::kVertexFog) && state == RenderState::FogTableMode) {
        state = RenderState::FogVertexMode;
    }
    device->SetRenderState(state, value);
}

bool GraphicsDevice::SetFeatureFlags(bool restricted) {
    if (!restricted) {
        lighting = specular = fog = true;
        return true;
    }
    // This path only clears switches; one that is already off stays off even if its option bit is
    // not set.
    const uint32_t off = Shell().app.flags.featureOffOptions;
    if (off & FeatureOff::kLighting) lighting = false;
    if (off & FeatureOff::kSpecular) specular = false;
    if (off & FeatureOff::kFog) fog = false;
    return false;
}

Vec3& Vec3Cross(Vec3& out, const Vec3& a, const Vec3& b) {
    out = Cross(a, b);
    return out;
}

// The buffers must not overlap, since output runs ahead of input: vertex 2 is read at byte 48 and
// written at byte 56. The destination needs count * 28 bytes.
void ExpandVertices(const void* source, void* destination, uint32_t count) {
    const auto* in = static_cast<const uint8_t*>(source);
    auto* out = static_cast<uint8_t*>(destination);
    const uint32_t noSpecular = 0;
    for (uint32_t i = 0; i < count; ++i, in += 24, out += 28) {
        std::memcpy(out, in, 16);  // position and diffuse colour
        std::memcpy(out + 16, &noSpecular, 4);
        std::memcpy(out + 20, in + 16, 8);  // u, v
    }
}

}  // namespace bex
