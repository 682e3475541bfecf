/*
 * Draws the bottom bar and the title bar at rest and in their slides. Each public draw prepares
 * the device through BeginDraw, works out a lift from the clock, lets DrawBottom or DrawTitleBar
 * place the pieces from the tables by kind, and, for a slide, advances the clock last. The bottom
 * bar moves below its resting height and the title above it. Both share clock and mainMatrix: two
 * slides drawn in one frame on one object move the clock twice, and the later draw's matrix stays.
 */
#include "frontend/draw/MatrixScratch.h"
#include "frontend/widgets/MenuUnderBar.h"

namespace bex {

namespace {

struct BottomBar {
    int model;
    float scaleX, scaleY, scaleZ;
    float y;
    float depth;
};

constexpr BottomBar kBottomBars[MenuUnderBar::kKinds] = {
    {MenuUnderBar::kUnderBar1Model, 1.0f, 0.8f, 1.0f, -20.5f, -40.0f},
    {MenuUnderBar::kUnderBar2Model, 3.0f, 3.0f, 3.0f, -20.5f, -40.0f},
    {MenuUnderBar::kWindow36x6Model, 1.0f, 1.0f, 1.0f, -12.5f, -60.0f},
    {MenuUnderBar::kWindow40x2Model, 1.45f, 1.45f, 1.45f, -20.5f, -40.0f},
    {MenuUnderBar::kUpLowWindowModel, 3.0f, 3.0f, 3.0f, -20.5f, -40.0f},
    {MenuUnderBar::kUnderBarCssModel, 3.0f, 3.0f, 3.0f, -20.5f, -40.0f},
    {MenuUnderBar::kExplanationBarModel, 3.0f, 3.0f, 3.0f, -20.5f, -40.0f},
};

struct TitlePiece {
    bool drawn;
    float x;
    float scaleX, scaleY, scaleZ;
};

struct TitleBar {
    TitlePiece first;   // "Menu\up&low_win2.fml"
    TitlePiece second;  // "Menu\c_window8_2.fml"
};

// Kind 3 is kind 1 made 1.25 times as high: 3.0 becomes 3.75 and 1.95 becomes 2.4375.
constexpr TitleBar kTitleBars[MenuUnderBar::kKinds] = {
    {{true, 0.0f, 3.0f, 3.0f, 3.0f}, {false, 0, 0, 0, 0}},
    {{true, -10.0f, 3.0f, 3.0f, 3.0f}, {true, 20.0f, 1.95f, 1.95f, 1.95f}},
    {{true, 0.0f, 4.0f, 3.0f, 3.0f}, {false, 0, 0, 0, 0}},
    {{true, -10.0f, 3.0f, 3.75f, 3.0f}, {true, 20.0f, 1.95f, 2.4375f, 1.95f}},
    {{true, -10.0f, 3.0f, 3.0f, 3.0f}, {false, 0, 0, 0, 0}},
    {{false, 0, 0, 0, 0}, {false, 0, 0, 0, 0}},
    {{false, 0, 0, 0, 0}, {false, 0, 0, 0, 0}},
};

constexpr float kTitleY = 22.0f;
constexpr float kTitleDepth = -36.0f;
// The steps set how far a slide reaches. Sliding in starts at clock 0 with m = 10, a factor of 45:
// 45/7, about 6.43, for the bottom bar and 6 for the title. Sliding out ends at clock 12 with a
// factor of 66: 66/7, about 9.43, and 66/6 = 11.
constexpr float kSlideInStep = 1.0f / 7.0f;
constexpr float kSlideOutStep = 1.0f / 7.0f;
constexpr float kTitleInStep = 0.1333333f;
constexpr float kTitleOutStep = 1.0f / 6.0f;

}  // namespace

void MenuUnderBar::DrawBottom(float lift) {
    if (kind >= kKinds) return;
    const BottomBar& bar = kBottomBars[kind];
    Matrix scale, placement;
    MatrixScratch::Translate(placement, 0.0f, bar.y + lift, bar.depth);
    mainMatrix = placement;
    DrawPiece(bar.model, MatrixScratch::Scale(scale, bar.scaleX, bar.scaleY, bar.scaleZ),
              placement);
}

void MenuUnderBar::DrawTitleBar(float lift) {
    // Kinds 5 and 6 leave here with both matrices as they were.
    if (kind >= kKinds || !kTitleBars[kind].first.drawn) return;
    const TitleBar& bar = kTitleBars[kind];
    Matrix scale, placement;
    MatrixScratch::Translate(placement, bar.first.x, kTitleY + lift, kTitleDepth);
    mainMatrix = placement;
    DrawPiece(kUpLowWindowModel,
              MatrixScratch::Scale(scale, bar.first.scaleX, bar.first.scaleY, bar.first.scaleZ),
              placement);
    if (!bar.second.drawn) {
        // Replaces the placement that an earlier two-piece title may have left.
        secondMatrix = Matrix::Identity();
        return;
    }
    // placement can be reused because mainMatrix holds a copy and the first piece is already
    // drawn.
    MatrixScratch::Translate(placement, bar.second.x, kTitleY + lift, kTitleDepth);
    secondMatrix = placement;
    DrawPiece(kWindow8x2Model,
              MatrixScratch::Scale(scale, bar.second.scaleX, bar.second.scaleY, bar.second.scaleZ),
              placement);
}

void MenuUnderBar::Draw() {
    BeginDraw();
    ClearDepth();
    DrawBottom(0.0f);
}

void MenuUnderBar::DrawSlideIn() {
    BeginDraw();
    // Counts down the time left, so the steps shrink as the bar nears rest. It is at rest once the
    // clock reaches 9, where m is 1.
    DrawBottom(-StaircaseOffset(kSlideInEnd - clock, kSlideInStep));
    Advance(kSlideInEnd);
}

void MenuUnderBar::DrawSlideOut() {
    BeginDraw();
    // Uses the time gone by, so the bar starts at rest and falls faster with each tick; at the end
    // it stays at its lowest point.
    DrawBottom(-StaircaseOffset(clock, kSlideOutStep));
    Advance(kSlideOutEnd);
}

void MenuUnderBar::DrawTitle() {
    BeginDraw();
    DrawTitleBar(0.0f);
}

void MenuUnderBar::DrawTitleIn() {
    BeginDraw();
    // The positive sign brings the title down from above: y runs from 22 + 6 = 28 to 22.
    DrawTitleBar(StaircaseOffset(kSlideInEnd - clock, kTitleInStep));
    Advance(kSlideInEnd);
}

void MenuUnderBar::DrawTitleOut() {
    BeginDraw();
    DrawTitleBar(StaircaseOffset(clock, kTitleOutStep));
    Advance(kSlideOutEnd);
}

}  // namespace bex
