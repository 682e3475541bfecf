#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

struct MenuWindowType;
struct ModelData;

// The 3D window of the menus: a body panel between two end caps (and a tab on top for types 11
// and 12) that slides in and unrolls, stands, then folds and slides away. The owner resets it
// where an opening or closing starts and calls one draw operation a frame; text and icons
// follow GetMatrix and GetTabMatrix after that frame's draw.
class MenuWindowFrame {
public:
    static constexpr int kTabTypeA = 11;
    static constexpr int kTabTypeB = 12;
    static constexpr float kOpeningEnd = 40.0f;
    static constexpr float kClosingEnd = 30.0f;
    // The tab at rest: this far above the centre, at this depth.
    static constexpr float kTabHeight = 6.75f;
    static constexpr float kTabDepth = -59.0f;
    // The opening's and closing's menu sound cues.
    static constexpr int kOpeningCue = 15;
    static constexpr int kClosingCue = 16;

    // Finds a common model by slot; the front-end lists' models unless set otherwise.
    using ModelLookup = ModelData* (*)(int slot);

    MenuWindowFrame();

    void Clear();
    // A type outside 0..19 is refused: type and width stay.
    void SetType(uint8_t newType);
    void SetPosition(float newX, float newY);
    // Clock 0; nothing placed until the next draw.
    void Reset();
    void Draw();
    void DrawOpening();
    void DrawClosing();
    void GetMatrix(Matrix& out) const { out = placement; }
    // 0.35 above the tab; asked of the tab types only.
    void GetTabMatrix(Matrix& out) const;

    void BeginDraw() const;
    void EndDraw() const;
    // The type's body or end-cap model becomes the model manager's current model; none when
    // it did not load.
    ModelData* SelectBodyModel() const;
    ModelData* SelectEndModel() const;
    void DrawTab();
    void DrawTabOpening();
    void DrawTabClosing();

    uint8_t type = 0;
    float clock = 0.0f;
    float previousClock = -0.5f;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    Matrix placement;
    Matrix tabMatrix;
    ModelLookup modelLookup = nullptr;

private:
    const MenuWindowType& Row() const;
    bool HasTab() const { return type == kTabTypeA || type == kTabTypeB; }
    ModelData* Model(int slot) const;
    // The caps with their centre-line bases (the x each cap's offset is taken from).
    void DrawCaps(float leftBase, float rightBase) const;
    void DrawBody(const Matrix& transform);
    void DrawTabAt(float tabX, float tabY);
};

}  // namespace bex
