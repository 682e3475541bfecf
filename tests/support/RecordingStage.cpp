/*
 * Swaps a match's stage pointers for recorders and back again. Install fills entries_ with the
 * recorders and Exchange trades them with the match, so entries_ then keeps the match's own
 * pointers until Uninstall trades once more. The FrontEndRecorder steps log a name, then answer
 * from values set on the recorder, and two of them also move the root state on.
 */
#include "support/RecordingStage.h"

#include <utility>

#include "shell/ShellObjects.h"

namespace bex::test {

RecordingStage::~RecordingStage() {
    Uninstall();
}

void RecordingStage::Install(MatchObjects& match) {
    Uninstall();
    // Filled by position, so the order must match the Entries fields. This has to follow
    // Uninstall, which still needs the pointers saved in entries_.
    entries_ = {&ring,        &hall,      &fog,     &audience,      &flashes,   &characterLight,
                &effects,     &fireworks, &shadows, &doubleFeature, &overlay,   &keyTrack,
                &scenePlayer, &gauges,    &banners, &pauseMenu,     &announcer, &frontEnd,
                &camera,      &particles, &music,   &flares,        &items};
    match_ = &match;
    Exchange();
}

void RecordingStage::Uninstall() {
    // A null match_ means nothing is swapped, so a repeated call does nothing. While it is set,
    // the match must still be alive.
    if (!match_) return;
    Exchange();
    match_ = nullptr;
}

void RecordingStage::Exchange() {
    MatchStage& stage = match_->stage;
    std::swap(stage.ring, entries_.ring);
    std::swap(stage.hall, entries_.hall);
    std::swap(stage.fog, entries_.fog);
    std::swap(stage.audience, entries_.audience);
    std::swap(stage.flashes, entries_.flashes);
    std::swap(stage.characterLight, entries_.characterLight);
    std::swap(stage.effects, entries_.effects);
    std::swap(stage.fireworks, entries_.fireworks);
    std::swap(stage.shadows, entries_.shadows);
    std::swap(stage.doubleFeature, entries_.doubleFeature);
    std::swap(stage.overlay, entries_.overlay);
    std::swap(stage.keyTrack, entries_.keyTrack);
    std::swap(stage.scenePlayer, entries_.scenePlayer);
    std::swap(stage.gauges, entries_.gauges);
    std::swap(stage.banners, entries_.banners);
    std::swap(stage.pauseMenu, entries_.pauseMenu);
    std::swap(stage.announcer, entries_.announcer);
    std::swap(stage.frontEnd, entries_.frontEnd);
    std::swap(stage.camera, entries_.camera);
    std::swap(stage.particles, entries_.particles);
    std::swap(stage.music, entries_.music);
    std::swap(stage.flares, entries_.flares);
    std::swap(match_->itemHands, entries_.items);
}

bool FrontEndRecorder::LoadingFrame() {
    Note("LoadingScreen::Frame");
    // Compares the count before this call: from 0 with loadingFramesBeforeDone at 2, the calls
    // give false, false, true.
    return loadingFrames_++ >= loadingFramesBeforeDone;
}

void FrontEndRecorder::SetLoadingOverlay(int arg) {
    Note("LoadingScreen::nOverlayArg");
    loadingOverlay = arg;
}

bool FrontEndRecorder::DemoInterrupted() {
    Note("DemoMatch::Interrupted");
    return demoInterrupted;
}

bool FrontEndRecorder::DemoEndOnInputOrTimeout() {
    Note("DemoMatch::EndOnInputOrTimeout");
    if (demoEnds) Shell().root.state = RootState::kKillHall;
    return demoEnds;
}

int FrontEndRecorder::ChooseResultScene() {
    Note("ChooseResultScene");
    return resultScene;
}

bool FrontEndRecorder::StartResultScene() {
    Note("StartResultScene");
    resultFramesDrawn_ = 0;
    return resultStarts;
}

void FrontEndRecorder::DrawResultScene() {
    Note("DrawResultScene");
    // Counts this draw first: with resultSceneFrames at 3, the third draw after StartResultScene
    // moves the root state on.
    if (++resultFramesDrawn_ >= resultSceneFrames) Shell().root.state = RootState::kResult;
}

}  // namespace bex::test
