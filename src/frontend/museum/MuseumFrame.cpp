/*
 * Runs one frame of the museum screen, with music, camera moves, movies and drawing all chosen by
 * clock values. The main clock covers entering, resting at 120 and leaving; the profile and item
 * clocks time the two activities within, of which at most one runs per frame. The main clock moves
 * on only after the drawing, so its crossings in the music and camera code belong to the previous
 * frame's step. A pending preview is loaded last.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kStop = 120.0f;
constexpr float kLeave = 151.0f;
constexpr float kPivotDepth = 5.0f;
constexpr int kMenuMusicEntry = 4;
constexpr int kMenuMusicDelay = 10;
constexpr int kThemeDelay = 14;
constexpr int kBackgroundMovie = 9;
constexpr int kFirstVideo = 16;
// The movie layer's answer for a movie halted at its end, or for no movie at all (not the
// stream's own halted state).
constexpr int kLayerEnded = 8;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

}  // namespace

void MuseumScreen::Frame() {
    SetMenuSceneStates();
    activePad = static_cast<int8_t>(Frontend().menuInput.GetActivePad());
    UpdateMusic();
    DrawBackground();
    MenuTextRenderer* labels = Frontend().menu.textRenderer.get();
    if (labels) labels->Clear();
    if (!AtRest(profileTimeline)) {
        RunProfiles();
    } else if (!AtRest(itemTimeline)) {
        RunItems();
    }
    if (labels) labels->Flush();
    DrawTitleAndHelp();
    DrawSideArrows();

    if (!mainTimeline.Crossed(kStop)) mainTimeline.Advance(Shell().frame.delta);
    if (mainTimeline.Crossed(kStop)) {
        // Writing the float directly leaves the timeline's previous time below 120, so
        // Crossed(kStop) stays true and holds the clock. From 119, a step of 40 gives 159, is
        // pulled back to 120 and so cannot reach the leave time below. Setting the timeline to 121
        // ends the hold.
        mainClock = kStop;
    }
    if (mainTimeline.Crossed(kLeave)) nextMode = 0;

    if (previewPending == 1) {
        ClearMenuDepth();
        Matrix grid = Matrix::Identity();
        if (windows[kGridWindow]) windows[kGridWindow]->GetMatrix(grid);
        DrawLoadingMessage(Matrix::Translation(-2.5f, -9.25f, 0.01f) * grid);
        // Presented here so that the message is on screen before the load begins, not after it.
        Engine().graphics.Present();
        previewPending = 0;
        UnloadPreview();
        LoadPreview(FrontEndLists::MuseumOrder(Entry()));
    }
}

void MuseumScreen::DrawLoadingMessage(const Matrix& world) {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return;
    text->SetBoxSize(10.0f, 2.0f);
    text->DrawString3D("Loading...", world, 1.5f, 1.0f);
}

void MuseumScreen::UpdateMusic() {
    SoundManager& sound = Shell().sound;
    GameMenu& menu = Frontend().menu;
    if (mainTimeline.Crossed(35.0f) || profileTimeline.Crossed(230.0f))
        sound.PlayBgm(menu.musicNames[kMenuMusicEntry].data(), kMenuMusicDelay);
    // An entry without a theme stays silent from here until the menu music returns at 230.
    if (profileTimeline.Crossed(125.0f)) {
        sound.StopBgm(false);
        const int entry = Entry();
        if (entry >= 0 && entry < kEntries && !themeNames[static_cast<size_t>(entry)].empty())
            sound.PlayBgm(themeNames[static_cast<size_t>(entry)], kThemeDelay);
    }
}

void MuseumScreen::UpdateMovie() {
    MenuMovieList& movies = Frontend().menuMovies;
    if (profileClock < 130.0f || profileClock > 230.0f) {
        movies.Play(kBackgroundMovie, 1);
        return;
    }
    // Equality needs a clock put at exactly 200, as a hold does; one running from 199.5 to 200.5
    // returns here and no video starts.
    if (profileClock != 200.0f || !profileTimeline.Crossed(200.0f)) return;
    // Videos follow entry order: entry 3 plays movie 19.
    const int video = kFirstVideo + Entry();
    // The profile waits here for the video's end: it plays once (a looping one would never
    // end), and a video that cannot play counts as ended.
    const bool playable = movies.Name(video)[0] != '\0';
    if (playable) movies.Play(video, 0);
    if (playable && movies.GetLayerState() != kLayerEnded) return;
    // Sets the previous time to 200.5, so Crossed(200) turns false and ends the wait, while the
    // camera restart at 202 is still to come.
    profileTimeline.Set(201.0f);
    movies.EndFullScreen();
    movies.PlayEntry(kBackgroundMovie);
    if (VideoWallScreen* wall = Frontend().menu.videoWall.get())
        wall->DrawFullScreenQuad(kOpaqueBlack);
}

void MuseumScreen::DrawBackground() {
    BackgroundCamera* camera = Frontend().menu.backgroundCamera.get();
    const float c = mainClock;
    // Read before UpdateMovie can move the profile on to 201, so the rest of the drawing keeps to
    // the earlier time.
    const float p = profileClock;
    if (camera) {
        // At the main clock's rest at 120 neither of the first two branches applies, which hands
        // the camera to the profile clock.
        if (c <= 60.0f) {
            if (mainTimeline.Crossed(0.0f)) camera->RestartMove();
            camera->MoveSwing(60, 0, 0.0f, 0.0f, kPivotDepth);
        } else if (c > 120.0f && c <= 190.0f) {
            if (mainTimeline.Crossed(122.0f)) camera->RestartMove();
            camera->MoveSwing(60, 1, 0.0f, 0.0f, kPivotDepth);
        } else if (p > 100.0f && p <= 165.0f) {
            if (profileTimeline.Crossed(102.0f)) camera->RestartMove();
            camera->MoveFlyPast(57, 0, 0.0f, 0.0f, kPivotDepth);
        } else if (p > 200.0f && p <= 265.0f) {
            if (profileTimeline.Crossed(202.0f)) camera->RestartMove();
            camera->MoveSwingLow(57, 0, 0.0f, 0.0f, kPivotDepth);
        }
    }
    UpdateMovie();

    ClearMenuDepth();
    if ((p > 50.0f && p <= 130.0f) || (p >= 230.0f && p <= 265.0f) || (p >= 1000.0f && p < 1050.0f))
        DrawPreview();
    if (itemClock > 50.0f && itemClock < 1050.0f) DrawItemModel();
    ClearMenuDepth();
    // The menu is left out while the profile's video plays at 200.
    if (!(p > 130.0f && p < 235.0f)) DrawMenu();
    ClearMenuDepth();
    DrawMenuBackground(kPivotDepth);
}

}  // namespace bex
