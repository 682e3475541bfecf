/*
 * Draws the rows of the open options page and moves the cursor among them. UpdatePage calls
 * DrawOptionBoxes for the bars behind the rows, then DrawOptionValues for the labels and values,
 * and UpdateRowCursor once the page has finished opening. Bars and text are placed in the space of
 * the page's window, while the cursor has world places of its own. The same row spacing is thus
 * written in kPageRows, in kCursors and as plain numbers in both draw methods, so moving a row
 * means changing them together.
 */
#include <algorithm>

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PopupBox.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF404040u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kOptionRowsCentre = MenuTextRenderer::kCentre;
constexpr float kOptionRowsFront = -0.01f;
constexpr float kLabelSize = 1.4f;
constexpr float kChosenSize = 1.3f;
constexpr float kOtherSize = 0.95f;
constexpr float kNoteSize = 1.2f;
constexpr int kOptionRowsMoveCue = 17;
constexpr float kCursorScale = 1.25f;
constexpr float kCursorDepth = -60.01f;

struct RowLayout {
    float x;     // label
    float top;   // y of row 0
    float step;  // y from one row to the next
    float boxWidth;
};
// Indexed by page - 1 for the game page and the two graphic pages. Row r stands at top - step * r,
// so row 3 of the second entry is at 4.8 - 4.2 = 0.6.
constexpr RowLayout kPageRows[3] = {
    {-9.0f, 4.25f, 1.75f, 9.5f}, {-8.0f, 4.8f, 1.4f, 11.0f}, {-8.0f, 4.8f, 1.45f, 11.0f}};

// The position in a label table is the row number, and the loops in DrawOptionValues carry the row
// counts 6, 8 and 7 by hand. A new label needs its loop bound, its value and its bar changed as
// well.
constexpr const char* kGameLabels[] = {"Difficulty",   "Entrance Interference", "Background Movies",
                                       "Music Volume", "Sound Volume",          "Voice Volume"};
constexpr const char* kGraphic1Labels[] = {"Stamina Meter",  "Voltage Meter",  "Target Indicator",
                                           "Item Indicator", "Damage Effects", "Double Feature",
                                           "Pyro",           "Spot Light"};
constexpr const char* kGraphic2Labels[] = {
    "Hall Quality", "Texture Quality", "Superstar Quality", "Entrance Megasvizo Movies", "Lighting",
    "Fog",          "Camera Flash"};
constexpr const char* kLevels[3] = {"Low", "Middle", "High"};
constexpr const char* kDifficulties[3] = {"Easy", "Normal", "Hard"};

// The row cursor's place in the world, by page 1 to 5.
struct CursorLayout {
    float x, top, step;
};
constexpr CursorLayout kCursors[5] = {{-15.0f, -0.45f, 1.75f},
                                      {-15.0f, 0.0f, 1.4f},
                                      {-15.0f, 0.0f, 1.4f},
                                      {2.5f, 8.5f, 1.75f},
                                      {-10.0f, -3.0f, 4.0f}};

// The translation stands on the left, so the offset is applied in window space first and the row
// then follows the window's own placement.
Matrix RowAt(float x, float y, const Matrix& window, float z = kOptionRowsFront) {
    return Matrix::Translation(x, y, z) * window;
}

}  // namespace

