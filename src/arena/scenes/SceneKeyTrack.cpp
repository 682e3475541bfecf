/*
 * Start zeroes the tick count that Apply raises, so the fade is reset on the first Apply after a
 * Start and left alone on later ones.
 */
#include "arena/scenes/SceneKeyTrack.h"

#include "engine/EngineObjects.h"

namespace bex {

void SceneKeyTrack::Start() {
    ticks = 0;
    Engine().effects.afterimageLevel = 0.0f;
}

void SceneKeyTrack::Reset() {
    Start();
    keys.clear();
}

void SceneKeyTrack::Apply() {
    ScreenEffects& effects = Engine().effects;
    if (ticks == 0) effects.ResetFade();
    effects.marginLeft = 0.0f;
    effects.marginRight = 0.0f;
    effects.marginTop = 0.0f;
    effects.marginBottom = 0.0f;
    ++ticks;
}

}  // namespace bex
