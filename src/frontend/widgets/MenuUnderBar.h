#pragma once
#include <cstdint>
#include <functional>

#include "common/Matrix.h"

namespace bex {

struct ModelData;

// The bar across the bottom of a screen (kinds 0..6) and the title bar across its top (kinds
// 0..4 draw one, 5 and 6 none), at rest or sliding in and out on the bar's own clock. Every
// draw clears the depth buffer first, so the bar lies over the scene; screens place their
// text with the matrices the last draw left.
class MenuUnderBar {
public:
    static constexpr uint8_t kKinds = 7;
    static constexpr float kSlideInEnd = 10.0f;
    static constexpr float kSlideOutEnd = 12.0f;
    // Common front-end model slots of the pieces.
    static constexpr int kUnderBarCssModel = 2;
    static constexpr int kUnderBar1Model = 3;
    static constexpr int kUnderBar2Model = 4;
    static constexpr int kWindow36x6Model = 5;
    static constexpr int kWindow40x2Model = 6;
    static constexpr int kUpLowWindowModel = 7;
    static constexpr int kExplanationBarModel = 8;
    static constexpr int kWindow8x2Model = 10;

    // A common model by slot; the front end's lists unless a test gives its own.
    using ModelLookup = std::function<ModelData*(int slot)>;

    MenuUnderBar() = default;

    void Reset();
    // Kinds outside 0..6 are refused (kind unchanged).
    void SetKind(uint8_t value);
    // Clock 0; both matrices a zero scale.
    void ResetMatrices();
    // Clock 0, kind and matrices kept: restarts a slide.
    void ResetClock() { clock = 0.0f; }

    void Draw();
    void DrawSlideIn();
    void DrawSlideOut();
    void DrawTitle();
    void DrawTitleIn();
    void DrawTitleOut();
    void GetMatrix(Matrix& out) const { out = mainMatrix; }
    void GetSecondMatrix(Matrix& out) const { out = secondMatrix; }
    // The bars' render states, then a depth clear to 1.0.
    void BeginDraw();

    // The staircase offset o(E, k) = k m (m - 1) / 2, m the smallest whole number >= E (0 for
    // E <= 0): whole-tick steps that grow by k each tick.
    static float StaircaseOffset(float start, float step);

    float clock = 0.0f;
    uint8_t kind = 0;
    // The translation of the (first) piece last drawn, without its scale; a zero scale until
    // a bar is drawn, so that text placed on it stays unseen.
    Matrix mainMatrix = Matrix::Scaling(0, 0, 0);
    // The title bar's second piece (kinds 1 and 3), else the zero translation.
    Matrix secondMatrix = Matrix::Scaling(0, 0, 0);
    ModelLookup models;

private:
    // The bottom bar of the kind, raised by lift (negative: lowered).
    void DrawBottom(float lift);
    // The title bar of the kind, raised by lift.
    void DrawTitleBar(float lift);
    void ClearDepth();
    void DrawPiece(int slot, const Matrix& scale, const Matrix& placement);
    ModelData* Model(int slot) const;
    void Advance(float end);
};

}  // namespace bex
