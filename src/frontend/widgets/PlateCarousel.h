#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/Matrix.h"

namespace bex {

struct ModelData;
struct TextureEntry;

// What the carousel draws with: the plate and cursor models and the sheet of the scroll arrows.
struct PlateCarouselArt {
    ModelData* plate = nullptr;
    ModelData* cursor = nullptr;
    TextureEntry* arrows = nullptr;
};

// The front end's common plate and cursor models and the plate cursor sheet.
PlateCarouselArt CommonPlateArt();

// The vertical menu of textured plates tilted at the left of the screen: a cursor pulsing
// around the current plate, a wobble of the plate that has just become current, arrows while
// plates lie above or below the four visible rows. Each frame the owner runs Frame or one of the
// animations, then EndDraw; it reads the choice with GetCurrent.
class PlateCarousel {
public:
    static constexpr int kTableSize = 256;
    // Count, current plate and row are signed bytes.
    static constexpr int kMaxPlates = 127;
    static constexpr int kRows = 4;
    static constexpr float kRowSpacing = 11.4f;
    static constexpr float kStep = 0.95f;
    static constexpr float kScrollFrames = 12.0f;
    static constexpr float kWobbleFrames = 25.0f;
    // Loader flag of the plate textures.
    static constexpr uint32_t kTextureFlags = 16;
    // Held buttons that keep the list still.
    static constexpr uint32_t kHoldMask = 0x800 | 0x1000;

    PlateCarousel();
    ~PlateCarousel() = default;
    PlateCarousel(const PlateCarousel&) = delete;
    PlateCarousel& operator=(const PlateCarousel&) = delete;

    // Makes the arrow quad and puts every plate at the slide-in's first pose. False when the
    // quad could not be made.
    bool Init();
    // Gives back every loaded plate texture and the arrow quad.
    void Release();
    void SetPlateCount(int count);
    // The entry is kept for the plate (none when the picture cannot be loaded).
    TextureEntry* LoadPlateTexture(uint8_t plate, const std::string& name);
    // The animation clocks and wobbles to 0; the selection and any scroll stay.
    void Reset();

    // One frame of input, scrolling and drawing.
    void Frame();
    // The stored placement of a plate fewer than 5 away from the current one; false otherwise
    // (out untouched).
    bool GetPlateMatrix(uint8_t plate, Matrix& out) const;
    int8_t GetCurrent() const { return current; }
    int8_t GetPlateCount() const { return plateCount; }
    void SetInputEnabled(uint8_t enabled) { inputEnabled = enabled; }
    void DrawCursor();
    void DrawScrollArrowUp();
    void DrawScrollArrowDown();
    void BeginDraw();
    void EndDraw();

    // Animations drawn instead of Frame; each advances its own clock.
    void DrawIntro();
    void DrawIntroMain();
    void DrawSlideIn();
    void DrawSlideOut();
    void DrawTurnIn();
    void DrawTurnOut();
    void DrawChosen();
    void DrawReturn();
    void DrawChosenTurn();
    void DrawReturnTurn();
    void DrawSplitAway();

    // Where the art comes from at each draw; the front end's lists unless a test puts its own.
    std::function<PlateCarouselArt()> artSource = CommonPlateArt;

    float scrollClock = 0.0f;
    std::array<TextureEntry*, kTableSize> plateTextures{};
    // The spare words are cleared where the plates' state is, and never read.
    std::array<uint32_t, kTableSize> spareWords{};
    std::array<float, kTableSize> wobbleClocks{};
    uint32_t spareWord = 0;
    int8_t current = 0;
    int8_t plateCount = 0;
    int8_t currentRow = 0;
    uint8_t wrapFlag = 0;
    uint32_t spareWord2 = 0;
    // The animations' clocks; the first is also the slide and turn clock.
    std::array<float, 5> rowClocks{};
    float chosenClock = 0.0f;
    uint8_t activePad = 0;
    std::array<Matrix, kTableSize> plateMatrices{};
    uint8_t inputEnabled = 1;
    uint32_t arrowQuad = 0;
    float bobAngle = 0.0f;
    float scrollOffset = 0.0f;

private:
    // Whether a variant has its own one-plate case or draws one plate in the five slots.
    enum class Layout { kFiveSlotsForOne, kOwnSinglePlate };
    struct Slot {
        int plate = 0;
        float y = 0.0f;
        int index = 0;  // the row (one to three plates) or the slot 0..4
    };
    using SlotPose = std::function<Matrix(const Slot&)>;

    // Plate model current, texture override on, plate states; false (nothing set) without plates.
    bool StartDraw();
    void EndPlates();
    void ReadInput();
    void Scroll();
    void AdvanceWobbles();
    void PlaceAndDrawPlates();
    bool ListScrolls() const;
    float CursorY() const;
    void DrawArrows(bool up);

    // The rows a variant draws: one plate (when the variant has that case), two or three, else
    // the five slots around the visible window, each slot holding a plate below the count.
    int SlotsOf(Layout layout, std::array<Slot, 5>& slots) const;
    // The advance of a variant's clock towards its end.
    static void AdvanceTo(float& clock, float end);
    static void AdvanceAndClamp(float& clock, float end);
    // Each slot's plate placed by the pose, stored and drawn; the current plate's slot left out
    // when asked. Plate 0 keeps its stored matrix when keepPlateZero.
    void DrawList(Layout layout, const SlotPose& pose, bool foregroundTest, bool skipCurrent,
                  bool keepPlateZero = false);
    // The row position of a plate in a list of one, two or three plates.
    static float ShortListY(int count, int row);
    // Row position of the current plate in the chosen-plate variants.
    float CurrentRowY(Layout layout) const;
    // The chosen plate, after a depth clear, over everything.
    void DrawChosenPlate(const Matrix& placement, bool foregroundTest);
    void DrawPlate(int plate, const Matrix& placement, bool foregroundTest);
    static bool ForegroundShown();
    void DrawIntroRows(const std::function<Matrix(float e, float y)>& pose);
    void DrawClockList(const SlotPose& pose, float end, bool clampAtEnd);

    PlateCarouselArt art_;
};

// The list pose's rotations (30 about X, -38 about Y, -12 about Z) and the whole pose with its
// translation (-16, 3, -30).
Matrix PlateListRotations();
Matrix PlateListPose();

}  // namespace bex
