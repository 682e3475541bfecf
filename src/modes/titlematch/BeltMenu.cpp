/*
 * Runs the belt choice and the rules confirmation of the title match on one main clock. The
 * clock's value selects what is drawn and which input is read, and a confirm or cancel moves the
 * clock to start the next section. A confirmed belt sets the ladder length and the rules;
 * PickLadderOpponents later fills the ladder from the same belt's row, leaving out the player's
 * own superstar.
 */
#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/RulePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/titlematch/BeltTable.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kTakeCue = 6;
constexpr int kLeaveCue = 7;
constexpr int kSelectCue = 8;
constexpr int kBackCue = 11;
constexpr int kLeaveMovie = 0;
constexpr int kSelectMovie = 5;
constexpr int kMenuMusic = 0;

}  // namespace

void TitleMatchScreen::DrawBeltPlates() {
    if (!beltPlates) return;
    PlateCarousel& plates = *beltPlates;
    const float t = clock;
    // Input is off by default in each frame and is enabled again only in the resting state at 120,
    // so the plates cannot be turned during the animations.
    plates.SetInputEnabled(0);
    if (t < 120.0f) {
        if (TitleClock.Crossed(30.0f)) plates.Reset();
        plates.DrawIntro();
    } else if (t == 120.0f && TitleClock.Crossed(120.0f)) {
        plates.SetInputEnabled(1);
        ConfirmBelt();
        plates.Frame();
    } else if ((t > 120.0f && t < 210.0f) || (t > 840.0f && t <= 870.0f)) {
        if (TitleClock.Crossed(122.0f) || TitleClock.Crossed(841.0f)) plates.Reset();
        plates.DrawChosen();
    } else if (t > 900.0f && t <= 950.0f) {
        if (TitleClock.Crossed(901.0f)) plates.Reset();
        plates.DrawReturn();
    } else if (t >= 970.0f && t <= 1000.0f) {
        plates.Frame();
    }
    plates.EndDraw();
}

// Expects beltPlates to be set, which DrawBeltPlates has checked. A confirm made while the plates
// still scroll is remembered in pendingBeltConfirm and carried out in the first call that finds
// them at rest; until then cancel is ignored.
void TitleMatchScreen::ConfirmBelt() {
    FrontendObjects& frontend = Frontend();
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    const bool scrolling = beltPlates->scrollOffset != 0.0f;
    uint8_t& pending = frontend.pendingBeltConfirm;
    if (pressed & (kConfirm | kStart)) {
        if (scrolling) {
            pending = 1;
            return;
        }
    } else if (pending) {
        if (scrolling) return;
    } else {
        if (pressed & kCancel) {
            pending = 0;
            // 970 leads into the 970..1000 section of DrawBeltPlates, where the plates are still
            // run but ConfirmBelt is no longer called.
            TitleClock.Set(970.0f);
            PlayMenuSound(kLeaveCue);
            frontend.menuMovies.PlayEntry(kLeaveMovie);
            Shell().sound.PreloadBgm(frontend.menu.musicNames[kMenuMusic].data());
        }
        return;
    }
    // Cleared before the checks below, so a belt that is turned down is not tried again without a
    // new press.
    pending = 0;
    const int chosen = beltPlates->GetCurrent();
    if (chosen < 0 || chosen >= kBelts) return;
    // No superstar is excluded yet, as the player's choice comes later.
    std::array<uint8_t, kOpponentEntries> usable{};
    if (UsableOpponents(opponentTable[static_cast<size_t>(chosen)], kNone, usable) == 0) {
        // An empty row could never give an opponent; the belt is not offered.
        DebugLine("TitleMatchScreen: belt %d has no opponent in %s", chosen, kOpponentListPath);
        return;
    }
    belt = static_cast<uint8_t>(chosen);
    ladderLength = kBeltTable[belt].ladderLength;
    SetBeltRules();
    if (storageRing) storageRing->SetIndex(0);
    if (slotRing) slotRing->SetIndex(0);
    PlayMenuSound(kTakeCue);
    // One tick moves the clock off its resting value of 120 and into the section that draws the
    // chosen plate.
    TitleClock.Advance(1.0f);
}

void TitleMatchScreen::SetBeltRules() {
    // A belt number out of range falls back to the first belt, so the table is not read past its
    // end.
    const RuleValues& rules = kBeltTable[belt < kBelts ? belt : 0].rules;
    // The rules go to r0..r7 by position, so RuleValues may not hold more than these eight values.
    uint8_t* bytes[] = {&r0, &r1, &r2, &r3, &r4, &r5, &r6, &r7};
    for (size_t k = 0; k < rules.size(); ++k)
        *bytes[k] = static_cast<uint8_t>(rules[k]);
    if (rulePanel) rulePanel->SetValues(rules);
}

void TitleMatchScreen::ConfirmRules() {
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    if (pressed & (kConfirm | kStart)) {
        ListClock.Set(0.0f);
        TitleClock.Advance(1.0f);
        StampClock.Set(0.0f);
        PlayMenuSound(kSelectCue);
        if (editedPictures) editedPictures->SetCurrent(0);
        Frontend().menuMovies.PlayEntry(kSelectMovie);
        if (rosterRing) rosterRing->EnableAll();
        if (storageRing) storageRing->SetIndex(0);
        if (slotRing) slotRing->SetIndex(0);
        // Drops an earlier choice, so that coming back through the rules starts with no superstar
        // picked.
        playerSuperstar = kNone;
    } else if (pressed & kCancel) {
        // 900 starts the return section, in which DrawBeltPlates calls DrawReturn up to 950.
        TitleClock.Set(900.0f);
        PlayMenuSound(kBackCue);
    }
}

// Returns the number of matches and stores it in ladderLength as well. Leaving out the player's
// superstar can make the row shorter than the belt's ladder: with 11 usable opponents for the
// first belt's 12 matches, the ladder gets 11.
int TitleMatchScreen::PickLadderOpponents() {
    const auto& row = opponentTable[belt < kBelts ? belt : 0];
    std::array<uint8_t, kOpponentEntries> usable{};
    const int available = UsableOpponents(row, playerSuperstar, usable);
    int length = kBeltTable[belt < kBelts ? belt : 0].ladderLength;
    if (available < length) {
        DebugLine("TitleMatchScreen: belt %d offers %d opponents in %s; the ladder has %d matches",
                  belt, available, kOpponentListPath, available);
        length = available;
    }
    ladderLength = static_cast<int8_t>(length);
    DrawLadder(row, playerSuperstar, length, Shell().random, opponents);
    return length;
}

}  // namespace bex
