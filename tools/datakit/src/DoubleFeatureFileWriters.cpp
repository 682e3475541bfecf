/*
 * Builds the replay frame's table, model and picture and a separate shadow picture, then packs
 * them as archive files. The cell rectangles below tie the parts together: DoubleFeaturePicture
 * paints them, while the table rows and the model's bars take their texture coordinates from them.
 * Moving a cell therefore moves the painting and the lookup at once, but a new place must stay
 * clear of the other cells and of the border strips.
 */
#include "DoubleFeatureFileWriters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BlockLetters.h"
#include "FdaWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kDoubleFeatureFileWritersSide = 256;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Texel rectangles of the picture's cells.
struct Cell {
    // Half open: x1 and y1 are the first texel past the cell, so x1 - x0 is its width and
    // neighbouring cells may share an edge.
    uint32_t x0, y0, x1, y1;
};
constexpr Cell kDoubleFeatureFileWritersPlate{0, 0, 160, 40};
constexpr Cell kWing{0, 48, 160, 64};
constexpr Cell kBar{0, 72, 160, 88};
constexpr Cell kCorner{0, 96, 32, 128};
constexpr Cell kStripe{0, 136, 160, 152};
// The border strips take u from 163/256 on.
constexpr uint32_t kBorderX = 163;

// Gives the texel's left or upper edge, not its centre: 160 becomes 0.625. The picture is square,
// so the same division serves u and v.
float U(uint32_t x) {
    return static_cast<float>(x) / kDoubleFeatureFileWritersSide;
}

// Blends each colour channel from a (t = 0) to b (t = 1) and makes the result opaque whatever the
// inputs' alpha. t has to stay within 0..1, since a channel outside 0..255 would spill into its
// neighbours. Halfway from 0x18 to 0x08 gives 0x10.
uint32_t Mix(uint32_t a, uint32_t b, float t) {
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const float ca = static_cast<float>((a >> shift) & 0xFF);
        const float cb = static_cast<float>((b >> shift) & 0xFF);
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// Does no clipping: the cell must lie inside the picture. An empty cell paints nothing.
void FillFeature(Picture& picture, const Cell& cell, uint32_t colour) {
    for (uint32_t y = cell.y0; y < cell.y1; ++y) {
        for (uint32_t x = cell.x0; x < cell.x1; ++x)
            picture.texels[size_t{y} * picture.width + x] = colour;
    }
}

// A gradient from top to bottom of the cell, brightest in its middle row.
void FillBevel(Picture& picture, const Cell& cell, uint32_t edge, uint32_t middle) {
    const float half = static_cast<float>(cell.y1 - cell.y0) / 2.0f;
    for (uint32_t y = cell.y0; y < cell.y1; ++y) {
        // The half texel measures from the row's centre, which keeps the gradient symmetric. In a
        // cell 16 rows high, half is 8: the first and last rows get t = 0.0625 and the two middle
        // ones 0.9375, so neither end colour appears pure.
        const float t = 1.0f - std::fabs(static_cast<float>(y - cell.y0) + 0.5f - half) / half;
        FillFeature(picture, {cell.x0, y, cell.x1, y + 1}, Mix(edge, middle, t));
    }
}

// Screen y grows upward and picture v downward, so top pairs with the cell's y0 although top is
// the larger number.
Df32Row Row(float left, float right, float top, float bottom, const Cell& cell) {
    return {left, right, top, bottom, U(cell.x0), U(cell.x1), U(cell.y0), U(cell.y1)};
}

// A row whose v stays on the cell's brightest line (a horizontal bar of a turned-picture row).
Df32Row FlatRow(float left, float right, float top, float bottom, const Cell& cell) {
    // For kBar this is texel edge 80, v = 0.3125, between the two brightest rows. With both v
    // equal, the bar has no shading across its thickness.
    const float v = U((cell.y0 + cell.y1) / 2);
    return {left, right, top, bottom, U(cell.x0), U(cell.x1), v, v};
}

// Gives every vertex one texture point, so the box shows a single flat colour. Texel (16, 104)
// lies in the corner cell's gold rim, just above the dark square that starts at y = 106; changing
// that inset can recolour the bars.
FmlPart Bar(std::array<float, 3> low, std::array<float, 3> high) {
    FmlPart part = FmlBoxPart(low, high, {});
    for (FmlVertex& v : part.vertices) {
        v.u = U(kCorner.x0 + 16);
        v.v = U(kCorner.y0 + 8);
    }
    return part;
}

}  // namespace

