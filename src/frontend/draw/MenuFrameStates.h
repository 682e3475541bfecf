#pragma once

namespace bex {

class GraphicsDevice;
class RenderDevice;

// The states a menu screen's frame starts with for its 3D scene: specular as the graphics
// layer's switch, normals normalised, depth as the layer has a depth surface, no culling.
void SetMenuSceneStates();
// The states of the overlays drawn over the scene: no specular, local viewer, plain normals.
void SetMenuOverlayStates();
// What a lit menu model leaves set, put back: the overlay states, no lighting, no depth.
void SetMenuFlatStates();
// A blended piece drawn on both faces: depth tested and written only while a depth surface is
// bound, alpha blending, lighting as asked.
void SetBlendedPieceStates(RenderDevice& device, GraphicsDevice& graphics, bool lighting);
void ClearMenuDepth();
// The menu's background behind the screen's own drawing: the video wall's mask and frame and
// the background camera's scene under the sweep light. Nothing without a background camera.
// Without withScene the wall is drawn but not the camera's scene.
void DrawMenuBackground(float pivotDepth, bool withScene = true);

}  // namespace bex
