#include <algorithm>

#include "frontend/FrontendObjects.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kFadeTicks = 10.0f;
constexpr float kRowSize = 1.5f;

}  // namespace

// The save flow owns the input while it runs; the screen only steps it once a frame.
void OptionsScreen::RunSaveState() {
    if (saveState != kSaving && saveState != kLoading) return;
    SaveFlow& flow = Shell().saveFlow;
    const bool done = saveState == kSaving ? flow.SaveSystemToDevice() : flow.LoadSystem();
    if (!done) return;
    saveState = kNoSave;
    if (!flow.result) return;
    // A load changed the settings record: its volumes apply at once, not when page 1 next opens.
    Shell().settings.GetOptions(optionBytes);
    ClosePage(-1);
}

void OptionsScreen::DrawSaveLoadPage() {
    FrontendObjects& frontend = Frontend();
    float& fade = frontend.optionsSaveFade;
    uint8_t& drawnPage = frontend.optionsDrawnSavePage;
    float alpha = 0.0f;
    if (pageClock < kPageOpen) {
        fade = 0.0f;
    } else if (pageClock == kPageOpen) {
        fade = std::min(kFadeTicks, fade + Shell().frame.delta);
        alpha = fade * 0.1f;
        if (openPage != kNoPage) drawnPage = static_cast<uint8_t>(openPage);
    } else if (pageClock < 40.0f) {
        fade = 0.0f;
        alpha = (40.0f - pageClock) * 0.1f;
    }
    MessageText* text = frontend.menu.messageText.get();
    if (drawnPage != kSavePage || !text || !saveWindow) return;
    Matrix window;
    saveWindow->GetMatrix(window);
    text->centred = 1;
    text->SetBoxSize(6.0f, 2.0f);
    text->DrawString3D("SAVE", Matrix::Translation(0.0f, 2.0f, -0.01f) * window, kRowSize, alpha);
    text->DrawString3D("LOAD", Matrix::Translation(0.0f, -2.0f, -0.01f) * window, kRowSize, alpha);
}

}  // namespace bex