// The place in this list is the row's number, so an insertion shifts every row after it.
std::vector<Df32Row> DoubleFeatureRows() {
    return {
        Row(-120, 120, 24, -24, kDoubleFeatureFileWritersPlate),
        Row(-200, -130, 6, -6, kWing),
        Row(130, 200, 6, -6, kWing),
        // The frame's bars: rows 3-6 take the picture turned by a quarter.
        Row(-330, -318, 252, -252, kBar),
        Row(318, 330, 252, -252, kBar),
        FlatRow(-330, 330, 252, 240, kBar),
        FlatRow(-330, 330, -240, -252, kBar),
        Row(-334, -314, 256, 236, kCorner),
        Row(314, 334, 256, 236, kCorner),
        Row(314, 334, -236, -256, kCorner),
        Row(-334, -314, -236, -256, kCorner),
        // The replay panel shows the whole recorded frame.
        {1.0f, 12.5f, -11.0f, -22.0f, 0.0f, 1.0f, 0.0f, 1.0f},
        Row(-150, -25, -100, -108, kStripe),
        Row(-150, -25, -116, -124, kStripe),
        Row(-150, -25, -132, -140, kStripe),
    };
}

ArchiveFile DoubleFeatureTableFile(uint32_t rows) {
    std::vector<Df32Row> table = DoubleFeatureRows();
    // A count of 12, for example, keeps the plate through the replay panel and drops the three
    // stripes.
    table.resize(rows, Df32Row{});
    return {"PELLWICKFILES\\Fda\\DoubleFeature.fda", FdaBytes(Df32Table(table))};
}

Picture DoubleFeaturePicture() {
    Picture picture{
        kDoubleFeatureFileWritersSide, kDoubleFeatureFileWritersSide,
        std::vector<uint32_t>(size_t{kDoubleFeatureFileWritersSide} * kDoubleFeatureFileWritersSide,
                              0xFF000000u)};
    // The order matters: the red fill, inset by 3 texels, leaves the white as a frame, and the
    // text goes on last.
    FillFeature(picture, kDoubleFeatureFileWritersPlate, kWhite);
    FillFeature(picture,
                {kDoubleFeatureFileWritersPlate.x0 + 3, kDoubleFeatureFileWritersPlate.y0 + 3,
                 kDoubleFeatureFileWritersPlate.x1 - 3, kDoubleFeatureFileWritersPlate.y1 - 3},
                0xFFC01830u);
    const uint32_t textWidth = BlockTextWidth("REPLAY", 3);
    // Halving what the text leaves free centres it only because the plate starts at x = 0. The
    // text must not be wider than 160 texels, or the unsigned subtraction wraps.
    PaintBlockText(picture, (kDoubleFeatureFileWritersPlate.x1 - textWidth) / 2,
                   kDoubleFeatureFileWritersPlate.y0 + 10, "REPLAY", 3, kWhite);
    FillBevel(picture, kWing, 0xFF806000u, 0xFFFFE040u);
    FillBevel(picture, kBar, 0xFF705818u, 0xFFFFF0A0u);
    FillFeature(picture, kCorner, 0xFFE0B030u);
    FillFeature(picture, {kCorner.x0 + 10, kCorner.y0 + 10, kCorner.x1 - 10, kCorner.y1 - 10},
                0xFF402000u);
    FillBevel(picture, kStripe, 0xFF102060u, 0xFF50A0FFu);
    // The border: dark blue toward the bottom with light diagonal stripes.
    for (uint32_t y = 0; y < kDoubleFeatureFileWritersSide; ++y) {
        const uint32_t base =
            Mix(0xFF182850u, 0xFF080C20u, static_cast<float>(y) / kDoubleFeatureFileWritersSide);
        // Columns 160 to 162 keep the black of the first fill, between the cells and the border.
        for (uint32_t x = kBorderX; x < kDoubleFeatureFileWritersSide; ++x) {
            // x + y is constant along a diagonal, so 4 of every 24 texels in a row are light and
            // the band moves one texel left with each row down.
            const bool stripe = (x + y) % 24 < 4;
            picture.texels[size_t{y} * kDoubleFeatureFileWritersSide + x] =
                stripe ? Mix(base, 0xFF4060A0u, 0.6f) : base;
        }
    }
    return picture;
}

