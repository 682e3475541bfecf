#pragma once

namespace bex {

class GraphicsDevice;

// The VS letters' turn: the angle grows by the frame's ticks and drops by 180 once it reaches
// 180, so the letters, drawn at twice the angle, turn once every 180 ticks.
void StepVsLettersAngle(float& angle, float delta);
// The VS letters' red material at an alpha, blended over what lies behind.
void SetVsLettersMaterial(GraphicsDevice& graphics, float alpha);

}  // namespace bex
