#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "common/Matrix.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "platform/RenderRecords.h"
#include "shell/input/ControllerSetup.h"
#include "shell/save/SystemSaveImage.h"

namespace bex {

class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class PlateCarousel;
class PopupBox;
struct TextureEntry;

// Screen 6: eight plates beside a window. The first five open the option pages (game, two of
// graphics, controllers, save and load), the last three play a full-screen movie. The screen
// works on copies of the options and the controller set-ups and hands them back on confirm.
class OptionsScreen : public MenuScreen {
public:
    static constexpr int kPlates = 8;
    static constexpr int kRowBoxes = 11;
    static constexpr int kPlayers = 4;
    static constexpr int kKeyRows = 11;
    static constexpr int kDeviceKinds = 8;
    static constexpr uint8_t kOwnIndex = 6;

    // Open pages; 6 to 8 are the movie plates.
    static constexpr int8_t kNoPage = 0;
    static constexpr int8_t kGamePage = 1;
    static constexpr int8_t kGraphicPage1 = 2;
    static constexpr int8_t kGraphicPage2 = 3;
    static constexpr int8_t kControllerPage = 4;
    static constexpr int8_t kSavePage = 5;

    // Save states.
    static constexpr int32_t kNoSave = 0;
    static constexpr int32_t kSaving = 1;
    static constexpr int32_t kLoading = 2;

    // Device kinds, the last byte of a set-up.
    static constexpr uint8_t kNoDevice = 0;
    static constexpr uint8_t kKeyboard1 = 1;
    static constexpr uint8_t kKeyboard2a = 2;
    static constexpr uint8_t kKeyboard2b = 3;
    static constexpr uint8_t kController1 = 4;
    static constexpr uint8_t kController4 = 7;

    // Quality levels.
    static constexpr int8_t kLow = 0;
    static constexpr int8_t kMiddle = 1;
    static constexpr int8_t kHigh = 2;

    // The times of the close countdown and the input wait.
    static constexpr float kCloseTicks = 60.0f;
    static constexpr float kInputWaitTicks = 45.0f;
    static constexpr float kPageOpen = 30.0f;
    static constexpr float kCursorMoveTicks = 6.0f;
    static constexpr int16_t kCrossFadeEnd = 509;

    // Vertices of the cursor and unit quads: position, colour, one texture coordinate.
    struct QuadVertex {
        float x, y, z;
        uint32_t diffuse;
        float u, v;
    };
    // Vertices of the player arrow: position, normal, one texture coordinate.
    struct ArrowVertex {
        float x, y, z;
        float nx, ny, nz;
        float u, v;
    };

    OptionsScreen();
    ~OptionsScreen() override;
    OptionsScreen(const OptionsScreen&) = delete;
    OptionsScreen& operator=(const OptionsScreen&) = delete;

    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return nextMode; }
    void Reenter() override;
    void ResetAll();

    // The screen.
    void UpdatePlateMenu();
    void UpdatePage();
    void DrawTitleBar();
    void DrawBackground();
    void UpdateMovies();
    void OpenPage(int8_t plate);
    // Closes the open page; a cue below 0 plays nothing.
    void ClosePage(int cue);
    // The help bar's layout and alpha for this frame.
    void HelpBarLayout(uint8_t& layout, float& alpha) const;

    // The option pages.
    void ReadOptions();
    void WriteOptions();
    void ChangeValue();
    void UpdateRowCursor();
    void DrawOptionValues();
    void DrawSlider(const Matrix& row, float fill);
    void DrawOptionBoxes();
    void DefaultGamePage();
    void DefaultGraphicPage1();
    void DefaultGraphicPage2();
    static int LastRow(int8_t page);

