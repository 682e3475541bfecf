/*
 * Runs the open page's life from opening to closing and calls the page's update and draw steps in
 * order. openPage names a page that opens or stands open; optionsClosingPage remembers it after
 * ClosePage has cleared openPage. The page clock rises to kPageOpen and waits there, then the
 * close countdown sends it to 31, from where it runs to 75 and back to 0. Frame calls
 * UpdatePlateMenu first, so a page opened or closed by a button is seen here in the same frame.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kCloseStart = 31.0f;
constexpr float kCloseEnd = 75.0f;
constexpr float kWindowsOpenUntil = 40.0f;
constexpr float kRefreshAt = 59.0f;

bool IsWindowPage(int8_t page) {
    return page >= OptionsScreen::kGamePage && page <= OptionsScreen::kSavePage;
}

}  // namespace

// The windows of a page, reset when they start a move and drawn opening, open or closing.
void OptionsScreen::DrawPageWindows(int8_t page, bool reset, bool closing) {
    // The controller page has two windows and the others one; unused entries stay null and are
    // skipped below.
    MenuWindowFrame* windows[2] = {};
    if (page >= kGamePage && page <= kGraphicPage2) {
        windows[0] = pageWindow.get();
    } else if (page == kControllerPage) {
        windows[0] = playerWindow.get();
        windows[1] = keyWindow.get();
    } else if (page == kSavePage) {
        windows[0] = saveWindow.get();
    }
    for (MenuWindowFrame* window : windows) {
        if (!window) continue;
        if (reset) window->Reset();
        if (closing) {
            window->DrawClosing();
        } else if (page == openPage && pageClock < kPageOpen) {
            window->DrawOpening();
        } else {
            window->Draw();
        }
    }
}

void OptionsScreen::UpdatePage() {
    uint8_t& closingPage = Frontend().optionsClosingPage;
    if (IsWindowPage(openPage)) {
        const bool starting = pageClock < kPageOpen && pageTimeline.Crossed(0.0f);
        if (starting) {
            closingPage = static_cast<uint8_t>(openPage);
            row = 0;
            cursorMoveClock = 0.0f;
        }
        DrawPageWindows(openPage, starting, false);
    } else if (pageClock == 0.0f) {
        closingPage = 0;
    } else {
        // True on the one frame where the countdown falls to 59 or below, as from 59.5 to 58.5. On
        // the next frame the previous value is already 58.5.
        const bool refresh = previousCloseCountdown > kRefreshAt && closeCountdown <= kRefreshAt &&
                             closeCountdown > 0.0f;
        if (refresh) {
            // Whatever a save or load changed reaches the working copies before the next page.
            if (closingPage == kSavePage) {
                ReadOptions();
                WriteOptions();
                LoadControllerSetups();
                ApplyControllerSetups();
            }
            pageTimeline.Set(kCloseStart);
        }
        // From clock 31 to 40 the windows are still drawn open while their rows fade out, and past
        // 40 they close.
        if (closeCountdown != 0.0f) {
            DrawPageWindows(static_cast<int8_t>(closingPage), refresh,
                            pageClock > kWindowsOpenUntil);
        }
    }
    AdvancePageClock();

    // Taken after the clock has advanced, so input starts on the very frame the page reaches its
    // stop. Values change before they are drawn, so a change shows at once.
    const bool atStop = pageClock == kPageOpen;
    DrawOptionBoxes();
    if (openPage >= kGamePage && openPage <= kGraphicPage2 && atStop) ChangeValue();
    DrawOptionValues();
    if (openPage == kControllerPage && atStop) UpdateControllerPage();
    DrawControllerPage();
    DrawSaveLoadPage();
    if (IsWindowPage(openPage) && atStop) {
        UpdateRowCursor();
        if (openPage == kControllerPage) UpdatePlayerCursor();
    }
    DrawKeyConflict();
}

void OptionsScreen::AdvancePageClock() {
    const float delta = Shell().frame.delta;
    if (IsWindowPage(openPage)) {
        if (!pageTimeline.Crossed(kPageOpen)) pageTimeline.Advance(delta);
        // Overshoot is cut back to exactly kPageOpen, which lets UpdatePage compare the clock with
        // ==.
        if (pageTimeline.Crossed(kPageOpen)) pageTimeline.Set(kPageOpen);
    } else if (pageClock > kPageOpen) {
        pageTimeline.Advance(delta);
        if (pageClock >= kCloseEnd) pageTimeline.Set(0.0f);
    }
}

}  // namespace bex