void OptionsScreen::UpdateRowCursor() {
    // Nothing moves or is drawn while a save or load runs. The controller page shows this cursor
    // only while capturing is set.
    if (saveState != kNoSave || openPage < kGamePage || openPage > kSavePage) return;
    if (openPage == kControllerPage && !capturing) return;
    uint8_t& previousRow = Frontend().optionsPreviousRow;
    const int last = LastRow(openPage);
    // A clock of 0 means the cursor rests, and only then is a direction read. A move starts at 1,
    // runs to kCursorMoveTicks and is put back to 0 on the following frame, so input during a
    // slide is ignored.
    if (cursorMoveClock == 0.0f) {
        previousRow = static_cast<uint8_t>(row);
        const int8_t direction =
            Frontend().menuInput.menuDirection[static_cast<size_t>(activePad & 3)];
        if (openPage != kControllerPage &&
            (direction == MenuInput::kUp || direction == MenuInput::kDown)) {
            if (direction == MenuInput::kUp) {
                // Both ends wrap: up from row 0 goes to the last row, down from the last row goes
                // to 0. previousRow still holds the old row, which is where the slide starts.
                row = static_cast<int8_t>(row <= 0 ? last : row - 1);
            } else {
                row = static_cast<int8_t>(row >= last ? 0 : row + 1);
            }
            PlayMenuSound(kOptionRowsMoveCue);
            cursorMoveClock = 1.0f;
        }
    } else if (cursorMoveClock >= kCursorMoveTicks) {
        cursorMoveClock = 0.0f;
        // Both ends of the slide must be the same row before the clock rests at 0, because the
        // blend below then shows previousRow alone.
        previousRow = static_cast<uint8_t>(row);
    } else {
        cursorMoveClock = std::min(kCursorMoveTicks, cursorMoveClock + Shell().frame.delta);
    }

    const CursorLayout& at = kCursors[openPage - 1];
    const float c = cursorMoveClock;
    const float from = at.top - at.step * static_cast<float>(previousRow);
    // The clamp keeps the target on the page should row be larger than its last row.
    const float to = at.top - at.step * static_cast<float>(std::min<int>(row, last));
    // Linear blend by the move clock. On the game page a step from row 0 to row 1 goes from -0.45
    // to -2.2, and halfway through it gives -1.325.
    const float y = (from * (kCursorMoveTicks - c) + to * c) / kCursorMoveTicks;
    // The cursor comes after the page's windows and rows, so their depth is cleared to keep them
    // from hiding it.
    ClearMenuDepth();
    Engine().graphics.SetMaterial(material);
    DrawQuad(cursorQuad, cursorTexture,
             Matrix::Scaling(kCursorScale, kCursorScale, 1.0f) *
                 Matrix::Translation(at.x, y, kCursorDepth));
}

