/*
 * Loads and gives back what the loading screen draws with: pictures, streak vertices, caption
 * font, logo model and pose motions. Start and Frame both call Init, so bLoaded makes repeated
 * calls return at once. Release empties the handles and clears bLoaded, after which the next Init
 * loads everything again.
 */
#include <cstdio>
#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/motion/MotionCache.h"
#include "frontend/loading/LoadingScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Position takes 12 bytes, colour 4 and texture coordinates 8: the 24 of StreakVertex, whose
// fields must keep this order.
constexpr uint32_t kStreakFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr float kCaptureSide = 512.0f;

}  // namespace

// A game closed while the screen is up (at a boot state, inside a match's loading) still gives
// the logo model back; the application's tables take the rest at shut-down.
LoadingScreen::~LoadingScreen() {
    // Release leaves null here, so the model is not freed twice.
    if (pLogoModel) Engine().models.FreeFML(pLogoModel);
}

// Nothing loaded here is checked: an empty slot is drawn around, never reported.
void LoadingScreen::Init() {
    if (bLoaded) return;
    EngineObjects& engine = Engine();
    ModelManager& models = engine.models;
    // No redraw from inside the screen's own loading.
    const ModelManager::ProgressCallback callback = models.GetProgressCallback();
    void* const user = models.ProgressUser();
    models.SetProgressCallback(nullptr, nullptr);
    // Set before the loading starts, so a nested Init returns at once.
    bLoaded = 1;
    bAbort = 0;

    for (int i = 0; i < kPictures; ++i)
        apTexture[static_cast<size_t>(i)] = engine.textures.LoadTexture(kPictureNames[i], 0);
    dwLastDrawTick = 0;
    engine.graphics.Clear(0xFF000000u, 1.0f, 0);

    const uint32_t pool = static_cast<uint32_t>(Pool::Default);
    if (engine.graphics.CreateVertexBuffer(kStreakVertices * sizeof(StreakVertex),
                                           Usage::kWriteOnly | Usage::kDynamic, kStreakFormat, pool,
                                           hStreakBuffer) != DeviceResult::Ok) {
        hStreakBuffer = 0;
    }
    FillStreaks();

    captionFont.Load(BitmapFont::kLoading);
    const float scale = models.modelScale;
    // The logo loads at scale 1 whatever scale the manager has; the old value goes back right
    // after.
    models.modelScale = 1.0f;
    pLogoModel = LoadFML(kLogoModel, kModelTextureFolder, 0);
    models.modelScale = scale;
    for (int i = 0; i < kPoses; ++i) {
        char name[64];
        // The file numbers run from 01 to 32, the array from 0 to 31.
        std::snprintf(name, sizeof name, kPoseMotionFormat, i + 1);
        apPoseMotion[static_cast<size_t>(i)] = LoadFMO(name);
    }

    captureQuad = {{{0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
                    {kCaptureSide, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f},
                    {kCaptureSide, kCaptureSide, 0.0f, 1.0f, 1.0f, 1.0f},
                    {0.0f, kCaptureSide, 0.0f, 1.0f, 0.0f, 1.0f}}};
    nLastShown = -1;
    bShownChanged = 0;
    models.SetProgressCallback(callback, user);
}

// The random draws keep this order (one per streak, streak 0 first): the game's one generator
// must give every run the same numbers.
void LoadingScreen::FillStreaks() {
    GameRandom& random = Shell().random;
    StreakVertex streaks[kStreakVertices];
    for (int i = 0; i < kStreaks; ++i) {
        // For a non-negative draw r is 0..32766, so the width b runs from 1 to just under 3.
        const int r = random.Next() % 32767;
        const float b = 1.0f + static_cast<float>(r) * 6.103702e-05f;
        const float x = static_cast<float>(i % 15 - 7);
        const float z = (static_cast<float>(i % 8) - 3.5f) * 3.0f;
        const uint32_t colour = i % 4 == 0 ? 0xFFFF0000u : 0xFFFFFFFFu;
        // Wider streaks repeat the texture less often: a width of 2 gives 40 repeats over 120
        // units, 3 units each, which keeps a repeat 1.5 times as high as wide.
        const float v = 80.0f / b;
        StreakVertex* s = &streaks[i * 4];
        s[0] = {x, -60.0f, z, colour, 0.0f, 0.0f};
        s[1] = {x + b, -60.0f, z, colour, 1.0f, 0.0f};
        s[2] = {x, 60.0f, z, colour, 0.0f, v};
        s[3] = {x + b, 60.0f, z, colour, 1.0f, v};
    }
    // Tested only after the loop, so the generator moves on by 60 numbers even without a buffer.
    if (!hStreakBuffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(hStreakBuffer, 0, 0, &data, 0) != DeviceResult::Ok || !data)
        return;
    std::memcpy(data, streaks, sizeof streaks);
    graphics.UnlockVertexBuffer(hStreakBuffer, true);
}

void LoadingScreen::Release() {
    // Makes a Frame called during the release return before it loads or draws.
    bBusy = 1;
    EngineObjects& engine = Engine();
    for (TextureEntry*& texture : apTexture) {
        engine.textures.ReleaseTexture(texture);
        texture = nullptr;
    }
    engine.graphics.ReleaseVertexBuffer(hStreakBuffer);
    hStreakBuffer = 0;
    // The manager may still hold the logo as its current model; that pointer has to go before the
    // model is freed, or it would dangle.
    if (engine.models.model && engine.models.model == pLogoModel) engine.models.model = nullptr;
    engine.models.FreeFML(pLogoModel);
    pLogoModel = nullptr;
    if (pszMusic) {
        Shell().sound.StopBgm(true);
        pszMusic = nullptr;
    }
    for (MotionEntry*& motion : apPoseMotion) {
        engine.models.ReleaseFMO(motion);
        motion = nullptr;
    }
    captionFont.Release();
    bBusy = 0;
    bLoaded = 0;
    bAbort = 0;
    engine.effects.ResetFade();
}

}  // namespace bex