FmlModel DoubleFeatureModel() {
    // The same rectangle as the replay panel in row 11 of DoubleFeatureRows; change both together
    // or the frame no longer fits the panel.
    constexpr float kLeft = 1.0f, kRight = 12.5f, kTop = -11.0f, kBottom = -22.0f;
    // The bars lie wholly outside the opening. The upper and lower ones run kW past each side and
    // fill the corners, so the side bars end at kTop and kBottom without overlapping them.
    constexpr float kW = 0.4f, kFront = -0.3f;
    FmlModel model;
    FmlMaterial material;
    material.flags = 0;
    model.materials = {material};
    std::vector<FmlPart> parts = {
        Bar({kLeft - kW, kTop, kFront}, {kRight + kW, kTop + kW, 0}),
        Bar({kLeft - kW, kBottom - kW, kFront}, {kRight + kW, kBottom, 0}),
        Bar({kLeft - kW, kBottom, kFront}, {kLeft, kTop, 0}),
        Bar({kRight, kBottom, kFront}, {kRight + kW, kTop, 0}),
    };
    model.frames.push_back({"frame", {0, 0, 0}, {FmlMesh{0, std::move(parts)}}});
    return model;
}

Picture ShadowPicture() {
    constexpr uint32_t kShadowSide = 64;
    Picture picture{kShadowSide, kShadowSide,
                    std::vector<uint32_t>(size_t{kShadowSide} * kShadowSide)};
    // 31.5, the point between the four middle texels, which makes the disc symmetric.
    const float centre = (kShadowSide - 1) / 2.0f;
    for (uint32_t y = 0; y < kShadowSide; ++y) {
        for (uint32_t x = 0; x < kShadowSide; ++x) {
            const float r =
                std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // Full in the middle third, fading smoothly to nothing at the edge.
            const float t = std::clamp((centre - r) / (centre * 0.66f), 0.0f, 1.0f);
            // Smoothstep, flat at both ends so that no ring shows: t = 0.5 gives 127.5, rounded to
            // 128. The value is full up to a radius of about 10.7 texels and 0 from 31.5 on, and
            // goes into alpha and colour alike.
            const auto c = static_cast<uint32_t>(std::lround(255.0f * t * t * (3.0f - 2.0f * t)));
            picture.texels[size_t{y} * kShadowSide + x] = c << 24 | c << 16 | c << 8 | c;
        }
    }
    return picture;
}

std::vector<ArchiveFile> SampleDoubleFeatureFiles() {
    return {
        DoubleFeatureTableFile(15),
        {"QUIBFILES\\Fml\\Pellwick\\DoubleFeature.fml", FmlBytes(DoubleFeatureModel())},
        {"TEXFILES\\Pellwick\\DOUBLEFEATURE.BMP", BmpBytes(DoubleFeaturePicture(), 32)},
        {"TEXFILES\\Pellwick\\SHADOW.BMP", BmpBytes(ShadowPicture(), 32)},
    };
}

}  // namespace datakit