void OptionsScreen::DrawOptionValues() {
    if (openPage < kGamePage || openPage > kGraphicPage2 || !pageWindow) return;
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (!text) return;
    Matrix window;
    pageWindow->GetMatrix(window);
    const RowLayout& layout = kPageRows[openPage - 1];
    const auto label = [&](const char* name, int r) {
        text->AddString(name,
                        RowAt(layout.x, layout.top - layout.step * static_cast<float>(r), window),
                        kLabelSize, kWhite, kOptionRowsCentre);
    };
    // The chosen value is larger and white, the others smaller and grey. The caller decides which
    // one is chosen, so a stored value that matches no choice leaves them all grey.
    const auto value = [&](const char* name, float x, float y, bool chosen,
                           float z = kOptionRowsFront) {
        text->AddString(name, RowAt(x, y, window, z), chosen ? kChosenSize : kOtherSize,
                        chosen ? kWhite : kGrey, kOptionRowsCentre);
    };
    const auto onOff = [&](bool on, float onX, float offX, float y) {
        value("On", onX, y, on);
        value("Off", offX, y, !on);
    };

    // The strings of one frame are gathered between this Clear and the Flush at the end, so an
    // early return added in between would skip the Flush.
    text->Clear();
    text->SetBoxSize(layout.boxWidth, 2.0f);
    if (openPage == kGamePage) {
        for (int r = 0; r < 6; ++r)
            label(kGameLabels[r], r);
        // The three choices stand at x 0, 5.5 and 11 on the row of the first label.
        for (int k = 0; k < 3; ++k)
            value(kDifficulties[k], 5.5f * static_cast<float>(k), 4.25f,
                  optionBytes[Option::kDifficulty] == k);
        onOff(optionBytes[Option::kSecondRuleBit8000] != 0, 2.5f, 8.0f, 2.5f);
        // The bit means off, so a clear bit shows On. The interference row above reads a byte
        // where nonzero means On.
        onOff((optionWord1 & GameOption::kBackgroundMoviesOff) == 0, 2.5f, 8.0f, 0.75f);
        const int volumes[3] = {Option::kMusicVolume, Option::kSeVolume, Option::kVoiceVolume};
        for (int i = 0; i < 3; ++i) {
            // Volume rows are rows 3 to 5 of the page: 4.25 - 1.75 * 3 = -1, which is where this
            // count starts.
            const float y = -1.0f - 1.75f * static_cast<float>(i);
            text->AddString("Min", RowAt(-2.5f, y, window), kOtherSize, kWhite, kOptionRowsCentre);
            text->AddString("Max", RowAt(13.5f, y, window), kOtherSize, kWhite, kOptionRowsCentre);
            // Volume bytes are scaled against 15, so 0 puts the knob at the left end, 15 at the
            // right end and 5 at a third of the way.
            DrawSlider(RowAt(5.5f, y, window),
                       static_cast<float>(optionBytes[static_cast<size_t>(volumes[i])]) / 15.0f);
        }
    } else if (openPage == kGraphicPage1) {
        for (int r = 0; r < 8; ++r)
            label(kGraphic1Labels[r], r);
        const int bytes[6] = {Option::kRuleBit4,     Option::kRuleBit2,  Option::kRuleBit8,
                              Option::kRuleBit10000, Option::kParticles, Option::kRuleBit10};
        for (int r = 0; r < 8; ++r) {
            // The first six rows read option bytes and the last two read off bits in optionWord1.
            // The test on r also keeps bytes from being indexed past its six entries.
            const bool on = r < 6    ? optionBytes[static_cast<size_t>(bytes[r])] != 0
                            : r == 6 ? (optionWord1 & GameOption::kFireworksOff) == 0
                                     : (optionWord1 & GameOption::kSpotLightsOff) == 0;
            onOff(on, 4.5f, 10.0f, 4.8f - 1.4f * static_cast<float>(r));
        }
    } else {
        for (int r = 0; r < 7; ++r)
            label(kGraphic2Labels[r], r);
        text->SetBoxSize(11.0f, 2.0f);
        text->AddString("}", RowAt(-14.25f, 3.5f, window), kNoteSize, kWhite, kOptionRowsCentre);
        text->AddString("}", RowAt(-8.5f, -5.05f, window), kNoteSize, kWhite, kOptionRowsCentre);
        text->SetBoxSize(23.0f, 2.0f);
        text->AddString(":This option will work completely, after restarting the game.",
                        RowAt(3.5f, -5.25f, window), kNoteSize, kWhite, kOptionRowsCentre);
        const int8_t levels[3] = {hallLevel, textureLevel, superstarLevel};
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k)
                value(kLevels[k], 3.5f + 3.75f * static_cast<float>(k),
                      4.8f - 1.45f * static_cast<float>(r), levels[r] == k, -kOptionRowsFront);
        }
        // These are all off bits, spread over two option words, and are turned round here so that
        // true means On for the four rows below the quality levels.
        const bool on[4] = {(optionWord1 & GameOption::kEntranceMoviesOff) == 0,
                            (optionWord2 & FeatureOff::kLighting) == 0,
                            (optionWord2 & FeatureOff::kFog) == 0,
                            (optionWord1 & GameOption::kCameraFlashesOff) == 0};
        for (int j = 0; j < 4; ++j) {
            const float y = 0.4f - 1.45f * static_cast<float>(j);
            // Camera Flash gets a special look when it is off and the hall quality is below High:
            // Off turns red instead of white, and On stays grey.
            if (j == 3 && !on[j] && hallLevel < kHigh) {
                value("On", 4.5f, y, false);
                text->AddString("Off", RowAt(10.0f, y, window), kChosenSize, kRed,
                                kOptionRowsCentre);
            } else {
                onOff(on[j], 4.5f, 10.0f, y);
            }
        }
    }
    text->Flush();
}

