/*
 * Drives the list of plates and turns its buttons into opening, closing, saving and leaving.
 * UpdatePlateMenu picks what to draw from the main clock and reads buttons only while that clock
 * stands at 120 and no page is closing. OpenPage and ClosePage set openPage and the close
 * countdown, which UpdatePage follows in the same frame. Edits are held in working copies: confirm
 * stores them in the settings, cancel reads the settings again.
 */
#include <algorithm>

#include "common/OptionFlags.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kOpenCue = 6;
constexpr int kLeaveCue = 7;
constexpr int kOptionsPlateMenuConfirmCue = 19;
constexpr int kOptionsPlateMenuCancelCue = 11;
constexpr int kLeaveMovie = 0;
constexpr float kMoviePlateStart = 200.0f;
constexpr float kReturnStart = 45.0f;
// The full movie of each movie plate, by plate 5 to 7.
constexpr int kOptionsPlateMenuPlateMovies[3] = {15, 13, 66};

bool IsOptionPage(int8_t page) {
    return page >= OptionsScreen::kGamePage && page <= OptionsScreen::kGraphicPage2;
}

}  // namespace

void OptionsScreen::UpdatePlateMenu() {
    if (!plates) return;
    const bool atList = mainTimeline.Crossed(120.0f);
    // The plates take no input during the intro, a movie, the way out or a running save or load.
    plates->SetInputEnabled(atList && saveState == kNoSave ? 1 : 0);
    const float c = mainClock;
    if (saveState != kNoSave) {
        DrawPlates();
    } else if (c < 120.0f) {
        // Between 230 and 330, while a movie page has the screen, no branch draws the plates.
        plates->DrawIntro();
    } else if (c >= 330.0f) {
        plates->Frame();
    } else if (c < 230.0f) {
        if (atList && closeCountdown == 0.0f) {
            // The wait runs down only here, so it does not shrink while a page is still closing.
            inputWait = std::max(0.0f, inputWait - Shell().frame.delta);
            ReadPageButtons(Shell().pads.Pressed(static_cast<uint8_t>(activePad)) & kEdges);
        }
        DrawPlates();
    }
    plates->EndDraw();
    AdvanceCloseCountdown();
}

void OptionsScreen::ReadPageButtons(uint32_t pressed) {
    uint8_t& held = Frontend().optionsPendingConfirm;
    const bool scrolling = plates->scrollClock != 0.0f;
    const bool waited = inputWait == 0.0f;
    // A held confirm acts as a new press, but only with the list showing. On an open page it must
    // not count, or it would close or save that page.
    if ((pressed & kConfirm) || (held && openPage == kNoPage)) {
        if (openPage == kNoPage) {
            ConfirmOnList(scrolling);
        } else if (IsOptionPage(openPage) && waited) {
            Shell().settings.SetOptions(optionBytes);
            WriteOptions();
            ClosePage(kOptionsPlateMenuConfirmCue);
        } else if (openPage == kSavePage && waited) {
            saveState = row == 0 ? kSaving : kLoading;
        }
    } else if ((pressed & kCancel) && openPage != kControllerPage && waited) {
        if (openPage == kNoPage) {
            // Leaving the list: Apply runs first, then the main clock is moved off its stop at 120
            // so that it runs on to 151, where Frame sets nextMode to 0. The return keeps
            // ClosePage from starting a countdown with no page to close.
            if (optionWord1 & GameOption::kBackgroundMoviesOff)
                Frontend().menuMovies.StopAllMovies();
            Shell().settings.Apply();
            mainTimeline.Set(121.0f);
            PlayMenuSound(kLeaveCue);
            Frontend().menuMovies.PlayEntry(kLeaveMovie);
            return;
        }
        if (IsOptionPage(openPage)) {
            ReadOptions();
            WriteOptions();
        }
        if (openPage == kGamePage) {
            // The edited bytes were not handed to SetOptions, so reading the record again drops
            // them. The sound manager is given its three volumes anew because it is set separately
            // from the record.
            Shell().settings.GetOptions(optionBytes);
            SoundManager& sound = Shell().sound;
            sound.SetSeVolume(optionBytes[Option::kSeVolume]);
            sound.SetBgmVolume(optionBytes[Option::kMusicVolume]);
            sound.SetVoiceVolume(optionBytes[Option::kVoiceVolume]);
        }
        ClosePage(kOptionsPlateMenuCancelCue);
    } else if (pressed & kStart) {
        if (openPage == kNoPage) {
            ConfirmOnList(scrolling);
        } else if (IsOptionPage(openPage) && waited) {
            // Start puts defaults into the open option page and leaves it open, so a confirm is
            // still needed to store them.
            if (openPage == kGamePage) DefaultGamePage();
            if (openPage == kGraphicPage1) DefaultGraphicPage1();
            if (openPage == kGraphicPage2) DefaultGraphicPage2();
        } else if (openPage == kSavePage && waited) {
            saveState = row == 0 ? kSaving : kLoading;
        }
    }
}

