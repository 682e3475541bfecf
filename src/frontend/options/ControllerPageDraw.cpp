/*
 * Draws the controller page: the arrows beside the selected player, the device and key texts, and
 * the key conflict message. It also holds some control logic, since UpdatePlayerCursor moves
 * selectedPlayer and DrawKeyConflict runs the clock that CaptureStep waits on. ChangeDevice starts
 * deviceChangeCounter and leaves the old setup in fadeCopy; the drawing shows that copy for the
 * first half of the fade and the new setup for the second. Texts are placed relative to their
 * window's matrix, so they follow it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Must match the layout of ArrowVertex: position, normal and one texture coordinate pair.
constexpr uint32_t kArrowFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;
constexpr int kMoveCue = 17;
constexpr float kArrowDepth = -60.03f;
constexpr float kFront = -0.01f;
constexpr uint32_t kCentre = MenuTextRenderer::kCentre;
constexpr int kPageFadeFrames = 10;
constexpr const char* kPlayerNames[OptionsScreen::kPlayers] = {"1P", "2P", "3P", "4P"};
constexpr const char* kRowLabels[OptionsScreen::kKeyRows] = {
    "Left",          "Right",          "Up",   "Down", "Grapple", "Action", "Attack", "Guard",
    "Toggle Target", "Nearest Target", "Pause"};
constexpr const char* kAxisNames[4] = {"X-", "X+", "Y+", "Y-"};
constexpr const char* kConflictLines[3] = {
    "This key is already used in", "other player's key assignment.", "Please press another one."};

// Alpha goes into the top byte, so 128 gives 0x80FFFFFF. Without the clamp, 256 would be shifted
// out entirely and the text would turn transparent.
uint32_t White(int alpha) {
    return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}
uint32_t Red(int alpha) {
    return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FF0000u;
}

void SetPageStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetBlendedPieceStates(*device, graphics, graphics.lighting);
}

// The offset is applied first and the window's matrix second, so x and y are in the window's own
// space; the small depth offset keeps text off the window's plane.
Matrix At(float x, float y, const Matrix& window) {
    return Matrix::Translation(x, y, kFront) * window;
}

}  // namespace

// Pulses the arrow material and moves the selection up or down. A move sets cursorMoveClock to 1;
// the clock then runs to kCursorMoveTicks and is reset on the following call, and until then no
// further move is accepted. During a capture neither the selection nor the arrows are handled.
void OptionsScreen::UpdatePlayerCursor() {
    SetPageStates();
    FrontendObjects& frontend = Frontend();
    float& angle = frontend.optionsArrowAngle;
    if (angle >= 360.0f) {
        angle -= 360.0f;
    } else {
        angle += 5.0f * Shell().frame.delta;
    }
    // Maps the sine from -1..1 to an alpha of 0..1: 0.5 at 0 degrees, 1 at 90 and 0 at 270.
    const float alpha = (std::sin(angle * std::numbers::pi_v<float> / 180.0f) + 1.0f) * 0.5f;
    Material pulse = material;
    pulse.diffuse = pulse.ambient = pulse.specular = {1.0f, 1.0f, 1.0f, alpha};
    pulse.emissive = {};
    Engine().graphics.SetMaterial(pulse);
    MenuLights* lights = frontend.menu.lights.get();
    if (lights) lights->EnablePanelLight();
    if (!capturing) {
        uint8_t& previous = frontend.optionsPreviousPlayer;
        if (cursorMoveClock == 0.0f && deviceChangeCounter == 0) {
            // Taken before selectedPlayer changes, so DrawArrows has the row that the slide starts
            // from.
            previous = static_cast<uint8_t>(selectedPlayer);
            const int8_t direction =
                frontend.menuInput.menuDirection[static_cast<size_t>(activePad & 3)];
            // Limited to the last player, because setups[next] must stay in range.
            const auto next = static_cast<size_t>(std::min(selectedPlayer + 1, kPlayers - 1));
            if (direction == MenuInput::kUp && selectedPlayer > 0) {
                --selectedPlayer;
                PlayMenuSound(kMoveCue);
                // Down is refused when both this player and the next have no device. With 2P and
                // 3P empty, the cursor can reach 2P but not 3P.
                cursorMoveClock = 1.0f;
            } else if (direction == MenuInput::kDown && selectedPlayer < kPlayers - 1 &&
                       (Kind(Selected()) != kNoDevice || Kind(setups[next]) != kNoDevice)) {
                ++selectedPlayer;
                PlayMenuSound(kMoveCue);
                cursorMoveClock = 1.0f;
            }
        } else if (cursorMoveClock >= kCursorMoveTicks) {
            cursorMoveClock = 0.0f;
            previous = static_cast<uint8_t>(selectedPlayer);
        } else if (cursorMoveClock != 0.0f) {
            // Stopping exactly at kCursorMoveTicks draws the arrows on the target row once before
            // the clock is reset.
            cursorMoveClock = std::min(kCursorMoveTicks, cursorMoveClock + Shell().frame.delta);
        }
        DrawArrows();
    }
    if (lights) lights->DisablePanelLight();
}

void OptionsScreen::DrawArrows() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !arrowTriangle) return;
    const float c = cursorMoveClock;
    const auto rowY = [](int player) { return -0.75f - 2.3f * static_cast<float>(player); };
    // A weighted mean of the old and new rows. Halfway from 1P (-0.75) to 2P (-3.05) it gives
    // -1.9; with the clock at 0 it is the old row, which then equals the selected one.
    const float y = (rowY(Frontend().optionsPreviousPlayer) * (kCursorMoveTicks - c) +
                     rowY(selectedPlayer) * c) /
                    kCursorMoveTicks;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetTexture(0, nullptr);
    graphics.SetLinearFilter();
    device->SetVertexFormat(kArrowFormat);
    graphics.SetStreamSource(0, arrowTriangle, sizeof(ArrowVertex));
    // One triangle serves both arrows: the second is mirrored in x before it is moved into place,
    // which also reverses its winding.
    for (const Matrix& world :
         {Matrix::Translation(-13.0f, y, kArrowDepth),
          Matrix::Scaling(-1.0f, 1.0f, 1.0f) * Matrix::Translation(-4.0f, y, kArrowDepth)}) {
        device->SetTransform(TransformType::World, world);
        graphics.DrawPrimitive(PrimitiveType::TriangleList, 0, 1);
    }
}

// Works out the page's alpha from pageClock, then lays out the player, label and value texts and
// flushes them together. The fade state is updated even when another page is the one being drawn.
void OptionsScreen::DrawControllerPage() {
    SetPageStates();
    FrontendObjects& frontend = Frontend();
    float& fade = frontend.optionsPageFade;
    uint8_t& drawnPage = frontend.optionsDrawnPage;
    int alpha = 0;
    if (pageClock < kPageOpen) {
        fade = 0.0f;
    } else if (pageClock == kPageOpen) {
        // The fade in counts drawn frames, not elapsed time: ten calls reach full alpha, and the
        // fifth gives 127.
        fade = std::min(static_cast<float>(kPageFadeFrames), fade + 1.0f);
        alpha = static_cast<int>(fade * 0.1f * 255.0f);
        // Remembered so that the closing page can still be drawn after openPage has gone back to
        // kNoPage.
        if (openPage != kNoPage) drawnPage = static_cast<uint8_t>(openPage);
    } else if (pageClock < 40.0f) {
        fade = 0.0f;
        // Fades out towards clock 40; at 36 the alpha is 25.
        alpha = static_cast<int>((40.0f - pageClock) * 0.025f * 255.0f);
    }
    MenuTextRenderer* text = frontend.menu.textRenderer.get();
    if (drawnPage != kControllerPage || !text || !playerWindow || !keyWindow) return;

    Matrix players;
    playerWindow->GetMatrix(players);
    Matrix keys;
    keyWindow->GetMatrix(keys);
    const int counter = deviceChangeCounter;
    const bool fading = counter != 0;
    text->Clear();
    text->SetBoxSize(11.0f, 2.0f);
    for (int i = 0; i < kPlayers; ++i) {
        const float y = 3.3f - 2.3f * static_cast<float>(i);
        text->AddString(kPlayerNames[i], At(-5.0f, y, players), 1.4f, White(alpha), kCentre);
        const ControllerSetup& setup = setups[static_cast<size_t>(i)];
        uint8_t kind = Kind(setup);
        int nameAlpha = alpha;
        if (fading && i == selectedPlayer) {
            // Both halves meet at alpha 0 when the counter is 255, so the name changes while it is
            // invisible. Only the selected player's name takes part.
            kind = counter < 255 ? Kind(fadeCopy) : kind;
            nameAlpha = counter < 255 ? 255 - counter : counter - 255;
        }
        // Red marks a player whose predecessor has no device either, the same case in which
        // UpdatePlayerCursor refuses to move down.
        const bool unreachable =
            kind == kNoDevice && i > 0 && Kind(setups[static_cast<size_t>(i - 1)]) == kNoDevice;
        text->AddString(DeviceName(kind), At(1.0f, y, players), 1.2f,
                        unreachable ? Red(nameAlpha) : White(nameAlpha), kCentre);
    }
    text->SetBoxSize(5.0f, 2.0f);
    for (int r = 0; r < kKeyRows; ++r) {
        text->AddString(kRowLabels[r], At(-3.75f, 8.65f - 1.75f * static_cast<float>(r), keys),
                        1.2f, White(alpha), kCentre);
    }
    // The key values fade along with the device name, using the old setup until the counter
    // reaches 255.
    const ControllerSetup& shown = fading && counter < 255 ? fadeCopy : Selected();
    const int valueAlpha = !fading ? alpha : counter < 255 ? 255 - counter : counter - 255;
    const uint8_t kind = Kind(shown);
    for (int r = 0; r < kKeyRows; ++r) {
        const float y = r < 4 ? 8.65f - 1.75f * static_cast<float>(r)
                              : 1.6f - 1.75f * static_cast<float>(r - 4);
        const Matrix world = At(1.5f, y, keys);
        std::string value;
        uint32_t colour = White(valueAlpha);
        if (kind == kNoDevice || kind >= kDeviceKinds) {
            value = "---";
        } else if (kind <= kKeyboard2b) {
            const uint8_t code = r < 4 ? shown.directionKeys[r] : shown.buttonKeys[r - 4];
            InputDevices::GetKeyName(code, value);
        } else if (r < 4) {
            // Controller directions cannot be captured, so their axis names are fixed and shown in
            // red.
            value = kAxisNames[r];
            colour = Red(valueAlpha);
        } else {
            value = std::to_string(shown.buttonNumbers[r - 4]);
        }
        if (!value.empty()) text->AddString(value.c_str(), world, 1.2f, colour, 0);
    }
    text->Flush();
    // UpdatePlayerCursor leaves its pulsing copy set on the device, so the page's own material is
    // put back here.
    Engine().graphics.SetMaterial(material);
}

// Plays the message on one clock: 0 is hidden, up to 30 it opens, at 30 it holds, and up to 60 it
// closes. CaptureStep starts it at 1 and releases the hold with 31.
void OptionsScreen::DrawKeyConflict() {
    ClearMenuDepth();
    const float c = messageClock;
    if (c != 0.0f && messageWindow) {
        if (c < 30.0f) {
            // The window animation is rewound once at the start of opening, and again at 31 for
            // closing.
            if (messageTimeline.Crossed(1.0f)) messageWindow->Reset();
            messageWindow->DrawOpening();
        } else if (c == 30.0f) {
            messageWindow->Draw();
        } else if (c < 60.0f) {
            if (messageTimeline.Crossed(31.0f)) messageWindow->Reset();
            messageWindow->DrawClosing();
        }
        if (MenuTextRenderer* text = Frontend().menu.textRenderer.get()) {
            Matrix window;
            messageWindow->GetMatrix(window);
            text->Clear();
            text->SetBoxSize(50.0f, 2.0f);
            for (int line = 0; line < 3; ++line) {
                text->AddString(kConflictLines[line],
                                At(0.0f, 2.0f - 2.0f * static_cast<float>(line), window), 1.4f,
                                White(255), kCentre);
            }
            text->Flush();
        }
    }
    // The clock stands still at 0 and at 30, so the message stays open until CaptureStep moves it
    // on.
    if (c != 0.0f && c != 30.0f) messageTimeline.Advance(Shell().frame.delta);
    if (messageTimeline.Crossed(30.0f)) {
        // Set to exactly 30 because a step may overshoot, and both the hold above and CaptureStep
        // compare for equality.
        messageTimeline.Set(30.0f);
    } else if (messageTimeline.Crossed(60.0f)) {
        // Back to 0, which lets CaptureStep take keys again.
        messageTimeline.Set(0.0f);
    }
}

}  // namespace bex
