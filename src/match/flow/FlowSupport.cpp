/*
 * Small helpers that the match states share for tick counts, pads, device features and flash
 * glows.
 */
#include "match/flow/FlowSupport.h"

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

int TicksThisFrame(const FrameTime& time) {
    // A delta of 2.9 gives 2 ticks, and 0.4 truncates to 0 and is raised to 1, so no frame stands
    // still.
    const int n = static_cast<int>(time.delta);
    return n < 1 ? 1 : n;
}

void UseMatchPads(bool analogDirections) {
    PadState& pads = Shell().pads;
    pads.UseGameMapping(1);
    if (analogDirections) pads.SetAnalogDirections(true);
    pads.SetMenuEscape(false);
}

void SceneFeatures(bool on) {
    Engine().graphics.SetFeatureFlags(on);
}

void DrawFlashGlows(bool pauseOpen) {
    if (pauseOpen || (Shell().app.flags.gameOptions & GameOption::kCameraFlashesOff)) return;
    Match().stage.flashes->DrawGlows();
}

}  // namespace bex
