/*
 * Draws the ladder view between matches: the turning letters, the picture panels, the next
 * opponent and the windows. The main clock drives it, and each fade is worked out from the clock's
 * value instead of being stored. The view rests at 560 until the player confirms, and the clock
 * then runs on into the fade-outs.
 */
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kToMatchCue = 8;
constexpr uint32_t kPictureGrey = 0xC8C8C8u;

float Degrees(float d) {
    return d * kPi / 180.0f;
}

}  // namespace

void TitleMatchScreen::LadderViewFrame() {
    const float t = clock;
    // Nothing is drawn from 600 up to 670; the second range shows the view again.
    if (!((t >= 530.0f && t < 600.0f) || (t >= 670.0f && t < 700.0f))) return;
    DrawVsLetter();
    DrawPicturePanels();
    DrawOpponentPicture();
    DrawSideWindows();
    DrawLadderWindows();
    // Input counts only while the clock rests at exactly 560, and the pad number is checked before
    // it is used to ask for presses. Advancing by one tick leaves the rest and starts the fades.
    if (t == 560.0f && TitleClock.Crossed(560.0f) && playerPad < 4 &&
        (Shell().pads.Pressed(playerPad) & kEdges & (kConfirm | kStart))) {
        TitleClock.Advance(1.0f);
        PlayMenuSound(kToMatchCue);
    }
}

// The letters' alpha by the main clock: in over 500..520, out over 560..580, in again over
// 680..700 and 1410..1430.
static float VsLetterAlpha(float t) {
    if (t < 500.0f) return 0.0f;
    if (t < 520.0f) return (t - 500.0f) * 0.05f;
    if (t <= 560.0f) return 1.0f;
    if (t < 580.0f) return (580.0f - t) * 0.05f;
    if (t < 680.0f) return 0.0f;
    if (t < 700.0f) return (t - 680.0f) * 0.05f;
    if (t >= 1410.0f && t < 1430.0f) return (t - 1410.0f) * 0.05f;
    // Reached from 700 up to 1410, where the letters stay fully visible, and from 1430 on, where
    // they are gone.
    return t >= 1430.0f ? 0.0f : 1.0f;
}

void TitleMatchScreen::DrawVsLetter() {
    float& angle = Frontend().titleVsAngle;
    angle += Shell().frame.delta;
    // The angle is doubled when drawn, so 180 is a full turn and going back to 0 shows no visible
    // jump. It advances even when the model cannot be drawn.
    if (angle >= 180.0f) angle = 0.0f;
    RenderDevice* device = Shell().app.Device();
    if (!device || !vsModel) return;
    const float a = VsLetterAlpha(clock);
    // The fade is applied to a copy; the shared material is set again after drawing so that later
    // draws are not faded.
    Material vs = material;
    vs.diffuse.a = a;
    vs.ambient.a = a;
    vs.specular.a = a;
    vs.emissive.a = a;
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    graphics.SetMaterial(vs);
    graphics.SetAlphaBlend();
    // Scale and spin come before the move, so the model turns about its own axis instead of
    // circling the origin.
    const Matrix world = Matrix::Scaling(0.15f, 0.15f, 0.15f) *
                         Matrix::RotationY(Degrees(2.0f * angle)) *
                         Matrix::Translation(0.0f, 0.0f, -80.0f);
    ModelManager& models = engine.models;
    models.model = vsModel;
    models.worldMatrix = &world;
    models.DrawModel();
    // `world` is a local, so the manager's pointer to it must be cleared before this method
    // returns.
    models.model = nullptr;
    models.worldMatrix = nullptr;
    graphics.SetMaterial(material);
}

// The next opponent's picture: loaded in the frame the ladder view opens (not drawn then), in
// over 550..560, out over 560..570, in over 690..700 and 1420..1430.
void TitleMatchScreen::DrawOpponentPicture() {
    // The number of wins is also the index of the next opponent; outside the array the id becomes
    // kNone.
    const uint8_t id =
        wins >= 0 && wins < kMaxOpponents ? opponents[static_cast<size_t>(wins)] : kNone;
    if (TitleClock.Crossed(530.0f) || TitleClock.Crossed(670.0f)) {
        TextureEntry*& picture = textures[kOpponentPicture];
        // The old picture is released before its pointer is overwritten, otherwise its reference
        // would be lost.
        if (picture) Engine().textures.ReleaseTexture(picture);
        picture = RosterPicturePanel::LoadPicture(id);
        return;
    }
    const float t = clock;
    float alpha = 0.0f;
    if (t >= 550.0f && t < 560.0f) {
        alpha = (t - 550.0f) * 0.1f;
    } else if (t == 560.0f) {
        alpha = 1.0f;
    } else if (t > 560.0f && t < 570.0f) {
        alpha = (570.0f - t) * 0.1f;
    } else if (t > 690.0f && t < 700.0f) {
        alpha = (t - 690.0f) * 0.1f;
    } else if (t > 1420.0f && t < 1430.0f) {
        alpha = (t - 1420.0f) * 0.1f;
    } else {
        return;
    }
    // Rounds to the nearest byte: an alpha of 0.5 gives 127.5 + 0.5 = 128. The result becomes the
    // top byte of the colour.
    const uint32_t a = static_cast<uint32_t>(alpha * 255.0f + 0.5f) & 0xFFu;
    DrawPictureQuad(textures[kOpponentPicture],
                    Matrix::Scaling(5.5f, 5.5f, 1.0f) * Matrix::RotationY(Degrees(45.0f)) *
                        Matrix::Translation(5.4f, 0.5f, -80.0f),
                    (a << 24) | kPictureGrey);
}

// Does nothing without a device, quad buffer or texture. The colour is written into the quad
// itself, so the tint and fade do not depend on the material.
void TitleMatchScreen::DrawPictureQuad(TextureEntry* texture, const Matrix& world, uint32_t argb) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kFlatQuad];
    if (!device || !quad || !texture) return;
    if (!WriteMenuQuad(quad, kWholePicture, argb)) return;
    GraphicsDevice& graphics = Engine().graphics;
    // Lighting is left off afterwards, so a lit model drawn later has to set it again.
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetLinearFilter();
    device->SetTexture(0, texture->texture);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, world);
}

}  // namespace bex
