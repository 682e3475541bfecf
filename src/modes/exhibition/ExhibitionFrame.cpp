/*
 * Runs one frame of the exhibition screen: confirm input, drawing, the clock that carries the
 * screen from phase to phase, and the pick clocks. The clock waits at the values in kHolds until a
 * confirm that passes its tests sets it just past the hold or opens the confirm window. Drawing
 * comes before RunTimeline, so the clock's advance shows in the next frame. The match is loaded at
 * 310; the screen leaves for the results at 390 and for the main menu past 2030.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "match/MatchObjects.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// The clock rests at these values: -45 is pad assignment, 0 the rules, 120 the main positions and
// 240 the two seconds. Drawing code compares fClock with some of them by ==, so a changed hold has
// to be changed there too.
constexpr float kHolds[] = {-90.0f, -45.0f, 0.0f, 120.0f, 240.0f};
constexpr float kPickHold = 40.0f;

}  // namespace

void ExhibitionScreen::Frame() {
    Shell().pads.SetMenuEscape(true);
    // StartMatch leaves the clock at 351, so the rebuild happens in the first frame after the
    // match, before anything is drawn.
    if (clockTimeline.Crossed(351.0f)) RebuildAfterMatch();
    SetMenuSceneStates();
    bActivePad = static_cast<uint8_t>(Frontend().menuInput.GetActivePad());
    StartMenuMusic();
    material = WhiteMenuMaterial();
    Engine().graphics.SetMaterial(material);
    // While the confirm window is open no button reaches the hold behind it.
    if (fConfirmClock == 0.0f) ReadConfirms();
    Draw();
    if (fClock >= -80.0f && fClock <= 0.0f) DrawVsModel();
    DrawRules();
    if (fClock <= 30.0f || fClock >= 2000.0f) DrawBars();
    SetMenuOverlayStates();
    if (fClock > 30.0f && fClock <= 150.0f) {
        SelectMainFrame();
    } else if (fClock > 150.0f && fClock <= 270.0f) {
        SelectSecondsFrame();
    }
    RunTimeline();
    if (bStartPressed) LeavePadAssignment();
    if (fConfirmClock != 0.0f) RunConfirmWindow();
    AdvancePickClocks();
}

// Back from the match: the screens the loader freed are made again, once.
void ExhibitionScreen::RebuildAfterMatch() {
    GameMenu& menu = Frontend().menu;
    menu.ClearScreen();
    menu.RebuildAfterExhibition();
    if (menu.lights) menu.lights->DisableAll();
    EngineObjects& engine = Engine();
    engine.camera.ApplyViewport();
    engine.graphics.Clear(0, nullptr,
                          ClearFlag::kTarget | ClearFlag::kZBuffer | ClearFlag::kStencil,
                          kOpaqueBlack, 1.0f, 0);
    if (Match().stage.camera) Match().stage.camera->ApplyView();
    engine.camera.ApplySubViewport();
    bJoinIndex = 0;
    bSecondsFlag = 0;
}

void ExhibitionScreen::StartMenuMusic() {
    if (!clockTimeline.Crossed(-175.0f)) return;
    Shell().sound.PlayBgm(Frontend().menu.musicNames[kMenuMusicName].data(), kMusicDelay);
}

// Start, then the confirm button, each through the same tests; a test that moves the clock
// leaves nothing for the second button to find.
void ExhibitionScreen::ReadConfirms() {
    const uint32_t pressed = Shell().pads.Pressed(bActivePad) & kEdges;
    if (pressed & kStart) {
        ReadStartHold(pressed);
        ReadRulesHold(pressed);
        ReadMainsHold(pressed);
        ReadSecondsHold(pressed);
    }
    if (pressed & kConfirm) {
        ReadRulesHold(pressed);
        ReadMainsHold(pressed);
        ReadSecondsHold(pressed);
    }
}

// Start at pad assignment: a pad still choosing gives up its unfinished claim.
bool ExhibitionScreen::ReadStartHold(uint32_t) {
    if (!clockTimeline.Crossed(-45.0f) || fBackClock != 0.0f || bStartPressed) return false;
    bStartPressed = 1;
    PlayMenuSound(kStartCue);
    // A pad clock of 40 marks a finished claim. If pad 2 is still at 15, its clock returns to 0
    // and the join index steps back from 2 to 1.
    if (bJoinIndex < kPads && afPadClock[bJoinIndex] != 40.0f) {
        padTimelines[bJoinIndex].Set(0.0f);
        if (bJoinIndex > 0) --bJoinIndex;
    }
    return true;
}

bool ExhibitionScreen::ReadRulesHold(uint32_t) {
    if (!clockTimeline.Crossed(0.0f) || !PadMayAct(bActivePad) || fBackClock != 0.0f) return false;
    ClearParticipants();
    // Any value past 0 would leave the hold, but 1 is also the crossing at which the camera, title
    // bar B and the rule window restart.
    clockTimeline.Set(1.0f);
    bBackRequest = 0;
    PlayMenuSound(kStartCue);
    Frontend().menuMovies.PlayEntry(2);
    return true;
}

bool ExhibitionScreen::ReadMainsHold(uint32_t) {
    if (!clockTimeline.Crossed(120.0f) || !RosterCompleteTest() || !PadMayAct(bActivePad))
        return false;
    // 6 is the cursor before any position was picked.
    if (bSelectCursor >= kMainPositions || abStamp[bSelectCursor] != kStampDown) return false;
    // Types above 1 have no seconds to pick, so they are confirmed here. Types 0 and 1 go on to
    // the hold at 240 and open the window there.
    if (bExhibitionType > 1) {
        OpenConfirmWindow();
        return true;
    }
    clockTimeline.Set(121.0f);
    for (int p = 0; p < kMainPositions; ++p) {
        if (abStamp[static_cast<size_t>(p)] != 0) abStamp[static_cast<size_t>(p)] = kStampLifting;
    }
    bBackRequest = 0;
    return true;
}

bool ExhibitionScreen::ReadSecondsHold(uint32_t) {
    if (!clockTimeline.Crossed(240.0f) || abParticipant[4] == kEmpty ||
        abParticipant[5] == kEmpty || !PadMayAct(bActivePad))
        return false;
    // The seconds' stamps follow the four main ones: cursor 0 reads stamp 4 and cursor 1 reads
    // stamp 5.
    if (bSelectCursor >= 2 || abStamp[bSelectCursor + 4u] != kStampDown) return false;
    OpenConfirmWindow();
    return true;
}

void ExhibitionScreen::OpenConfirmWindow() {
    confirmTimeline.Set(1.0f);
    bBackRequest = 0;
}

// Sets the clock back to the first hold it crossed; true when one held.
bool ExhibitionScreen::HoldChain() {
    for (float hold : kHolds) {
        if (clockTimeline.Crossed(hold)) {
            clockTimeline.Set(hold);
            return true;
        }
    }
    return false;
}

void ExhibitionScreen::RunTimeline() {
    // Checked before the advance, so a resting clock stays put, and again after it, so a step
    // across a hold is pulled back. From 119.5 a step of 1 gives 120.5, which becomes 120.
    if (HoldChain()) return;
    // Going back, 271 jumps to 30, where the stretch up to the main positions begins, and 150
    // jumps to -45, where the stretch up to the rules begins. Going forward, types above 1 jump
    // from 150 to 269 and so pass over the seconds' hold at 240.
    if (bBackRequest) {
        if (clockTimeline.Crossed(271.0f)) {
            clockTimeline.Set(30.0f);
        } else if (clockTimeline.Crossed(150.0f)) {
            clockTimeline.Set(-45.0f);
        }
    } else if (clockTimeline.Crossed(150.0f) && bExhibitionType > 1) {
        clockTimeline.Set(269.0f);
    }
    clockTimeline.Advance(Shell().frame.delta);
    HoldChain();
    if (clockTimeline.Crossed(390.0f)) {
        LeaveTo(GameMenu::kResults);
    } else if (fClock > 2030.0f) {
        LeaveTo(GameMenu::kMainMenu);
    }
    if (clockTimeline.Crossed(310.0f)) StartMatch();
    // Once the rules are reached the way back is over, and the next phase runs forward.
    if (clockTimeline.Crossed(0.0f)) bBackRequest = 0;
}

// The screen is reset before it reports the next one, so it is ready when entered again.
void ExhibitionScreen::LeaveTo(uint8_t mode) {
    for (auto* carousels : {&apPresetCarousel, &apEditCarousel}) {
        for (auto& carousel : *carousels) {
            if (carousel) carousel->EnableAll();
        }
    }
    Reenter();
    bNextMode = mode;
}

void ExhibitionScreen::StartMatch() {
    // The loader has no case for a random pick; it gets a real superstar instead.
    ResolveRandomPicks();
    LoadMatch();
    clockTimeline.Set(351.0f);
}

void ExhibitionScreen::AdvancePickClocks() {
    const float delta = Shell().frame.delta;
    for (int p = 0; p < kPositions; ++p) {
        const size_t i = static_cast<size_t>(p);
        MenuTimeline& pick = pickTimelines[i];
        const float now = afPickClock[i];
        // A clock at 0 is idle and one resting at 40 is held, so neither advances. A pick that is
        // sent on past 40 runs to 70 and becomes idle again.
        if (now == 0.0f || (now == kPickHold && pick.Crossed(kPickHold))) continue;
        pick.Advance(delta);
        // The profile id is empty between 39 and 59, and is then read from the carousel, so it
        // shows the superstar chosen by that time.
        if (pick.Crossed(39.0f)) abProfileId[i] = 0;
        if (pick.Crossed(59.0f) && apPresetCarousel[i])
            abProfileId[i] = apPresetCarousel[i]->GetCurrentId();
        if (pick.Crossed(70.0f)) pick.Set(0.0f);
        if (pick.Crossed(kPickHold)) pick.Set(kPickHold);
    }
}

}  // namespace bex
