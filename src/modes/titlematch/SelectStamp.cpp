/*
 * Runs and draws the stamp that marks the chosen superstar, all from the stamp clock. A clock of 0
 * means no stamp; the choice sets it to 1, DrawStamp carries it to 10 and holds it there.
 * AdvanceStampClock moves it off that hold, after which DrawStamp fades the stamp out and returns
 * the clock to 0 at 20.
 */
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kLandCue = 13;
constexpr int kLiftCue = 14;
constexpr float kDown = 10.0f;
constexpr float kGone = 20.0f;
constexpr float kSelectStampDegrees = 3.14159265358979f / 180.0f;

}  // namespace

// The stamp lands on the chosen picture (1..10, bouncing), stays at 10 until the confirm
// dialog is answered, then fades over 11..20.
void TitleMatchScreen::DrawStamp() {
    if (stampClock == 0.0f) return;
    ++stampDraws;
    if (StampClock.Crossed(1.0f)) PlayMenuSound(kLandCue);
    if (StampClock.Crossed(11.0f)) PlayMenuSound(kLiftCue);
    float s = 1.0f;
    constexpr struct {
        float at, size;
    } kBounces[] = {{1.0f, 1.4f}, {3.0f, 1.2f}, {5.0f, 1.1f}, {7.0f, 1.05f}, {9.0f, 1.05f}};
    // The size applies only to the frame that crosses a mark; a frame between marks draws at 1,
    // which makes the bounce. When a long frame crosses several marks, the last one wins.
    for (const auto& bounce : kBounces) {
        if (StampClock.Crossed(bounce.at)) s = bounce.size;
    }
    const float t = stampClock;
    stampScale = s;
    // The fade falls by a tenth per tick: 15 gives (20 - 15) * 0.1 = 0.5, and 20 gives 0, which
    // skips the drawing below.
    stampAlpha = t > kDown ? (kGone - t) * 0.1f : 1.0f;

    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kStampQuad];
    TextureEntry* texture = textures[kStump];
    if (device && quad && texture && stampAlpha > 0.0f) {
        GraphicsDevice& graphics = Engine().graphics;
        // Only depth is cleared, so the pictures stay on screen but cannot hide the stamp.
        graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
        graphics.SetAlphaBlend();
        graphics.SetLinearFilter();
        device->SetRenderState(RenderState::Lighting, 1);
        device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
        Material stamp = material;
        stamp.diffuse.a = stamp.ambient.a = stamp.specular.a = stampAlpha;
        graphics.SetMaterial(stamp);
        device->SetTexture(0, texture->texture);
        MenuLights* lights = Frontend().menu.lights.get();
        if (lights) lights->EnablePanelLight();
        DrawSheetQuad(quad, kVsQuadFormat, kVsQuadStride,
                      Matrix::Scaling(2.56f * s, 0.64f * s, 1.0f) *
                          Matrix::RotationZ(20.0f * kSelectStampDegrees) *
                          Matrix::Translation(-5.4f, -1.0f, -80.0f));
        if (lights) lights->DisablePanelLight();
        // The stamp's material carries the fade in its alpha, so the screen's own is put back for
        // what is drawn next.
        graphics.SetMaterial(material);
    }

    // The hold is tested by equality, so the clock has to land on exactly 10. A step of 2 from 9
    // would reach 11, and the Set brings it back to 10.
    if (StampClock.Crossed(kGone)) {
        StampClock.Set(0.0f);
    } else if (t != kDown) {
        StampClock.Advance(Shell().frame.delta);
        if (StampClock.Crossed(kDown)) StampClock.Set(kDown);
    }
}

// DrawStamp does not advance a clock of 10, so this single tick to 11 is what starts the lift
// sound and the fade.
void TitleMatchScreen::AdvanceStampClock() {
    StampClock.Advance(1.0f);
}

}  // namespace bex
