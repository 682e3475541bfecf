/*
 * Prepares the entrance spots: a grey volume texture computed in code, a pool picture, and the
 * matrix that projects the texture from a spot. Setup comes first; it releases the old state,
 * makes the falloff where the device can project, and sizes zeroed position and target lists.
 * SetProjection turns one spot's pair into a texture matrix, and Release empties the lists and the
 * count so that later spot indices are refused.
 */
#include "arena/hall/SpotLights.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr const char* kSpotPicture = "Win\\Hall\\Spot";
constexpr uint32_t kSide = 8;

bool ProjectsTextures() {
    return (Shell().app.flags.deviceCapsFlags & DeviceCaps::kShaders) != 0;
}

// Slice k runs from a tight, small spot to a soft, wide one across the volume's depth.
void FillFalloff(const LockedBox& box) {
    auto* bytes = static_cast<uint8_t*>(box.bits);
    for (uint32_t k = 0; k < kSide; ++k) {
        const float f = static_cast<float>(k) / 7.0f;
        const float g = 0.05f + f * (0.1f - 0.05f);
        const float s = 0.02f + f * (0.5f - 0.02f);
        const float l = 2.0f * s * s;
        // Subtracting u, the curve's value at d = 1, and scaling by w makes the profile 1 at the
        // centre and 0 at the rim, whatever the slice's width.
        const float u = std::exp(-(1.0f - g) * (1.0f - g) / l);
        const float w = 1.0f / (std::exp(-g * g / l) - u);
        for (uint32_t j = 0; j < kSide; ++j) {
            auto* row = bytes + static_cast<size_t>(k) * static_cast<size_t>(box.slicePitch) +
                        static_cast<size_t>(j) * static_cast<size_t>(box.rowPitch);
            for (uint32_t i = 0; i < kSide; ++i) {
                const float di = 2.0f * static_cast<float>(i) / 7.0f - 1.0f;
                const float dj = 2.0f * static_cast<float>(j) / 7.0f - 1.0f;
                const float d = std::sqrt(di * di + dj * dj);
                // Beyond d = 1 the value is negative and clamps to 0, so the outermost texels are
                // black. The cap at 0.5 limits grey to 60: in the last slice texel (3, 3) has d of
                // about 0.2 and is stored as 0xFF3C3C3C.
                const float c = std::clamp(w * (std::exp(-(d - g) * (d - g) / l) - u), 0.0f, 0.5f);
                const auto grey = static_cast<uint32_t>(120.0f * c);
                const uint32_t texel = 0xFF000000u | grey << 16 | grey << 8 | grey;
                std::memcpy(row + static_cast<size_t>(i) * 4, &texel, 4);
            }
        }
    }
}

}  // namespace

bool SpotLights::Init() {
    if (!ProjectsTextures() || falloff) return true;
    RenderDevice* device = Shell().app.Device();
    if (!device) return false;
    std::shared_ptr<VolumeTexture> made;
    if (!Succeeded(device->CreateVolumeTexture(kSide, kSide, kSide, 1, Format::A8R8G8B8,
                                               Pool::Managed, made)) ||
        !made) {
        DebugLine("SpotLights::Init: the falloff volume texture cannot be made");
        return false;
    }
    LockedBox box{};
    if (!Succeeded(made->LockBox(0, box, 0)) || !box.bits) {
        DebugLine("SpotLights::Init: the falloff volume texture cannot be locked");
        return false;
    }
    FillFalloff(box);
    made->UnlockBox(0);
    // Only a filled texture is stored, so a failed Init leaves falloff null and can be tried
    // again.
    falloff = std::move(made);
    return true;
}

bool SpotLights::Setup(int newCount) {
    Release();
    if (ProjectsTextures() && !Init()) return false;
    spotPicture = Engine().textures.LoadTexture(kSpotPicture, 0);
    if (!spotPicture) LoadFailed("SpotLights::Setup: Load Failed  %s", kSpotPicture);
    if (newCount > kMaxSpots) {
        DebugLine("SpotLights::Setup: %d spots asked for, %d kept", newCount, kMaxSpots);
    }
    count = static_cast<uint8_t>(std::clamp(newCount, 0, kMaxSpots));
    positions.assign(count, Vec3{});
    targets.assign(count, Vec3{});
    return true;
}

void SpotLights::SetProjection(int spot) {
    if (spot < 0 || spot >= count) return;
    const size_t i = static_cast<size_t>(spot);
    const float a = (std::numbers::pi_v<float> - coneAngle) / 2.0f;
    const Matrix inverseView = Inverse(Engine().graphics.view).value_or(Matrix::Identity());
    const Matrix look = Matrix::LookAtLH(positions[i], targets[i], Vec3{0.0f, 0.0f, 1.0f});
    // With the default cone and scales cos(a) is about 0.383, so 57.4 units across the beam span
    // the texture once.
    const float cross = 1.0f / (std::cos(a) * crossScale);
    const Matrix scale = Matrix::Scaling(cross, cross, 1.0f / (std::sin(a) * depthRange));
    // The pass feeds camera-space positions, so the inverse view takes them back to the world
    // before the spot's look matrix; the shift of 0.5 puts the beam's axis in the middle of the
    // texture. The view must be current when this runs.
    projection = inverseView * look * scale * Matrix::Translation(0.5f, 0.5f, 0.0f);
    if (!falloff) return;
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetTransform(TextureMatrix(0), projection);
    }
}

void SpotLights::Release() {
    if (spotPicture) Engine().textures.ReleaseTexture(spotPicture);
    spotPicture = nullptr;
    falloff.reset();
    positions.clear();
    targets.clear();
    count = 0;
}

bool SpotLights::HasFalloff() const {
    return falloff != nullptr;
}

}  // namespace bex
