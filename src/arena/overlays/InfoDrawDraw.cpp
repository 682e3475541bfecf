/*
 * Draws the digits and the banner that Frame prepared, with the overlay's own camera. Draw sets
 * the states, shows a running count-out, hands over to DrawBanner, then puts back the view,
 * projection, stage operations, depth test and fog. Digits share ten quads, which DrawNumber
 * reshapes and recolours in the vertex buffer before each draw. LockQuad and UnlockQuad bracket
 * these changes, and nothing is unlocked when a lock gives null.
 */
#include <algorithm>
#include <cstring>

#include "arena/overlays/InfoDraw.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// The colour follows the three position floats.
constexpr uint32_t kColourOffset = 12;

void SetColourStage(RenderDevice& device, TextureOp op) {
    device.SetTextureStageState(0, TextureStageState::ColorOp, StateValue(op));
    device.SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
}

void SetAlphaStage(RenderDevice& device, TextureOp op) {
    device.SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(op));
    device.SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
}

bool Valid(int32_t quad) {
    // The sign is tested first, since a negative number would turn into a large one in the cast.
    return quad >= 0 && static_cast<uint32_t>(quad) < InfoDraw::kQuads;
}
}  // namespace

// The quad's four vertices in the buffer's shadow copy, or null; UnlockQuad commits them.
uint8_t* InfoDraw::LockQuad(int32_t quad) {
    if (!Valid(quad)) return nullptr;
    void* data = nullptr;
    // Locks just this quad's 96 bytes; quad 11 starts at byte 1056.
    if (Engine().graphics.LockVertexBuffer(vertexBuffer, static_cast<uint32_t>(quad) * 4 * kStride,
                                           4 * kStride, &data, 0) != DeviceResult::Ok) {
        return nullptr;
    }
    return static_cast<uint8_t*>(data);
}

void InfoDraw::UnlockQuad() {
    Engine().graphics.UnlockVertexBuffer(vertexBuffer, true);
}

// The colour stays in the buffer, so a banner keeps its last fade until the next change.
void InfoDraw::SetQuadColour(int32_t quad, uint32_t colour) {
    uint8_t* bytes = LockQuad(quad);
    if (!bytes) return;
    for (uint32_t corner = 0; corner < 4; ++corner)
        std::memcpy(bytes + corner * kStride + kColourOffset, &colour, 4);
    UnlockQuad();
}

void InfoDraw::SetQuadSpan(int32_t quad, float x0, float x1) {
    uint8_t* bytes = LockQuad(quad);
    if (!bytes) return;
    float x[4];
    for (uint32_t corner = 0; corner < 4; ++corner)
        std::memcpy(&x[corner], bytes + corner * kStride, 4);
    // The file's own left and right corners keep their sides, whatever order the fan takes.
    const float middle = (*std::min_element(x, x + 4) + *std::max_element(x, x + 4)) * 0.5f;
    for (uint32_t corner = 0; corner < 4; ++corner) {
        const float moved = x[corner] > middle ? x1 : x0;
        std::memcpy(bytes + corner * kStride, &moved, 4);
    }
    UnlockQuad();
}

void InfoDraw::DrawQuad(int32_t quad) {
    if (!Valid(quad)) return;
    Engine().graphics.DrawPrimitive(PrimitiveType::TriangleFan, static_cast<uint32_t>(quad) * 4, 2);
}

void InfoDraw::DrawNumber(int number, const Matrix& matrix, uint32_t colour) {
    RenderDevice* device = Shell().app.Device();
    if (!device || number < 0 || number > 99) return;
    device->SetTransform(TransformType::World, matrix);
    // The digit's colour comes from the texture times the vertex colour, its outline from the
    // texture's alpha alone.
    SetColourStage(*device, TextureOp::Modulate);
    SetAlphaStage(*device, TextureOp::SelectArg1);
    // Each digit is drawn before the next is reshaped, because both may be the same quad: 11 uses
    // quad 1 first at -32 to 0 and then at 0 to 32.
    auto digit = [&](int value, float x0, float x1) {
        SetQuadSpan(value, x0, x1);
        SetQuadColour(value, colour);
        DrawQuad(value);
    };
    if (number < 10) {
        digit(number, -16.0f, 16.0f);
    } else {
        // Two digits meet at x = 0, so the pair stays centred like a single digit of -16 to 16.
        digit(number / 10, -32.0f, 0.0f);
        digit(number % 10, 0.0f, 32.0f);
    }
}

