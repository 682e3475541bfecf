/*
 * Ties the game's graphics objects to the life of the render device. OnDeviceCreated and
 * OnDeviceDestroyed frame what lasts as long as the device, such as the movie slots; OnDeviceReset
 * and OnDeviceLost frame what must be rebuilt around each reset, such as the render targets. The
 * two byte counts feed the overlay's memory figure and are cleared with the objects they measure.
 */
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"
#include "shell/app/AppShell.h"

namespace bex {

namespace {
constexpr int kMovieTexture0Width = 512, kMovieTexture0Height = 256;
constexpr int kMovieTexture1Width = 1024, kMovieTexture1Height = 512;
}  // namespace

uint32_t AppShell::ComputeDeviceCapsFlags() const {
    uint32_t caps = 0;
    switch (TextureFormat().bytesPerPixel) {
        case 4:
            caps |= DeviceCaps::kTexture32;
            break;
        case 3:
            caps |= DeviceCaps::kTexture24;
            break;
        case 2:
            caps |= DeviceCaps::kTexture16;
            break;
        default:
            break;
    }
    // The high byte of a shader version is its major number: pixel version 0x104 shifts down to 1
    // and passes, 0xFF gives 0 and fails.
    if (caps_.volumeTextures && caps_.vertexShaderVersion >= 0x100 &&
        (caps_.pixelShaderVersion >> 8) >= 1) {
        caps |= DeviceCaps::kShaders;
    }
    if (caps_.vertexFog) caps |= DeviceCaps::kVertexFog;
    if (caps_.tableFog) caps |= DeviceCaps::kTableFog;
    // With 3 matrices and a kMixed bit in the current mode the flag is set; with 4 it is not.
    if (caps_.maxVertexBlendMatrices < 4 &&
        (CurrentMode().vertexProcessing & VertexProcessing::kMixed)) {
        caps |= DeviceCaps::kFewBlendMatrices;
    }
    return caps;
}

int AppShell::OnDeviceCreated() {
    flags.deviceCapsFlags = ComputeDeviceCapsFlags();
    const uint32_t bytes = TextureFormat().bytesPerPixel;
    // Only the sizes that received a texture flag above are accepted.
    if (bytes < 2 || bytes > 4) return -1;
    // The textures are bound to the device before the movie player is handed them.
    movieTextures.Bind(platform_.graphicsSystem, adapter_, CurrentMode().format, device_.get());
    if (!platform_.movies || !movies.Init(*platform_.movies, movieTextures, sound.Initialised())) {
        // The game runs without movies.
        QueueError(StartError::kNoMoviePlayer);
        return 0;
    }
    debugFont_.InitDeviceObjects(*device_);
    if (movies.CreateTextureSlot(0, kMovieTexture0Width, kMovieTexture0Height) &&
        movies.CreateTextureSlot(1, kMovieTexture1Width, kMovieTexture1Height)) {
        // Counted at 4 bytes a pixel and only when both slots exist: (131072 + 524288) * 4 =
        // 2621440 bytes.
        movieTextureBytes_ = (kMovieTexture0Width * kMovieTexture0Height +
                              kMovieTexture1Width * kMovieTexture1Height) *
                             4ull;
    }
    return 0;
}

int AppShell::OnDeviceReset() {
    debugFont_.RestoreDeviceObjects();
    // Recomputed on every reset, so repeated resets do not inflate the count.
    renderTargetBytes_ = 0;
    if (!targets_.Create(*device_, backBufferDesc_.width, backBufferDesc_.height,
                         CurrentMode().depthFormat, RenderTargetFormat().format,
                         renderTargetBytes_)) {
        return -1;
    }
    // The result is kept until the end, so sound resumes and device states are restored even when
    // the buffers fail.
    const bool buffersMade = Engine().graphics.RestoreDeviceBuffers();
    sound.SetPaused(false);
    sound.Update(true);
    Shell().root.RestoreDeviceStates();
    return buffersMade ? 0 : -1;
}

int AppShell::OnDeviceLost() {
    debugFont_.InvalidateDeviceObjects();
    Engine().graphics.ReleaseDeviceBuffers();
    // Targets in the default pool must be gone before Direct3D can reset a device.
    targets_.Release();
    renderTargetBytes_ = 0;
    return 0;
}

int AppShell::OnDeviceDestroyed() {
    debugFont_.DeleteDeviceObjects();
    Engine().textures.ReleaseDeviceTextures();
    movies.Release();
    // Unbinding follows the movies' release, because the player was set up with these textures.
    movieTextures.Bind(nullptr, 0, Format::Unknown, nullptr);
    movieTextureBytes_ = 0;
    return 0;
}

}  // namespace bex