// A confirm while the list still scrolls is held and carried out on the plate it stops on.
void OptionsScreen::ConfirmOnList(bool scrolling) {
    uint8_t& held = Frontend().optionsPendingConfirm;
    if (scrolling) {
        held = 1;
        return;
    }
    // Cleared before the page opens, so one press opens one page.
    held = 0;
    OpenPage(plates->GetCurrent());
}

void OptionsScreen::OpenPage(int8_t plate) {
    if (plate < 0 || plate >= kPlates) return;
    // Plates count from 0 and pages from 1, with 0 to 4 opening windows and 5 onwards playing
    // movies. Plate 5 becomes page 6 and plays entry 15.
    const auto page = static_cast<int8_t>(plate + 1);
    openPage = page;
    previousPage = page;
    Frontend().optionsReturningPage = page;
    SettingsRecord& settings = Shell().settings;
    if (page >= 6) {
        // Movie pages skip the plate reset and the input wait below; the main clock goes to 200
        // and the music stops instead.
        Frontend().menuMovies.PlayEntry(kOptionsPlateMenuPlateMovies[page - 6]);
        mainTimeline.Set(kMoviePlateStart);
        Shell().sound.StopBgm(false);
        return;
    }
    if (IsOptionPage(page)) {
        // Working copies are loaded at each opening, so edits cancelled on a graphic page do not
        // show up again.
        settings.GetOptions(optionBytes);
        ReadOptions();
        if (page == kGamePage) Shell().movieLayer.SetBackgroundMovies(true);
    } else if (page == kControllerPage) {
        LoadControllerSetups();
    }
    plates->Reset();
    row = 0;
    PlayMenuSound(kOpenCue);
    inputWait = kInputWaitTicks;
}

void OptionsScreen::ClosePage(int cue) {
    openPage = kNoPage;
    closeCountdown = kCloseTicks;
    // Half a tick above the countdown, because AdvanceCloseCountdown stands still unless both
    // values are above 0.
    previousCloseCountdown = kCloseTicks + 0.5f;
    inputWait = kInputWaitTicks;
    // A negative cue closes the page without a sound.
    if (cue >= 0) PlayMenuSound(cue);
}

// The plates follow the pages: chosen while a page is open, returning while it closes.
void OptionsScreen::DrawPlates() {
    // openPage is already cleared while a page closes, so the kind of return is taken from the
    // page remembered by OpenPage.
    const bool turn = Frontend().optionsReturningPage == kControllerPage;
    if (openPage >= kGamePage && openPage <= kSavePage) {
        if (openPage == kControllerPage) {
            plates->DrawChosenTurn();
        } else {
            plates->DrawChosen();
        }
    } else if (closeCountdown == 0.0f) {
        plates->Frame();
    } else if (closeCountdown > kReturnStart) {
        if (turn) {
            plates->DrawChosenTurn();
        } else {
            plates->DrawChosen();
        }
    } else {
        // Resets the plates once, on the first frame drawn at or below 45, so that the return
        // starts from its beginning.
        if (previousCloseCountdown > kReturnStart) plates->Reset();
        if (turn) {
            plates->DrawReturnTurn();
        } else {
            plates->DrawReturn();
        }
    }
}

void OptionsScreen::AdvanceCloseCountdown() {
    if (closeCountdown <= 0.0f || previousCloseCountdown <= 0.0f) return;
    // The value before the step is kept so that others can tell when the countdown passes a mark.
    // At the end, 0.4 less a step of 1 becomes 0, with the previous value put back to its resting
    // 0.5.
    previousCloseCountdown = closeCountdown;
    closeCountdown -= Shell().frame.delta;
    if (closeCountdown <= 0.0f) {
        closeCountdown = 0.0f;
        previousCloseCountdown = 0.5f;
    }
}

}  // namespace bex