void InfoDraw::Draw() {
    RenderDevice* device = Shell().app.Device();
    // No vertex buffer means Load did not succeed, and there is nothing to draw.
    if (!device || !vertexBuffer) return;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::ZEnable, 0);
    // The banners float before their own camera: the hall's fog would grey them.
    const uint32_t fogWas = device->GetRenderState(RenderState::FogEnable);
    device->SetRenderState(RenderState::FogEnable, 0);
    graphics.SetAlphaBlend();
    SetColourStage(*device, TextureOp::SelectArg1);
    // The banners need Modulate here, since AnimateBanner fades them through the vertex alpha.
    SetAlphaStage(*device, TextureOp::Modulate);
    device->SetTexture(0, texture ? texture->texture : nullptr);
    graphics.SetStreamSource(0, vertexBuffer, kStride);
    device->SetVertexFormat(kVertexFormat);
    engine.camera.ApplySubViewport();
    device->SetTransform(TransformType::View, view);
    device->SetTransform(TransformType::Projection, projection);

    const MatchRules& rules = Match().rules;
    if (last.countOutState & 0x1) {
        // The new number appears when its flight starts, as in DigitPhase: 39 gives 0 and 40 gives
        // 1. The number before it leaves on the second matrix.
        const int n = WholeCount((rules.countOutCount + 20.0f) / 60.0f);
        if (n > 0) DrawNumber(n, firstDigit, kCountOutColour);
        if (n > 1) DrawNumber(n - 1, secondDigit, kCountOutColour);
    }
    DrawBanner();

    // From here on the states changed above are put back for whatever is drawn next.
    graphics.SetView();
    graphics.SetProjection();
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    device->SetRenderState(RenderState::FogEnable, fogWas);
}

void InfoDraw::DrawBanner() {
    RenderDevice& device = *Shell().app.Device();
    // Set before the branches and replaced by DrawNumber, so each branch draws its banner ahead of
    // its digits.
    device.SetTransform(TransformType::World, banner);
    const MatchRules& rules = Match().rules;
    // The order of these tests mirrors Frame, which animates the banner chosen there; a change of
    // priority has to be made in both.
    if (rules.timeState & 0x1) {
        DrawQuad(kTimeUp);
    } else if (rules.startState & 0x1) {
        DrawQuad(kStart);
    } else if (runIn) {
        DrawQuad(kRunIn);
    } else if (rules.ropeBreakDisplay.showing & 0x1) {
        DrawQuad(kRopeBreak);
    } else if (rules.pinState & 0x4) {
        if (rules.pinState & 0x2) {
            DrawQuad(kFall);
            // The fall's last counts: 3 flies in over 2, then 3 moves off.
            const int s = WholeCount(rules.pinCount) + 20;
            if (s / 60 == 3) {
                AnimateDigits(s % 60);
                DrawNumber(3, firstDigit, kPinColour);
                DrawNumber(2, secondDigit, kPinColour);
            } else if (s / 60 == 4) {
                AnimateDigits(s % 60);
                DrawNumber(3, secondDigit, kPinColour);
            }
        } else {
            // Without the near-fall bit this is the pin banner that Frame is sliding away.
            DrawQuad(rules.pinState & 0x8 ? kNearFall : kPinCount);
        }
    } else if (rules.pinState & 0x1) {
        // Texture alpha alone, because this banner is moved by its matrix and has no fade.
        device.SetTextureStageState(0, TextureStageState::AlphaOp,
                                    StateValue(TextureOp::SelectArg1));
        DrawQuad(kPinCount);
        const int n = WholeCount((rules.pinCount + 20.0f) / 60.0f);
        if (n > 0) DrawNumber(n, firstDigit, kPinColour);
        if (n > 1) DrawNumber(n - 1, secondDigit, kPinColour);
    } else if (rules.countOutState & 0x4) {
        DrawQuad(kCountOut);
        // Without a count-out rule the banner shows, but no numbers.
        if (rules.ruleWord & RuleFlag::kNoCountOut2) return;
        const bool fast = (rules.ruleWord & RuleFlag::kCountOut600) != 0;
        const int n = WholeCount((countCopy + 20.0f) / 60.0f);
        // The fast count-out ends at 10, the other at 20; no number past it shows.
        const int lastNumber = fast ? 10 : 20;
        // The second limit is one higher so that the last number can still fly off: with fast set,
        // n = 11 draws no new number but still shows 10 leaving.
        if (n > 0 && n <= lastNumber) DrawNumber(n, firstDigit, kCountOutColour);
        if (n > 1 && n <= lastNumber + 1) DrawNumber(n - 1, secondDigit, kCountOutColour);
    } else if (rules.dqDisplay.showing & 0x1) {
        DrawQuad(kDisqualification);
    } else if (rules.submissionDisplay.showing & 0x1) {
        DrawQuad(kSubmission);
    }
}

}  // namespace bex
