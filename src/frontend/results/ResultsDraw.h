#pragma once
#include "platform/RenderRecords.h"

namespace bex {

// The states of the screen's lit, fading quads (pictures and stamps): alpha blending with the
// texture's alpha times the material's, no culling, lit; the material with its three alphas
// set to alpha.
void BeginFadingQuad(Material& material, float alpha);

// The states of its coloured quads (icons, arrows): the vertex colour's alpha times the
// texture's, unlit, no culling; additive blending for a glow.
void BeginColouredQuad(bool additive);

}  // namespace bex
