/*
 * Supplies the match flow with overlays, menu, announcer and front end whose steps are logged and
 * whose answers are public fields. A test sets such a field, lets the flow run, and reads the
 * order of steps from the log. The camera, particles and music differ: they derive from the real
 * classes and do the real work after logging. Simple state queries such as IsOpen and IsBusy
 * answer without a line, so polling them does not fill the log.
 */
#pragma once
#include "match/camera/MatchCamera.h"
#include "match/flow/FrontEndStage.h"
#include "match/flow/OverlayStage.h"
#include "match/music/MatchMusic.h"
#include "match/particles/ParticleSystem.h"
#include "support/StageLog.h"

namespace bex::test {

// Recorders of the overlays, the front end, the camera, the particles and the music, with the
// switches a test sets to steer the match states.

class GaugeHudRecorder : public GaugeHudStage, Logged {
public:
    using Logged::Logged;
    void Draw() override { Note("GaugeHud::Draw"); }
};

// Show and Reset leave their lines and change nothing, so Draw is logged whether or not Show came
// first.
class InfoDrawRecorder : public InfoDrawStage, Logged {
public:
    using Logged::Logged;
    void Show() override { Note("InfoDraw::Show"); }
    void Frame() override { Note("InfoDraw::Frame"); }
    void Draw() override { Note("InfoDraw::Draw"); }
    void Reset() override { Note("InfoDraw::Reset"); }
};

class PauseMenuRecorder : public PauseMenuStage, Logged {
public:
    using Logged::Logged;
    void Reset() override { Note("PauseMenu::Reset"); }
    void Frame() override { Note("PauseMenu::Frame"); }
    void DrawOverlay() override { Note("PauseMenu::DrawOverlay"); }
    bool CheckPadRemoved() override {
        Note("PauseMenu::CheckPadRemoved");
        // The answer is fixed at true and cannot be steered by a test, unlike IsOpen.
        return true;
    }
    bool IsOpen() const override { return open; }

    // Reset does not close the menu: the field keeps the test's value until the test changes it.
    bool open = false;
};

class AnnouncerRecorder : public AnnouncerStage, Logged {
public:
    using Logged::Logged;
    void Stop() override { Note("Announcer::Stop"); }
    void AnnounceWinner() override { Note("Announcer::AnnounceWinner"); }
    // The number of the line to speak is dropped, so the log tells that something was played but
    // not what.
    void Play(int) override { Note("Announcer::Play"); }
    bool IsBusy() const override { return busy; }

    // Neither Play nor Stop touches this, so a test that waits for the announcer to finish must
    // clear it itself.
    bool busy = false;
};

class FrontEndRecorder : public FrontEndStage, Logged {
public:
    using Logged::Logged;
    bool LoadingFrame() override;
    void LoadingWaitForRedraw() override { Note("LoadingScreen::WaitForRedraw"); }
    void SetLoadingOverlay(int arg) override;
    // Answered straight from the field, with no line in the log.
    bool LoadingAborted() const override { return loadingAborted; }
    void ReleaseLoading() override { Note("LoadingScreen::Release"); }
    // Both arguments are dropped; the line is the same for every start.
    void StartLoading(int, int) override { Note("LoadingScreen::Start"); }
    bool DemoInterrupted() override;
    // When the switch is on, sets state 35 as the demo does.
    bool DemoEndOnInputOrTimeout() override;
    void ReturnFromMatch() override { Note("GameMenu::ReturnFromMatch"); }
    void ReturnFromQuitMatch() override { Note("GameMenu::ReturnFromQuitMatch"); }
    int ChooseResultScene() override;
    void SetUpResultScene() override { Note("SetUpResultScene"); }
    bool StartResultScene() override;
    // Sets state 194 once the result scene has played its frames.
    void DrawResultScene() override;
    void StepResultScene() override { Note("StepResultScene"); }
    // Also a silent answer, from the field the test sets.
    int MenuScreen() override { return menuScreen; }

    // Loading-screen frames that answer "not done" before one answers "done".
    int loadingFramesBeforeDone = 0;
    bool loadingAborted = false;
    int loadingOverlay = 0;
    bool demoInterrupted = false;
    bool demoEnds = false;
    // By default no result scene is chosen; a test that wants one sets its number here.
    int resultScene = kNoResultScene;
    bool resultStarts = true;
    int resultSceneFrames = 1;
    int menuScreen = 0;

private:
    // Private progress, kept apart from the public switches that a test sets.
    int loadingFrames_ = 0;
    int resultFramesDrawn_ = 0;
};

// The camera, particles and music log their steps and then do them, since a match draws
// random numbers through them.
class MatchCameraRecorder : public MatchCamera, Logged {
public:
    using Logged::Logged;
    // The line comes before the real update, so anything logged during that update follows it.
    // Leaving out the base call would change the random numbers drawn by the rest of the match.
    void Update() override {
        Note("MatchCamera::Update");
        MatchCamera::Update();
    }
    void ApplyView() override {
        Note("MatchCamera::ApplyView");
        MatchCamera::ApplyView();
    }
};

// Each override must call its own base method after logging; without it the particles would stand
// still while the log looked right.
class ParticleSystemRecorder : public ParticleSystem, Logged {
public:
    using Logged::Logged;
    void Update() override {
        Note("ParticleSystem::Update");
        ParticleSystem::Update();
    }
    void Draw() override {
        Note("ParticleSystem::Draw");
        ParticleSystem::Draw();
    }
    void Clear() override {
        Note("ParticleSystem::Clear");
        ParticleSystem::Clear();
    }
};

// The four steps here are logged and then passed on; any other method of MatchMusic runs without a
// line.
class MatchMusicRecorder : public MatchMusic, Logged {
public:
    using Logged::Logged;
    void Frame() override {
        Note("MatchMusic::Frame");
        MatchMusic::Frame();
    }
    void PlayWinnerTheme() override {
        Note("MatchMusic::PlayWinnerTheme");
        MatchMusic::PlayWinnerTheme();
    }
    void StopEffects() override {
        Note("MatchMusic::StopEffects");
        MatchMusic::StopEffects();
    }
    void Stop() override {
        Note("MatchMusic::Stop");
        MatchMusic::Stop();
    }
};

}  // namespace bex::test
