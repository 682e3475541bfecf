#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "platform/RenderDevice.h"
#include "shell/ShellObjects.h"
#include "shell/movie/MovieLayer.h"

namespace bex {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kMovieLayerDrawWhite = 0xFFFFFFFFu;
constexpr uint32_t kScreenFvf = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;
constexpr uint32_t kWorldFvf = Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;
constexpr uint32_t kSkipButtons =
    PadBit::kButton0 | PadBit::kButton1 | PadBit::kButton2 | PadBit::kButton3 | PadBit::kStart;
// The logo picture's band of interest: the full width, v from 0.1 to 0.9.
constexpr float kLogoTop = 0.1f, kLogoBottom = 0.9f;

// The states a movie draw changes, and their restoring afterwards.
class MovieDrawStates {
public:
    explicit MovieDrawStates(RenderDevice& device)
        : device_(device),
          depth_(device.GetRenderState(RenderState::ZEnable)),
          addressU_(device.GetTextureStageState(0, TextureStageState::AddressU)),
          addressV_(device.GetTextureStageState(0, TextureStageState::AddressV)) {
        device.SetRenderState(RenderState::FogEnable, 0);
        device.SetRenderState(RenderState::Lighting, 0);
        device.SetTextureStageState(0, TextureStageState::ColorOp,
                                    StateValue(TextureOp::SelectArg1));
        device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
        device.SetTextureStageState(0, TextureStageState::AlphaOp,
                                    StateValue(TextureOp::SelectArg1));
        device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
        device.SetTextureStageState(0, TextureStageState::AddressU,
                                    StateValue(TextureAddress::Clamp));
        device.SetTextureStageState(0, TextureStageState::AddressV,
                                    StateValue(TextureAddress::Clamp));
        device.SetTextureStageState(0, TextureStageState::MagFilter,
                                    StateValue(TextureFilter::Linear));
        device.SetTextureStageState(0, TextureStageState::MinFilter,
                                    StateValue(TextureFilter::Linear));
    }
    ~MovieDrawStates() {
        device_.SetTexture(0, nullptr);
        device_.SetTextureStageState(0, TextureStageState::AddressU, addressU_);
        device_.SetTextureStageState(0, TextureStageState::AddressV, addressV_);
        ShellObjects& shell = Shell();
        EngineObjects& engine = Engine();
        device_.SetRenderState(RenderState::Lighting, engine.graphics.lighting ? 1 : 0);
        device_.SetRenderState(RenderState::ZEnable, depth_);
        // Fog comes back only where the shell wants it and the device can fog at all.
        const uint32_t fogCaps = DeviceCaps::kVertexFog | DeviceCaps::kTableFog;
        if (engine.graphics.fog && (shell.app.flags.deviceCapsFlags & fogCaps)) {
            device_.SetRenderState(RenderState::FogEnable, 1);
        }
    }

private:
    RenderDevice& device_;
    uint32_t depth_, addressU_, addressV_;
};

}  // namespace

void MovieLayer::Draw() {
    if (!playing_) return;
    for (int i = 0; i < count_; ++i) {
        const MovieSlot& slot = slots_[static_cast<size_t>(i)];
        if (slot.active && slot.visible) {
            DrawSlot(slot);
            return;
        }
    }
}

void MovieLayer::DrawSlot(const MovieSlot& slot) {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    MoviePlayer& player = shell.app.movies;
    MovieStream* stream = slot.opened ? player.Stream(slot.playerSlot) : nullptr;
    MovieTextures* textures = player.Textures();

    if (slot.drawMode == kMovieScreenQuad) {
        if (!slot.opened) return;
        MovieDrawStates states(*device);
        device->SetRenderState(RenderState::ZEnable, 0);
        shell.app.WaitForDeviceReady();
        if (!stream || !textures) return;
        const float u = stream->UMax(), v = stream->VMax();
        const float us[4] = {0.0f, 0.0f, u, u}, vs[4] = {v, 0.0f, v, 0.0f};
        for (size_t k = 0; k < 4; ++k) {
            screenQuad_[k].diffuse = kMovieLayerDrawWhite;
            screenQuad_[k].u = us[k];
            screenQuad_[k].v = vs[k];
        }
        device->SetVertexFormat(kScreenFvf);
        stream->Draw(*textures, StateValue(PrimitiveType::TriangleStrip), 2, screenQuad_.data(),
                     sizeof(MovieScreenVertex));
        return;
    }

    MovieDrawStates states(*device);
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device->SetTransform(TransformType::World, Matrix::Identity());
    device->SetVertexFormat(kWorldFvf);
    if (stream && stream->IsOpen() && textures) {
        const float u = stream->UMax(), v = stream->VMax();
        const float us[4] = {0.0f, 0.0f, u, u}, vs[4] = {v, 0.0f, v, 0.0f};
        for (size_t k = 0; k < 4; ++k) {
            worldQuad_[k].u = us[k];
            worldQuad_[k].v = vs[k];
        }
        stream->Draw(*textures, StateValue(PrimitiveType::TriangleStrip), 2, worldQuad_.data(),
                     sizeof(MovieWorldVertex));
        return;
    }
    const float us[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const float vs[4] = {kLogoBottom, kLogoTop, kLogoBottom, kLogoTop};
    for (size_t k = 0; k < 4; ++k) {
        worldQuad_[k].u = us[k];
        worldQuad_[k].v = vs[k];
    }
    device->SetTexture(0, logo_ ? logo_->texture : nullptr);
    engine.graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, worldQuad_.data(),
                                    sizeof(MovieWorldVertex));
}

bool MovieLayer::PlayBlocking(int playerSlot) {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    bool ended = false;
    while (true) {
        Step(playerSlot, 1);
        engine.graphics.Clear(kOpaqueBlack, 1.0f, 0);
        engine.graphics.BeginScene();
        if (RenderDevice* device = shell.app.Device()) {
            device->SetRenderState(RenderState::AlphaBlendEnable, 0);
            device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
            device->SetRenderState(RenderState::Lighting, 0);
            device->SetTextureStageState(0, TextureStageState::AddressU,
                                         StateValue(TextureAddress::Clamp));
            device->SetTextureStageState(0, TextureStageState::AddressV,
                                         StateValue(TextureAddress::Clamp));
            device->SetTextureStageState(0, TextureStageState::MagFilter,
                                         StateValue(TextureFilter::Linear));
            device->SetTextureStageState(0, TextureStageState::MinFilter,
                                         StateValue(TextureFilter::Linear));
            device->SetRenderState(RenderState::ShadeMode, StateValue(ShadeMode::Gouraud));
            device->SetRenderState(RenderState::AlphaTestEnable, 0);
            device->SetRenderState(RenderState::ZEnable, 0);
            device->SetRenderState(RenderState::ZWriteEnable, 0);
            device->SetRenderState(RenderState::StencilEnable, 0);
            device->SetRenderState(RenderState::FogEnable, 0);
            device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
            device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
            Draw();
        }
        engine.graphics.EndScene();
        engine.graphics.Present();
        PlatformFrame(shell);
        if (SlotEnded(0)) {
            ended = true;
            break;
        }
        if (shell.pads.Held(0) & kSkipButtons) break;
        // A closed window ends the playback as a button would.
        if (shell.app.GetRunState() != RunState::Running) break;
    }
    engine.graphics.Clear(kOpaqueBlack, 1.0f, 0);
    engine.graphics.Present();
    StopAll(false);
    // The press that skipped the movie is used up; the screen behind it must not see it again.
    shell.pads.DropNestedEdges();
    return ended;
}

}  // namespace bex