    // The controller page.
    void LoadControllerSetups();
    void ApplyControllerSetups();
    static void SetDefaultKeys(ControllerSetup& setup, uint8_t kind);
    static bool KeysClearOfOtherHalf(const ControllerSetup& setup);
    static bool IsAssignableKey(uint8_t code);
    static const char* DeviceName(uint8_t kind);
    // Whether the selected player may take a device kind now.
    bool IsKindAvailable(uint8_t kind) const;
    void SwapKeyboardKey(uint8_t key);
    bool PlaceSharedKeyboardKey(uint8_t key);
    void SwapControllerButton(uint8_t button);
    void UpdateControllerPage();
    void UpdatePlayerCursor();
    void DrawControllerPage();
    void DrawKeyConflict();

    // The save and load page.
    void RunSaveState();
    void DrawSaveLoadPage();

    // The device kind of a set-up, its last byte.
    static uint8_t Kind(const ControllerSetup& setup) { return setup.flag; }
    ControllerSetup& Selected() { return setups[static_cast<size_t>(selectedPlayer)]; }

    Material material{};
    std::unique_ptr<MenuUnderBar> titleBar;
    std::unique_ptr<MenuWindowFrame> pageWindow;
    std::unique_ptr<MenuWindowFrame> saveWindow;
    std::unique_ptr<MenuWindowFrame> playerWindow;
    std::unique_ptr<MenuWindowFrame> keyWindow;
    std::unique_ptr<MenuWindowFrame> messageWindow;
    std::unique_ptr<PlateCarousel> plates;
    std::array<std::unique_ptr<PopupBox>, kRowBoxes> rowBoxes;
    std::array<TextureEntry*, 5> colourBars{};
    uint32_t cursorQuad = 0;
    uint32_t unitQuad = 0;
    uint32_t arrowTriangle = 0;
    int8_t row = 0;
    uint8_t backgroundMovies = 0;
    int8_t openPage = kNoPage;
    int8_t previousPage = kNoPage;
    float mainClock = 0.0f;
    MenuTimeline mainTimeline;
    float pageClock = 0.0f;
    MenuTimeline pageTimeline;
    float messageClock = 0.0f;
    MenuTimeline messageTimeline;
    float closeCountdown = 0.0f;
    float previousCloseCountdown = 0.5f;
    float cursorMoveClock = 0.0f;
    float inputWait = 0.0f;
    uint8_t nextMode = kOwnIndex;
    TextureEntry* cursorTexture = nullptr;
    std::array<uint8_t, kOptionCount> optionBytes{};
    uint32_t optionWord2 = 0;
    uint32_t optionWord1 = 0;
    int8_t hallLevel = kHigh;
    int8_t textureLevel = kHigh;
    int8_t superstarLevel = kHigh;
    std::array<TextureEntry*, 2> sliderTextures{};
    TextureEntry* titleTexture = nullptr;
    std::unique_ptr<HelpBar> helpBar;
    int8_t activePad = 0;
    int32_t saveState = kNoSave;

    std::array<ControllerSetup, kPlayers> setups{};
    int8_t selectedPlayer = 0;
    uint8_t capturing = 0;
    int16_t deviceChangeCounter = 0;
    ControllerSetup fadeCopy{};
    ControllerSetup backup{};
    uint8_t lastButton = 0;
    uint8_t previousButton = 0;

private:
    void AdvanceMainClock();
    void MoveCamera();
    void ConfirmOnList(bool scrolling);
    void ReadPageButtons(uint32_t pressed);
    void DrawPlates();
    void AdvanceCloseCountdown();
    void AdvancePageClock();
    void DrawPageWindows(int8_t page, bool opening, bool closing);
    void ChangeDevice(int step);
    void CaptureStep();
    void DrawArrows();
    // The cursor or the unit quad as a fan with the texture under the world matrix.
    void DrawQuad(uint32_t buffer, TextureEntry* texture, const Matrix& world);
    void ReleaseBuffers();
    // What a reset and a re-entry both put back: the clocks from 30, no page, no countdowns.
    void RestartAtEntry();
};

}  // namespace bex
