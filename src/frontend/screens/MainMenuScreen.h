#pragma once
#include <cstdint>
#include <memory>

#include "common/Matrix.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "platform/RenderTypes.h"

namespace bex {

class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class PlateCarousel;
struct TextureEntry;

// Screen 0: the title over the video wall, the start prompt, then the seven mode plates under
// a title bar; the quit plate opens the quit dialog. The whole screen is one script on the main
// clock; the quit dialog runs on its own clock (0 while closed).
class MainMenuScreen : public MenuScreen {
public:
    static constexpr int kPlates = 7;
    static constexpr int8_t kOptionsPlate = 5;
    static constexpr int8_t kQuitPlate = 6;
    // Dialog rows.
    static constexpr int8_t kSaveAndQuit = 0;
    static constexpr int8_t kQuitWithoutSaving = 1;
    static constexpr int8_t kDoNotQuit = 2;
    // Ticks at the start prompt before the idle time-out's fly-past.
    static constexpr float kIdleTicks = 1720.0f;
    static constexpr float kIdleDrawTicks = 3.0f;

    // What choosing a mode plate starts; no movie for the editor.
    struct PlateChoice {
        int cue;
        int movieEntry;
        int musicName;
    };
    static constexpr int kNoMovie = -1;
    static const PlateChoice kPlateChoices[kPlates - 1];

    // Vertices of the three quads: position, opaque white, one texture coordinate.
    struct Vertex {
        float x, y, z;
        uint32_t diffuse;
        float u, v;
    };

    MainMenuScreen();
    ~MainMenuScreen() override;
    MainMenuScreen(const MainMenuScreen&) = delete;
    MainMenuScreen& operator=(const MainMenuScreen&) = delete;

    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return static_cast<uint8_t>(nextMode); }
    // Back at the mode choice: the music stops and the title bar slides in again from 330.
    void Reenter() override;
    // From the plates' intro (30).
    void ReenterFromStart();
    // The main clock and its sub-clocks back to 0.
    void Reset();
    // After a match quit from the pause menu: a black frame, then the mode choice from 700.
    void ResumeAfterQuit();
    void QuitGame();

    void DrawScene();
    void DrawTitle();
    void DrawTitleBar();
    void UpdatePlates();
    // The unit quad as a fan with the texture under the world matrix; nothing without either.
    void DrawUnitQuad(TextureEntry* texture, const Matrix& world);

    std::unique_ptr<PlateCarousel> plates;
    std::unique_ptr<MenuUnderBar> titleBar;
    std::unique_ptr<HelpBar> helpBar;
    std::unique_ptr<MenuWindowFrame> dialogWindow;
    TextureEntry* titleTexture = nullptr;
    TextureEntry* promptTexture = nullptr;
    TextureEntry* cursorTextures[3] = {};
    uint32_t titleQuad = 0;
    uint32_t promptQuad = 0;
    int8_t nextMode = 0;
    float clock = 0.0f;
    MenuTimeline mainTimeline;
    float dialogClock = 0.0f;
    MenuTimeline dialogTimeline;
    float cursorMoveClock = 0.0f;
    uint8_t activePad = 0;
    uint8_t idleToggle = 1;
    int8_t dialogCursor = kDoNotQuit;
    int8_t previousDialogCursor = kDoNotQuit;
    float idleCounter = 0.0f;
    // Ticks since the last frame drawn while standing at the plates.
    float ticksSinceDrawn = 0.0f;
    TextureEntry* titleBarText = nullptr;
    uint32_t unitQuad = 0;

private:
    // Frame's steps.
    void ReturnFromDemo();
    void ReadStartPrompt();
    void AdvanceMainClock();
    void RunKeyTimes();
    void IdleTimeOut();
    void DrawSystemMessage();
    void CapIdleDraw();

    void MoveCamera();
    void PlayBackgroundMovie();
    // A confirm on a mode plate: the plates stop, and the announcer, the movie and the music
    // of the plate.
    void ChooseModePlate(int8_t plate);
    void ReadModeChoice();
    // A quad of 24-byte vertices with a texture under the world matrix.
    void DrawQuad(uint32_t buffer, TextureEntry* texture, const Matrix& world,
                  PrimitiveType type = PrimitiveType::TriangleStrip);
    void ReleaseQuads();
};

}  // namespace bex
