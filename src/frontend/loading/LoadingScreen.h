#pragma once
#include <array>
#include <cstdint>

#include "arena/overlays/BitmapFont.h"
#include "common/Matrix.h"
#include "frontend/loading/LoadingSprites.h"

namespace bex {

struct ModelData;
struct MotionEntry;
struct TextureEntry;
struct WrestlerSlot;

// A corner of a light streak: position, colour, one texture coordinate pair.
struct StreakVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    uint32_t colour = 0;
    float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(StreakVertex) == 24);

// A pre-transformed corner of the captured wrestler picture.
struct CaptureVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f, rhw = 1.0f;
    float u = 0.0f, v = 0.0f;
};

// What the player sees while the one main thread loads: the start-up logo (mode 3), the coming
// match's wrestlers one by one (4) and together (5), and the letters around the front end's
// rebuild (6). Loaders drive it through ProgressCallback, which redraws at most every 66 ms.
class LoadingScreen {
public:
    static constexpr int kPictures = 5;
    static constexpr int kPoses = 32;
    static constexpr int kStreaks = 60;
    static constexpr int kStreakVertices = kStreaks * 4;
    static constexpr int kSavedStates = 22;
    static constexpr uint32_t kRedrawMs = 66;
    static constexpr const char* kPictureNames[kPictures] = {
        "FireWorks\\Par0000", "loading\\loading", "loading\\letter_only3", "loading\\loading_BG",
        "System\\KOF_logo"};
    static constexpr const char* kLogoModel = "Menu\\bex_logo_long.fml";
    static constexpr const char* kModelTextureFolder = "Menu\\";
    static constexpr const char* kPoseMotionFormat = "Ruvex\\Versus\\CHAR_SEL_%.2d.fmo";
    static constexpr const char* kLogoMusic = "mu_main_menu";

    LoadingScreen() = default;
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    void Start(int mode, int arg);
    void SetMode(int mode);
    void TakeLoadCount();
    // The model manager's load-progress callback; the user value is the loading screen.
    static void ProgressCallback(void* user);
    // True when the current presentation has finished.
    bool Frame();
    // Sleeps through the clock until the next redraw is due, so that a loop of Frame calls
    // does not spin between redraws.
    void WaitForRedraw();
    void Init();
    void Release();

    // Load slots 0..5 of the wrestlers that can be shown (entry i is slot i or null); returns
    // how many there are.
    int CollectReadyWrestlers(std::array<WrestlerSlot*, 6>& ready) const;

    // The pieces the presentations share.
    void DrawLightStreaks();
    // Only the colour's alpha reaches the pictures.
    void SetQuadStates(uint32_t colour);
    void DrawSprite(int row, float f);
    void DrawNameCaption(const char* text, bool centred, int alpha, float f);
    void DrawCaptionText(const char* text, float x, float y, bool centred, int alpha);
    void DrawMenuModel(const Matrix& world, ModelData* model);
    void PoseWrestler(WrestlerSlot& slot, MotionEntry* motion, const Vec3& position, float scale);
    void SetWrestlerView();
    void DrawCapture();
    void SaveRenderStates();
    void RestoreRenderStates();
    // The pose motion of the k-th ready wrestler's loading pose, or null.
    MotionEntry* PoseMotionOf(size_t loadSlot) const;

    uint8_t bLoaded = 0;
    uint8_t bBusy = 0;
    uint8_t bNoSkip = 0;
    uint8_t bAbort = 0;
    int32_t nMode = 0;
    int32_t nTotalDraws = 0;
    int32_t nModeDraws = 0;
    uint32_t dwLastDrawTick = 0;
    int32_t nShown = 0;
    int32_t nLoadCount = 0;
    std::array<TextureEntry*, kPictures> apTexture{};
    uint32_t hStreakBuffer = 0;
    ModelData* pLogoModel = nullptr;
    const char* pszMusic = nullptr;
    std::array<MotionEntry*, kPoses> apPoseMotion{};
    std::array<uint8_t, 6> abPose{};
    BitmapFont captionFont;
    int32_t nOverlayArg = 0;
    std::array<uint32_t, kSavedStates> adwSavedStates{};
    int32_t nLastShown = -1;
    uint8_t bShownChanged = 0;
    std::array<CaptureVertex, 4> captureQuad{};
    SpriteOffsets spriteOffsets;

private:
    bool Draw();
    void RestoreFrontEndStates();
    void FillStreaks();
    bool IsDemo() const;
    void DrawScreenFan(const std::array<ScreenVertex, 4>& quad);
    void DrawLogoIntro(int n);
    void TakeLoadingPose(size_t loadSlot);
    void CaptureWrestler(WrestlerSlot& slot, size_t loadSlot);
    void DrawLineUpWrestlers(const std::array<WrestlerSlot*, 6>& ready, int layoutSize);
    void DrawLineUpTitles(float f);

    // The four presentations: each returns whether it has finished.
    bool DrawLogo();
    bool DrawIntroduction();
    bool DrawLineUp();
    bool DrawLetters();
};

}  // namespace bex
