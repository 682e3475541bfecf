/*
 * Runs the new-title screen on its own clock. Init makes the title picture and its quad, Restart
 * rewinds the screen, and Frame draws, steps the clock and, at kHandOver, starts the menu music
 * and sets nextMode to 0. The clock rests at 0 until something else moves it, so Frame alone does
 * not bring the hand-over about.
 */
#include "frontend/screens/NewTitleScreen.h"

#include "engine/EngineObjects.h"
#include "engine/scene/FrameTreeGround.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kNewTitleScreenQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kWriteOnly = 8;
constexpr uint32_t kNewTitleScreenWhite = 0xFFFFFFFFu;

// 50 x 25, the top row of texels left out.
constexpr ColouredVertex kTitleQuad[4] = {
    {-25.0f, 12.5f, 0.0f, kNewTitleScreenWhite, 0.0f, 0.01f},
    {25.0f, 12.5f, 0.0f, kNewTitleScreenWhite, 1.0f, 0.01f},
    {-25.0f, -12.5f, 0.0f, kNewTitleScreenWhite, 0.0f, 1.0f},
    {25.0f, -12.5f, 0.0f, kNewTitleScreenWhite, 1.0f, 1.0f},
};

}  // namespace

void NewTitleScreen::StartMenuMusic() {
    Shell().sound.PlayBgm(Frontend().menu.musicNames[0].data(), 0);
}

bool NewTitleScreen::Init() {
    // Restart binds the timeline to the clock, which Frame needs before it can test or advance the
    // time.
    Restart();
    EngineObjects& engine = Engine();
    titleTexture = engine.textures.LoadTexture(kTitleTexture, 0);
    engine.graphics.bufferDefaults = {kWriteOnly, kNewTitleScreenQuadFormat, 0};
    const bool made =
        engine.graphics.CreateVertexBufferWithData(titleQuad, kTitleQuad, sizeof kTitleQuad);
    // A missing texture fails this Init just as a missing buffer does; whatever was made stays
    // held until Release.
    return titleTexture && made;
}

void NewTitleScreen::Release() {
    EngineObjects& engine = Engine();
    if (titleTexture) engine.textures.ReleaseTexture(titleTexture);
    titleTexture = nullptr;
    if (titleQuad) engine.graphics.ReleaseVertexBuffer(titleQuad);
    titleQuad = 0;
}

void NewTitleScreen::Restart() {
    // 8 stands until Frame sets 0 at the hand-over. It has to be put back here, or a second
    // showing would begin with the old 0.
    nextMode = 8;
    movieEntry = kFirstMovie;
    timeline.Attach(&clock);
    timeline.Set(0.0f);
}

void NewTitleScreen::Frame() {
    ShellObjects& shell = Shell();
    shell.pads.SetMenuEscape(true);
    SetMenuSceneStates();
    Draw();
    SetMenuOverlayStates();
    // The clock stands at 0 while an opening movie plays; the frame whose movie moved it on
    // takes its step of time at once.
    if (!timeline.Crossed(0.0f)) timeline.Advance(shell.frame.delta);
    if (timeline.Crossed(kHandOver)) {
        nextMode = 0;
        StartMenuMusic();
        shell.sound.PlaySe(kTitleSound, 0, false);
    }
}

}  // namespace bex
