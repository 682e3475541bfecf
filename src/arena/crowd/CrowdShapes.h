#pragma once
#include <cstdint>
#include <span>

#include "engine/scene/FrameTreeGround.h"

namespace bex {

// Where the crowd's sprite shapes lie in their vertex buffers. Every quad is four vertices in
// strip order (top-left, top-right, bottom-left, bottom-right), clockwise seen from its front.
namespace CrowdShapes {

// Block figure n shows atlas cell n: column n % 16 is the view direction, row n / 16 the frame.
// Each figure is a front quad facing +x and the reversed (mirrored) quad facing -x, 8 wide
// (z -4 to 4) from height 3 to 20.
constexpr int kBlockFigures = 128;
constexpr int kFigureVertices = 8;
constexpr int kViews = 16;
constexpr int kFrames = 8;
// Figure choices of the wall groups.
constexpr int kGroupFigures = 12;
// Group quads, one set per side of the hall (left wall facing +x, right wall facing -x, back
// wall facing +z); quad figure x 8 + frame of a set, 5 wide and 20 tall from the ground.
constexpr int kGroupSets = 3;
constexpr int kGroupQuads = 96;
constexpr int kFirstGroupVertex = kBlockFigures * kFigureVertices;
// The sign: a front quad facing +x and a mirrored one facing -x, 5 wide, heights 7 to 11,
// showing the lower half of the sign picture.
constexpr int kSignVertex = kFirstGroupVertex + kGroupSets * kGroupQuads * 4;
constexpr int kVertices = kSignVertex + 8;
static_assert(kVertices == 2184);

constexpr int FigureVertex(int figure) {
    return figure * kFigureVertices;
}
// The figure's front quad, or its mirrored one, for a view direction and a frame.
constexpr int FigureVertex(int view, int frame, bool mirrored) {
    return FigureVertex(frame * kViews + view) + (mirrored ? 4 : 0);
}
constexpr int GroupVertex(int set, int figureChoice, int frame) {
    return kFirstGroupVertex + (set * kGroupQuads + figureChoice * kFrames + frame) * 4;
}
constexpr int SignVertex(bool back) {
    return kSignVertex + (back ? 4 : 0);
}

// Banks: quad q is vertices 4q to 4q + 3 of the banks' buffer, atlas column fixed, row = the
// frame of cycle q. Cards: ten quads side by side as a triangle list (20 triangles), white,
// u 0 to 0.125 each, the card's front facing -z before its world matrix.
constexpr int kCardVertices = 60;

}  // namespace CrowdShapes

void BuildCrowdShapes(std::span<ColouredVertex, CrowdShapes::kVertices> vertices, uint32_t colour);
void BuildCardShape(std::span<ColouredVertex, CrowdShapes::kCardVertices> vertices);

}  // namespace bex
