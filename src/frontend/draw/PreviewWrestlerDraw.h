#pragma once
#include "common/Vector.h"

namespace bex {

class RenderDevice;

// A wrestler shown turning in a menu (the museum's, the editor's preview): the menu's states
// are saved and set for a lit model, and after the draw the front end's camera is put back.
// The move preview draws its wrestlers and ring without alpha blending.
void BeginPreviewWrestlerStates(RenderDevice& device, bool alphaBlend = true);
// Draws wrestler slot `slot` under the menu's key and fill lights placed at `key` and `fill`,
// then restores the front end's camera, projection and the states saved at the beginning.
void DrawLitPreviewWrestler(RenderDevice& device, int slot, const Vec3& key, const Vec3& fill);
// The two halves of it: the wrestler under the menu's lights alone, and the way back to the
// front end's camera and the states saved at the beginning.
void DrawWrestlerInMenuLights(RenderDevice& device, int slot, const Vec3& key, const Vec3& fill);
void EndPreviewWrestlerStates(RenderDevice& device);

}  // namespace bex
