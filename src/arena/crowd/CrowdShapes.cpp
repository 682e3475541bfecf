/*
 * Fills caller-supplied vertex arrays with the crowd's sprite quads and never touches a device
 * buffer itself. BuildCrowdShapes writes block figures, then wall groups, then the sign, at the
 * offsets that the header's FigureVertex, GroupVertex and kSignVertex give, so readers using those
 * same helpers find the matching quad. Its quads all go through PutQuad as four strip vertices,
 * while BuildCardShape writes six vertices a quad for a triangle list.
 */
#include "arena/crowd/CrowdShapes.h"

namespace bex {

namespace {

using namespace CrowdShapes;

enum class Facing { kPlusX, kMinusX, kPlusZ };

struct CrowdRect {
    float u0, v0, u1, v1;
};

// Four strip-order vertices of a quad w wide from height bottom to top, standing at depth d in
// front of the origin on the side it faces, clockwise from that side.
void PutQuad(ColouredVertex* out, Facing facing, float w, float bottom, float top, float d,
             const CrowdRect& r, uint32_t colour) {
    const float left = -0.5f * w, right = 0.5f * w;
    const float across[4] = {left, right, left, right};
    const float heights[4] = {top, top, bottom, bottom};
    const float us[4] = {r.u0, r.u1, r.u0, r.u1};
    const float vs[4] = {r.v0, r.v0, r.v1, r.v1};
    for (int i = 0; i < 4; ++i) {
        // The sign of the across value keeps the order clockwise from the faced side. With w = 8
        // the top-left corner has across -4, which becomes z = -4 facing +x, z = 4 facing -x and x
        // = 4 facing +z. Without the negation the quad would wind the other way and be culled from
        // its own front.
        float x = 0.0f, z = 0.0f;
        switch (facing) {
            case Facing::kPlusX:
                x = d;
                z = across[i];
                break;
            case Facing::kMinusX:
                x = -d;
                z = -across[i];
                break;
            case Facing::kPlusZ:
                x = -across[i];
                z = d;
                break;
        }
        SetColouredVertex(out[i], x, heights[i], z, colour, us[i], vs[i]);
    }
}

// Sixteen columns span u 0 to 1. The eight figure rows fill v 0 to 1, and the six group rows take
// v 0.3125 to 0.6875.
constexpr float kCrowdShapesCell = 1.0f / 16.0f;
constexpr float kFigureRow = 0.125f;
constexpr float kGroupTop = 0.3125f;
constexpr float kGroupRow = 0.0625f;

}  // namespace

void BuildCrowdShapes(std::span<ColouredVertex, kVertices> vertices, uint32_t colour) {
    for (int n = 0; n < kBlockFigures; ++n) {
        // Figure 37 is column 5, row 2, so u = 0.3125, v = 0.25 and its vertices start at 296.
        const float u = static_cast<float>(n % 16) * kCrowdShapesCell;
        const float v = static_cast<float>(n / 16) * kFigureRow;
        const CrowdRect cell{u, v, u + kCrowdShapesCell, v + kFigureRow};
        ColouredVertex* figure = &vertices[static_cast<size_t>(FigureVertex(n))];
        PutQuad(figure, Facing::kPlusX, 8.0f, 3.0f, 20.0f, 0.0f, cell, colour);
        PutQuad(figure + 4, Facing::kMinusX, 8.0f, 3.0f, 20.0f, 0.0f, cell, colour);
    }
    const Facing sides[kGroupSets] = {Facing::kPlusX, Facing::kMinusX, Facing::kPlusZ};
    for (int set = 0; set < kGroupSets; ++set) {
        for (int m = 0; m < kGroupQuads; ++m) {
            const float u = static_cast<float>(m % 16) * kCrowdShapesCell;
            const float v = kGroupTop + static_cast<float>(m / 16) * kGroupRow;
            // Each atlas row holds two figures of eight frames. Quad 43 is figure 5, frame 3, at u
            // = 0.6875, v = 0.4375; in set 1 it starts at vertex 1580.
            ColouredVertex* quad = &vertices[static_cast<size_t>(GroupVertex(set, m / 8, m % 8))];
            PutQuad(quad, sides[set], 5.0f, 0.0f, 20.0f, 0.0f,
                    {u, v, u + kCrowdShapesCell, v + kGroupRow}, colour);
        }
    }
    // Held a little in front of the figure so that the two never fight for depth.
    const CrowdRect lowerHalf{0.0f, 0.5f, 1.0f, 1.0f};
    ColouredVertex* sign = &vertices[kSignVertex];
    // The depth of 0.5 puts the front at x = 0.5 and the back at x = -0.5, one on either side of
    // the figure's plane.
    PutQuad(sign, Facing::kPlusX, 5.0f, 7.0f, 11.0f, 0.5f, lowerHalf, colour);
    PutQuad(sign + 4, Facing::kMinusX, 5.0f, 7.0f, 11.0f, 0.5f, lowerHalf, colour);
}

void BuildCardShape(std::span<ColouredVertex, kCardVertices> vertices) {
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    constexpr float kWidth = 5.0f, kHeight = 16.0f, kU = 0.125f, kV = 0.125f;
    for (int k = 0; k < 10; ++k) {
        // The ten quads run from x = -25 to 25, centred on the origin.
        const float left = -25.0f + kWidth * static_cast<float>(k), right = left + kWidth;
        const ColouredVertex topLeft{left, kHeight, 0.0f, kWhite, 0.0f, 0.0f};
        const ColouredVertex topRight{right, kHeight, 0.0f, kWhite, kU, 0.0f};
        const ColouredVertex bottomLeft{left, 0.0f, 0.0f, kWhite, 0.0f, kV};
        const ColouredVertex bottomRight{right, 0.0f, 0.0f, kWhite, kU, kV};
        ColouredVertex* out = &vertices[static_cast<size_t>(k) * 6];
        // Both triangles wind the same way, sharing the edge from bottom left to top right.
        out[0] = topLeft;
        out[1] = topRight;
        out[2] = bottomLeft;
        out[3] = bottomLeft;
        out[4] = topRight;
        out[5] = bottomRight;
    }
}

}  // namespace bex