// Draws a volume bar and its knob at once in the space of the row; fill runs from 0 to 1.
void OptionsScreen::DrawSlider(const Matrix& row, float fill) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    // Lighting is turned off for both quads and then put back from the engine's own setting, so
    // later drawing finds the state it expects.
    device->SetRenderState(RenderState::Lighting, 0);
    Engine().graphics.SetAlphaBlend();
    DrawQuad(unitQuad, sliderTextures[0], Matrix::Scaling(6.675f, 0.375f, 1.0f) * row);
    // The knob's centre runs from -6 to 6, so a fill of 0.25 puts it at -3. With its half width of
    // 0.375 it reaches 6.375 and stays within the bar's 6.675. Its z shift adds to the one already
    // in row, which keeps it off the bar's plane.
    DrawQuad(unitQuad, sliderTextures[1],
             Matrix::Scaling(0.375f, 0.375f, 1.0f) *
                 Matrix::Translation(12.0f * fill - 6.0f, 0.0f, kOptionRowsFront) * row);
    device->SetRenderState(RenderState::Lighting, Engine().graphics.lighting ? 1 : 0);
}

void OptionsScreen::DrawOptionBoxes() {
    // The boxes are shared by the pages, so their width is set anew early in a page's opening.
    // SkipToOpen passes over the boxes' own opening.
    if (pageTimeline.Crossed(1.0f) && openPage >= kGamePage && openPage <= kSavePage) {
        const float width = openPage <= kGraphicPage2     ? 28.0f
                            : openPage == kControllerPage ? 14.0f
                                                          : 19.0f;
        for (std::unique_ptr<PopupBox>& box : rowBoxes) {
            if (!box) continue;
            box->Open3D(width, 1.0f, 0);
            box->SkipToOpen();
        }
    }
    int8_t page = openPage;
    float alpha = 0.5f;
    // With no window page open, the rows of the page being closed are drawn on while the page
    // clock runs from 31 to 40.
    if (page < kGamePage || page > kSavePage) {
        page = static_cast<int8_t>(Frontend().optionsClosingPage);
        if (page < kGamePage || page > kSavePage || pageClock < 31.0f || pageClock >= 40.0f) return;
        // Fades from 0.45 at clock 31 through 0.25 at 35 towards 0 at 40.
        alpha = 0.5f * (40.0f - pageClock) * 0.1f;
    }
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    TextureEntry* bar = colourBars[static_cast<size_t>(page - 1)];
    device->SetTexture(0, bar ? bar->texture : nullptr);
    size_t next = 0;
    const auto draw = [&](MenuWindowFrame* window, int rows, float top, float step) {
        if (!window) return;
        Matrix placement;
        window->GetMatrix(placement);
        for (int r = 0; r < rows; ++r) {
            // next runs on across both windows of the controller page, so its keys take the boxes
            // after the four player rows. The remainder wraps the index should a page need more
            // boxes than there are.
            PopupBox* box = rowBoxes[next++ % rowBoxes.size()].get();
            if (box) box->Draw3D(RowAt(0.0f, top - step * static_cast<float>(r), placement), alpha);
        }
    };
    switch (page) {
        case kGamePage:
            draw(pageWindow.get(), 6, 4.25f, 1.75f);
            break;
        case kGraphicPage1:
            draw(pageWindow.get(), 8, 4.8f, 1.4f);
            break;
        case kGraphicPage2:
            draw(pageWindow.get(), 7, 4.8f, 1.45f);
            break;
        case kControllerPage:
            draw(playerWindow.get(), 4, 3.5f, 2.3f);
            draw(keyWindow.get(), 11, 8.75f, 1.75f);
            break;
        default:
            draw(saveWindow.get(), 2, 2.0f, 4.0f);
            break;
    }
}

}  // namespace bex
