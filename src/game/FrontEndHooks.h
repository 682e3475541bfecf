/*
 * Gives the match states access to the front end through the FrontEndStage interface, so they need
 * not know the game context. GameContext holds an object of this class, and WireSubsystems puts
 * its address in the match stage.
 */
#pragma once
#include "match/flow/FrontEndStage.h"

namespace bex {

// A declaration is enough here, and GameContext.h itself includes this header to hold a
// FrontEndHooks by value.
class GameContext;

// The front end's loading screen, demo and menus as the match states reach them.
class FrontEndHooks : public FrontEndStage {
public:
    explicit FrontEndHooks(GameContext& game) : game_(game) {}

    bool LoadingFrame() override;
    void LoadingWaitForRedraw() override;
    void SetLoadingOverlay(int arg) override;
    bool LoadingAborted() const override;
    void ReleaseLoading() override;
    void StartLoading(int mode, int overlayArg) override;
    bool DemoInterrupted() override;
    bool DemoEndOnInputOrTimeout() override;
    void ReturnFromMatch() override;
    void ReturnFromQuitMatch() override;
    int MenuScreen() override;
    int ChooseResultScene() override;
    void SetUpResultScene() override;
    bool StartResultScene() override;
    void DrawResultScene() override;
    void StepResultScene() override;

private:
    GameContext& game_;
};

}  // namespace bex
