#pragma once

namespace bex {

class GraphicsDevice;
class RenderDevice;

// The states the menu's text quads draw with: alpha from the texture times the vertex colour,
// depth tested and written only while a depth surface is bound, alpha blending, both faces.
void SetTextQuadStates(RenderDevice& device, GraphicsDevice& graphics);
// Diffuse and ambient from the vertex colour, specular and emissive from the material.
void SetVertexColourMaterialSources(RenderDevice& device);

}  // namespace bex
