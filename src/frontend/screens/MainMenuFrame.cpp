#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/screens/NewTitleScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
using namespace menu_keys;
constexpr int kPromptSe = 100;
constexpr int kIntroSe = 108;

const char* MenuMusic(int name) {
    return Frontend().menu.musicNames[static_cast<size_t>(name)].data();
}

}  // namespace

void MainMenuScreen::Frame() {
    nextMode = 0;
    ReturnFromDemo();
    SetMenuSceneStates();
    activePad = static_cast<uint8_t>(Frontend().menuInput.GetActivePad());
    ReadStartPrompt();
    Shell().pads.SetMenuEscape(true);
    if (mainTimeline.Crossed(150.0f) && plates && plates->GetCurrent() != kOptionsPlate)
        Shell().sound.StopBgm(false);
    DrawScene();
    SetMenuOverlayStates();
    DrawTitleBar();
    AdvanceMainClock();
    RunKeyTimes();
    if (mainTimeline.Crossed(1060.0f)) QuitGame();
    DrawSystemMessage();
    CapIdleDraw();
}

// Standing at the plates, where only the cursor bobs and the wall's movie runs, a frame is drawn
// for every third tick at most (the movie has ten frames a second): the ticks run as always, and
// the frames between are left out where the device can, so that an idle menu takes a small
// share of the processor.
void MainMenuScreen::CapIdleDraw() {
    const SystemMessages& messages = Shell().systemMessages;
    const bool standing = clock == 120.0f && plates && plates->scrollClock == 0.0f &&
                          dialogClock == 0.0f && messages.ShownCount() == 0 &&
                          messages.animationClock < 0.0f && messages.textTimer < 0.0f &&
                          (Shell().pads.Pressed(activePad) & kEdges) == 0;
    if (!standing) {
        ticksSinceDrawn = 0.0f;
        return;
    }
    ticksSinceDrawn += Shell().frame.delta;
    if (ticksSinceDrawn < kIdleDrawTicks) {
        Engine().graphics.mayDropFrame = true;
        return;
    }
    ticksSinceDrawn = 0.0f;
}

// The demo freed every other screen; they are made again before the prompt comes back.
void MainMenuScreen::ReturnFromDemo() {
    if (!mainTimeline.Crossed(561.0f)) return;
    Frontend().menu.RebuildAfterDemo();
    SoundManager& sound = Shell().sound;
    sound.PlayBgm(MenuMusic(0), 0);
    sound.PlaySe(kPromptSe, 0, false);
    EngineObjects& engine = Engine();
    engine.camera.ApplyViewport();
    engine.graphics.Clear(0, nullptr,
                          ClearFlag::kTarget | ClearFlag::kZBuffer | ClearFlag::kStencil,
                          kOpaqueBlack, 1.0f, 0);
    Match().stage.camera->ApplyView();
    engine.camera.ApplySubViewport();
}

void MainMenuScreen::ReadStartPrompt() {
    if (!mainTimeline.Crossed(5.0f)) return;
    SoundManager& sound = Shell().sound;
    sound.PlaySe(kPromptSe, 0, false);
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    if ((pressed & (kConfirm | kStart)) == 0) return;
    mainTimeline.Set(6.0f);
    Frontend().menuMovies.PlayEntry(0);
    sound.FlushAllSe();
}

// The clock stands still at the two holds, 5 and 120, until an event moves it.
void MainMenuScreen::AdvanceMainClock() {
    if (!mainTimeline.Crossed(5.0f) && !mainTimeline.Crossed(120.0f))
        mainTimeline.Advance(Shell().frame.delta);
    if (mainTimeline.Crossed(4.0f)) {
        SoundManager& sound = Shell().sound;
        sound.FlushAllSe();
        sound.PlaySe(kPromptSe, 0, false);
        sound.PlaySe(kIntroSe, 0, false);
    }
    if (mainTimeline.Crossed(5.0f)) {
        mainTimeline.Set(5.0f);
    } else if (mainTimeline.Crossed(120.0f)) {
        mainTimeline.Set(120.0f);
    }
}

void MainMenuScreen::RunKeyTimes() {
    if (mainTimeline.Crossed(260.0f)) {
        mainTimeline.Set(0.0f);
        idleCounter = 0.0f;
    }
    if (mainTimeline.Crossed(360.0f)) {
        Shell().sound.PlayBgm(MenuMusic(0), 0);
        mainTimeline.Set(120.0f);
    }
    if (mainTimeline.Crossed(152.0f) && plates)
        nextMode = static_cast<int8_t>(plates->GetCurrent() + 1);
    if (mainTimeline.Crossed(560.0f)) {
        IdleTimeOut();
    } else if (clock >= 660.0f && clock < 699.0f) {
        mainTimeline.Set(0.0f);
        idleCounter = 0.0f;
    } else if (clock >= 760.0f && clock < 1000.0f) {
        mainTimeline.Set(120.0f);
        idleCounter = 0.0f;
    }
    if (clock == 5.0f) {
        idleCounter += Shell().frame.delta;
        if (idleCounter >= kIdleTicks) {
            idleCounter = 0.0f;
            mainTimeline.Set(500.0f);
        }
    }
}

// Left alone at the prompt, the menu alternates the demo match and the new-title screen.
void MainMenuScreen::IdleTimeOut() {
    FrontendObjects& frontend = Frontend();
    SoundManager& sound = Shell().sound;
    frontend.menuMovies.Stop();
    sound.StopSe(kPromptSe);
    if (idleToggle == 1) {
        frontend.menu.ReleaseForDemoMatch();
        mainTimeline.Set(561.0f);
        idleToggle = 0;
        Shell().root.state = RootState::kDemoSetUp;
        return;
    }
    Reset();
    if (NewTitleScreen* newTitle = frontend.menu.NewTitle()) newTitle->Restart();
    nextMode = GameMenu::kNewTitle;
    idleToggle = 1;
    sound.StopBgm(false);
    frontend.demo.ClearPadWatch();
    frontend.demo.SnapshotPads();
}

// The system message window, run here because the save in the quit dialog asks through it.
void MainMenuScreen::DrawSystemMessage() {
    if (RenderDevice* device = Shell().app.Device())
        device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    SystemMessages& messages = Shell().systemMessages;
    if (messages.textTimer >= 0.0f) {
        messages.EndTextFade();
    } else if (messages.animationClock >= 0.0f) {
        messages.AnimateWindow();
    } else if (messages.ShownCount() == 0) {
        return;
    }
    messages.DrawWindow();
    if (messages.animationClock >= 0.0f) return;
    MessageDef* top = messages.Top();
    if (!top) return;
    // While the text fades no answer stands, as the window's own draw has it.
    if (messages.textTimer >= 0.0f) {
        messages.answer = MessageAnswer::kNone;
    } else {
        messages.HandleInput(*top);
    }
    if (top->type != 2 && top->type != 3) messages.DrawText(*top);
}

}  // namespace bex
