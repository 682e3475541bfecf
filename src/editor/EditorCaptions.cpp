// The three caption bars of the move menus: each slides in from the left on its clock, holds
// at 10, drops away and rises again while its text is swapped (11..30, back to 10), and slides
// out over 30..40.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "editor/WrestlerEditor.h"
#include "frontend/text/MessageText.h"
#include "modes/shared/MenuModelDraw.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

struct CaptionHome {
    float x;
    float divisor;
};
constexpr std::array<CaptionHome, WrestlerEditor::kCaptions> kHomes = {
    {{-7.9f, 6.1f}, {-0.25f, 3.4f}, {7.4f, 2.0f}}};
constexpr float kBarY = -7.6f;
constexpr float kLowY = -10.2f;
constexpr float kBarDepth = -77.5f;
constexpr float kDropStep = 0.05f;
constexpr float kTextBoxWidth = 12.0f;
constexpr float kTextBoxHeight = 2.0f;
constexpr float kTextScale = 0.5f;
constexpr float kTextFront = -0.1f;
constexpr int kStratumBar = 1;

constexpr float kCaptionHolds[] = {10};
constexpr float kCaptionSnaps[] = {10, 20, 30, 40};

// The sum of 10 - t over the whole ticks t from c to 9: how far a bar still has to slide.
float SlideLeft(float c) {
    float sum = 0.0f;
    for (int t = std::max(0, static_cast<int>(std::ceil(c))); t < 10; ++t)
        sum += static_cast<float>(10 - t);
    return sum;
}

// How far a bar has dropped after `ticks` whole ticks, 0.05 x (10 - v) each.
float Dropped(float ticks) {
    float sum = 0.0f;
    for (int v = 0; v < std::min(10, static_cast<int>(ticks)); ++v)
        sum += kDropStep * static_cast<float>(10 - v);
    return sum;
}

}  // namespace

void WrestlerEditor::SetCaption(int caption, MessageText* text, uint16_t number,
                                const int32_t* value) {
    if (caption < 0 || caption >= kCaptions) return;
    Caption& c = captions[static_cast<size_t>(caption)];
    c.text = text;
    c.number = number;
    c.area.fill(0);
    if (value) std::memcpy(c.area.data(), value, sizeof *value);
}

void WrestlerEditor::DrawCaptionBars() {
    for (size_t i = 0; i < captions.size(); ++i) {
        EditorClock& clock = captionClocks[i];
        if (clock.IsClosed()) continue;
        const float c = clock.now;
        const CaptionHome& home = kHomes[i];
        float x = home.x;
        float y = kBarY;
        if (c < 10.0f) {
            x -= SlideLeft(c) / home.divisor;
        } else if (c < 20.0f) {
            y -= Dropped(c - 10.0f);
        } else if (c < 30.0f) {
            y = std::max(kLowY, kBarY - Dropped(30.0f - c));
        } else {
            x -= SlideLeft(40.0f - c) / home.divisor;
        }
        const Matrix place = Matrix::Translation(x, y, kBarDepth);
        DrawMenuModel(models[kStratumBar], place);
        if (MessageText* text = captions[i].text) {
            text->SetBoxSize(kTextBoxWidth, kTextBoxHeight);
            text->DrawMessage3D(captions[i].number,
                                Matrix::Scaling(kTextScale, kTextScale, 1.0f) *
                                    Matrix::Translation(0.0f, 0.0f, kTextFront) * place,
                                1.0f);
        }
    }
    for (EditorClock& clock : captionClocks) {
        if (clock.IsClosed()) continue;
        clock.Step(Shell().frame.delta, kCaptionHolds, kCaptionSnaps);
        if (clock.Crossed(30)) {
            clock.Set(10);
        } else if (clock.Crossed(40)) {
            clock.Close();
        }
    }
}

}  // namespace bex
