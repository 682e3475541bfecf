/*
 * Moves the afterimage level and the screen tint along their time curves. Frame runs once per tick
 * and calls the fade, tint and replay updates. FadeTo, Flash and Tint only store targets and
 * times, which the next update turns into visible values. FadeTo and Flash share one set of fade
 * fields, so the later accepted call replaces the earlier.
 */
#include <algorithm>

#include "engine/scene/ScreenEffects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// Callers pass weights that add up to 1, which keeps the sum within 0 to 255: a target of 100 at
// 0.25 gives 25 + 191.25, cut to 216.
uint8_t Mix(uint8_t target, float toward, float white) {
    return static_cast<uint8_t>(static_cast<int>(target * toward + 255.0f * white));
}
}  // namespace

void ScreenEffects::Frame() {
    UpdateFade();
    UpdateTint();
    UpdateReplay();
}

void ScreenEffects::UpdateFade() {
    // Fade, hold and decay times run at twice the tick rate, so a duration of 60 lasts 30 ticks.
    const float c = Shell().frame.delta * 2.0f;
    if (fadeDuration > 0.0f) {
        fadeElapsed += c;
        if (fadeElapsed >= fadeDuration) {
            afterimageLevel = fadeTarget;
            fadeDuration = -1.0f;
            // Clearing the target lets FadeTo accept weaker fades again.
            fadeTarget = 0.0f;
        } else {
            const float t = fadeElapsed / fadeDuration;
            afterimageLevel = fadeStart * (1.0f - t) + fadeTarget * t;
        }
    }
    if (holdTime > 0.0f) {
        afterimageStyle = kAfterimageAdditive;
        holdTime -= c;
    } else if (decayTime > 0.0f) {
        afterimageStyle = kAfterimageAdditive;
        decayTime -= c;
        // Less than one step left: the level ends at 0 instead of dividing by zero or by a
        // fraction, which would raise it.
        if (decayTime <= 1.0f) {
            afterimageLevel = 0.0f;
        } else {
            // With steps of 1 this falls evenly: a decay of 4 leaves 2/3, 1/3 and then 0 of the
            // level.
            afterimageLevel = std::max(afterimageLevel - afterimageLevel / decayTime, 0.0f);
        }
    } else {
        afterimageStyle = kAfterimageAlpha;
        // Closes a tenth of the gap to baseLevel per call.
        afterimageLevel = baseLevel * 0.1f + afterimageLevel * 0.9f;
    }
}

void ScreenEffects::FadeTo(float target, float duration) {
    // A fade weaker than the one under way is ignored.
    if (target < fadeTarget) return;
    fadeStart = afterimageLevel;
    fadeTarget = target;
    fadeDuration = duration;
    fadeElapsed = 0.0f;
}

void ScreenEffects::Flash(float target, float hold, float decay) {
    fadeStart = afterimageLevel;
    fadeTarget = target;
    // The rise takes the whole hold time, so the level peaks as the decay begins.
    fadeDuration = hold;
    fadeElapsed = 0.0f;
    holdTime = hold;
    decayTime = decay;
}

void ScreenEffects::ResetFade() {
    marginTop = marginBottom = marginLeft = marginRight = 0.0f;
    afterimageLevel = baseLevel = 0.0f;
    fadeTarget = fadeStart = fadeDuration = fadeElapsed = 0.0f;
}

void ScreenEffects::UpdateTint() {
    tintElapsed += Shell().frame.delta;
    // A zero hold or return time passes at once instead of dividing by zero.
    const float t = tintHold > 0.0f ? tintElapsed / tintHold : 2.0f;
    // The tint moves from white to the target during tintHold, then back to white during
    // tintReturn.
    if (t <= 1.0f) {
        tintRed = Mix(tintTargetRed, t, 1.0f - t);
        tintGreen = Mix(tintTargetGreen, t, 1.0f - t);
        tintBlue = Mix(tintTargetBlue, t, 1.0f - t);
        return;
    }
    const float u = tintReturn > 0.0f ? (tintElapsed - tintHold) / tintReturn : 2.0f;
    if (u > 1.0f) {
        tintRed = tintGreen = tintBlue = 255;
        return;
    }
    tintRed = Mix(tintTargetRed, 1.0f - u, u);
    tintGreen = Mix(tintTargetGreen, 1.0f - u, u);
    tintBlue = Mix(tintTargetBlue, 1.0f - u, u);
}

void ScreenEffects::Tint(uint8_t red, uint8_t green, uint8_t blue, float hold, float returnTime) {
    // While a tint still runs, the darker value of each channel wins: 200, 100, 255 joined by 150,
    // 180, 255 gives 150, 100, 255.
    if (tintHold + tintReturn > tintElapsed) {
        tintTargetRed = std::min(tintTargetRed, red);
        tintTargetGreen = std::min(tintTargetGreen, green);
        tintTargetBlue = std::min(tintTargetBlue, blue);
    } else {
        tintTargetRed = red;
        tintTargetGreen = green;
        tintTargetBlue = blue;
    }
    tintHold = hold;
    tintReturn = returnTime;
    tintElapsed = 0.0f;
}

void ScreenEffects::ResetTint() {
    // Zero times make UpdateTint keep the white set here.
    tintHold = tintReturn = 0.0f;
    tintRed = tintGreen = tintBlue = 255;
}

}  // namespace bex
