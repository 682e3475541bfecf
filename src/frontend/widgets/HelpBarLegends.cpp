/*
 * Turns a layout number into the images of a button legend. One table cuts the help texture into
 * images with their sizes, a second lists which images a layout shows and where. DrawLegend walks
 * the chosen layout, builds a world matrix for each image on top of barMatrix and passes it to
 * DrawImage, which writes the quad for that image and draws it. barMatrix must already hold the
 * bar's placement when DrawLegend runs, because every image is placed relative to it.
 */
#include "frontend/draw/MatrixScratch.h"
#include "frontend/widgets/HelpBar.h"

namespace bex {

namespace {

// Half sizes in scene units, rectangle in texture coordinates of the help texture.
struct ImageCell {
    float halfWidth, halfHeight;
    float left, right;
    float top, bottom;
};

constexpr ImageCell kImageCells[HelpBar::kImages] = {
    {1.6f, 0.8f, 0.0f, 0.25f, 0.0f, 0.0625f},       // A
    {1.6f, 0.8f, 0.25f, 0.5f, 0.0f, 0.0625f},       // B
    {1.6f, 0.8f, 0.75f, 1.0f, 0.0f, 0.0625f},       // C
    {3.2f, 0.8f, 0.0f, 0.5f, 0.25f, 0.3125f},       // D
    {2.4f, 0.8f, 0.0f, 0.375f, 0.3175f, 0.375f},    // E
    {4.0f, 0.8f, 0.375f, 1.0f, 0.316f, 0.375f},     // F
    {2.4f, 0.8f, 0.0f, 0.375f, 0.375f, 0.4375f},    // G
    {2.4f, 0.8f, 0.0f, 0.375f, 0.1875f, 0.25f},     // H
    {4.0f, 0.8f, 0.375f, 1.0f, 0.1875f, 0.25f},     // I
    {4.8f, 0.8f, 0.25f, 1.0f, 0.0625f, 0.125f},     // J
    {5.6f, 0.8f, 0.0f, 0.875f, 0.125f, 0.1875f},    // K
    {6.4f, 0.8f, 0.0f, 1.0f, 0.4375f, 0.5f},        // L
    {5.6f, 0.8f, 0.0f, 0.875f, 0.625f, 0.6875f},    // M
    {6.0f, 0.85f, 0.0f, 0.875f, 0.6875f, 0.7625f},  // N
};

struct Placed {
    HelpBar::Image image;
    float x, y;
};

// Slots past count are zero-filled and would read as image A at the origin, so a loop must stop at
// count.
struct Legend {
    int count;
    Placed images[6];
};

using enum HelpBar::Image;

// Indexed by layout. An image's x less its half width is its left edge: E (-5.6 - 2.4), F (-4.0 -
// 4.0) and K (-2.4 - 5.6) all start at -8.
constexpr Legend kLegends[HelpBar::kLayouts] = {
    {4, {{E, -5.6f, 1.2f}, {F, -4.0f, -0.75f}, {B, 3.5f, 1.25f}, {A, 3.5f, -0.75f}}},
    {2, {{K, -2.4f, 0.25f}, {A, 3.5f, 0.25f}}},
    {6,
     {{E, -5.6f, 1.5f},
      {F, -4.0f, 0.25f},
      {K, -2.4f, -1.0f},
      {B, 3.5f, 1.5f},
      {A, 3.5f, 0.25f},
      {D, 5.3f, -1.0f}}},
    {6,
     {{E, -5.6f, 1.5f},
      {F, -4.0f, 0.25f},
      {L, -1.6f, -1.0f},
      {B, 3.5f, 1.5f},
      {A, 3.5f, 0.25f},
      {D, 5.3f, -1.0f}}},
    {6,
     {{E, -5.6f, 1.5f},
      {F, -4.0f, 0.25f},
      {H, -5.6f, -1.0f},
      {B, 3.5f, 1.5f},
      {A, 3.5f, 0.25f},
      {D, 5.3f, -1.0f}}},
    {4, {{G, -5.6f, 1.25f}, {I, -4.0f, -0.75f}, {B, 3.5f, 1.25f}, {A, 3.5f, -0.75f}}},
    {4, {{E, -5.6f, 1.25f}, {H, -5.3f, -0.75f}, {B, 3.5f, 1.25f}, {A, 3.5f, -0.75f}}},
    {2, {{E, -5.6f, 0.25f}, {B, 3.5f, 0.25f}}},
    {6,
     {{E, -5.6f, 1.5f},
      {F, -4.0f, 0.25f},
      {J, -2.9f, -1.0f},
      {B, 3.5f, 1.5f},
      {A, 3.5f, 0.25f},
      {D, 5.3f, -1.0f}}},
    {4, {{F, -4.0f, 1.25f}, {K, -2.4f, -0.75f}, {A, 3.5f, 1.25f}, {D, 5.3f, -0.75f}}},
    {6,
     {{E, -5.6f, 1.5f},
      {F, -4.0f, 0.3f},
      {M, -2.2f, -1.0f},
      {B, 3.5f, 1.5f},
      {A, 3.5f, 0.25f},
      {D, 5.3f, -1.0f}}},
    {6,
     {{E, -5.6f, 1.5f},
      {F, -4.0f, 0.3f},
      {N, -1.8f, -1.0f},
      {B, 3.5f, 1.5f},
      {A, 3.5f, 0.25f},
      {C, 3.5f, -1.0f}}},
};

}  // namespace

void HelpBar::DrawLegend(uint8_t layout) {
    if (layout >= kLayouts) return;
    const Legend& legend = kLegends[layout];
    for (int i = 0; i < legend.count; ++i) {
        const Placed& placed = legend.images[i];
        Matrix scale, translate;
        // The offset stands left of barMatrix, so it is applied in the bar's own space and turns
        // and moves with the bar.
        DrawImage(placed.image,
                  MatrixScratch::Scale(scale, 1, 1, 1) *
                      MatrixScratch::Translate(translate, placed.x, placed.y, kFront) * barMatrix);
    }
}

void HelpBar::DrawImage(Image image, const Matrix& world) {
    // kImages is itself a value of the enum and would index one past the table.
    if (image >= kImages) return;
    const ImageCell& cell = kImageCells[image];
    // The cell stores left, right, top, bottom, while WriteQuad takes left, top, right, bottom.
    WriteQuad(cell.halfWidth, cell.halfHeight, cell.left, cell.top, cell.right, cell.bottom);
    DrawQuad(world);
}

}  // namespace bex
