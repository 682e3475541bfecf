#pragma once

namespace bex {

// What the match states ask of the front end: the loading screen, the demo, the return to the
// menus and the result scene. The wiring hands over the front end's own objects; the defaults
// finish loading at once, never interrupt and choose no result scene.
class FrontEndStage {
public:
    static constexpr int kNoResultScene = 9;

    virtual ~FrontEndStage() = default;

    // The loading screen.
    virtual bool LoadingFrame() { return true; }
    // Sleeps until the loading screen's next redraw is due.
    virtual void LoadingWaitForRedraw() {}
    // The overlay drawn over every loading frame (0..3, 3 none).
    virtual void SetLoadingOverlay(int /*arg*/) {}
    virtual bool LoadingAborted() const { return false; }
    virtual void ReleaseLoading() {}
    // Shows the loading screen while the match is torn down.
    virtual void StartLoading(int /*mode*/, int /*overlayArg*/) {}

    // The attract-mode demo.
    virtual bool DemoInterrupted() { return false; }
    // True when the demo has seen input or run its time; it has then set state 35.
    virtual bool DemoEndOnInputOrTimeout() { return false; }

    virtual void ReturnFromMatch() {}
    virtual void ReturnFromQuitMatch() {}

    // The result scene.
    virtual int ChooseResultScene() { return kNoResultScene; }
    virtual void SetUpResultScene() {}
    virtual bool StartResultScene() { return false; }
    virtual void DrawResultScene() {}
    virtual void StepResultScene() {}

    // The menu's current screen (3 the tournament).
    virtual int MenuScreen() { return 0; }
};

}  // namespace bex
