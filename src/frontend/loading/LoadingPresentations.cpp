/*
 * Draws the presentations themselves: the start-up logo, the introduction of the wrestlers, the
 * line-up and the sweep over the letters. Each works out its picture from nModeDraws, which Draw
 * raises afterwards, so time here is counted in draws. The introduction renders a wrestler once,
 * captures the result and shows that capture on the following draws, then switches to the line-up,
 * which renders the models on every draw. Both ask CollectReadyWrestlers anew each time, since
 * loading may go on in between.
 */
#include <cmath>
#include <numbers>

#include "arena/scenes/ScenePerformers.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/loading/LoadingLineUp.h"
#include "frontend/loading/LoadingScreen.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Matches the logo's turn, whose t = (n + 1) * 0.05 reaches 1 at draw 19.
constexpr int kIntroDraws = 20;
// A wrestler stays up for draws 0..60 before the next one may come.
constexpr int kLastDrawOfWrestler = 60;
constexpr int kLineUpDraws = 80;
constexpr int kLetterDraws = 100;
constexpr int kSlideDraws = 8;
constexpr int kCaptionTrails = 4;
constexpr int kIntroSound = 58;
constexpr int kCaptureSound = 57;
constexpr float kCaptureDepth = -52.0f;
constexpr float kNeckHeight = 17.0f;
constexpr float kLogoFieldOfView = 1.2217305f;
constexpr float kLogoFar = 1000.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr float kSheet = 512.0f;
constexpr int kFinalTitleSprite = 10;
constexpr int kTournamentSprite = 9;
constexpr int kTournamentSecondSprite = 11;
constexpr int kSubtitleSprite = 7;

// The load slot of the k-th ready wrestler (counted from 1), or -1.
int NthReady(const std::array<WrestlerSlot*, 6>& ready, int k) {
    // Counts in slot order, not in order of arrival: with slots 0, 2 and 3 ready, k = 2 gives slot
    // 2. A k of 0 matches nothing and gives -1.
    int ordinal = 0;
    for (size_t i = 0; i < ready.size(); ++i) {
        if (ready[i] && ++ordinal == k) return static_cast<int>(i);
    }
    return -1;
}

float PoseScale(const WrestlerSlot& slot) {
    // Halfway between the model's own scale and 1, which halves the differences in size: 1.2
    // becomes 1.1.
    return (slot.modelScale + 1.0f) * 0.5f;
}

// The point above the wrestler's neck the cameras aim at.
Vec3 NeckPoint(const WrestlerSlot& slot) {
    const Vec3 above{0.0f, kNeckHeight * slot.modelScale, 0.0f};
    const BoneEntry* neck = Engine().models.Special(SpecialBone::NeckJoint);
    if (!neck || !slot.status || !slot.status->pose.boneMatrices) return above;
    return TransformCoord(above, slot.status->pose.boneMatrices[neck->index]);
}

void SetView(const Vec3& eye, const Vec3& target) {
    if (RenderDevice* device = Shell().app.Device())
        device->SetTransform(TransformType::View,
                             Matrix::LookAtLH(eye, target, {0.0f, 1.0f, 0.0f}));
}

void SetPicture(TextureEntry* picture) {
    if (RenderDevice* device = Shell().app.Device()) device->SetTexture(0, TextureOf(picture));
}

void ModulateVertexColour() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
}

}  // namespace

MotionEntry* LoadingScreen::PoseMotionOf(size_t loadSlot) const {
    // A slot beyond 5 and a pose number beyond 31 both end at the last motion, so the index stays
    // in range.
    const size_t pose = loadSlot < abPose.size() ? abPose[loadSlot] : kPoses - 1;
    return apPoseMotion[pose < apPoseMotion.size() ? pose : apPoseMotion.size() - 1];
}

bool LoadingScreen::DrawLogo() {
    if (nModeDraws == 0) {
        Shell().sound.PlayBgm(kLogoMusic, 0);
        pszMusic = kLogoMusic;
    }
    SetQuadStates(kWhite);
    SetPicture(apTexture[4]);
    DrawScreenFan(WhiteScreenFan(0.0f, -1.0f, 511.0f, 512.0f, 1.0f / 256.0f, 1.0f / 256.0f,
                                 255.0f / 256.0f, 255.0f / 256.0f));
    return true;
}

void LoadingScreen::DrawLogoIntro(int n) {
    if (n == 0) Shell().sound.PlaySe(kIntroSound, 0, false);
    SetQuadStates(kWhite);
    SetPicture(apTexture[3]);
    // The picture's four quarters take turns; wrapping brings the first back after the fourth.
    const float a = static_cast<float>(n % 2) * 0.5f;
    // Draws 0 to 3 take the quarters at (0, 0), (0.5, 0), (0, 0.5) and (0.5, 0.5); draw 4 starts
    // at v = 1.
    const float c = static_cast<float>(n / 2) * 0.5f;
    DrawScreenFan(WhiteScreenFan(0.0f, 0.0f, kSheet, kSheet, a, c, a + 0.5f, c + 0.5f));

    SetWrestlerView();
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetTransform(
            TransformType::Projection,
            Matrix::PerspectiveFovLH(kLogoFieldOfView, 4.0f / 3.0f, 0.1f, kLogoFar));
    }
    constexpr float pi = std::numbers::pi_v<float>;
    const float t = static_cast<float>(n + 1) * 0.05f;
    Matrix world = Matrix::Scaling(1.0f, 0.5f, 6.0f) * Matrix::RotationY(pi) *
                   Matrix::RotationX((t - 0.5f) * pi);
    // Written into the finished matrix, so neither scaling nor rotation touches this depth: it
    // goes out to -18 at draw 9 and is back at -5 at draw 19.
    world(3, 2) = -13.0f * std::sin(t * pi) - 5.0f;
    DrawMenuModel(world, pLogoModel);
}

void LoadingScreen::TakeLoadingPose(size_t loadSlot) {
    const WrestlerSlot& slot = Match().wrestlers.slots[loadSlot];
    // An edited superstar's pose came with its load request.
    if (slot.editParts) return;
    const GameMenu& menu = Frontend().menu;
    const int rosterId = menu.entrants.rosterIds[loadSlot];
    abPose[loadSlot] = static_cast<uint8_t>(rosterId < GameMenu::kCharacterHeaders
                                                ? menu.Header(rosterId).LoadingPose()
                                                : CharacterHeader::kLastLoadingPose);
}

void LoadingScreen::CaptureWrestler(WrestlerSlot& slot, size_t loadSlot) {
    EngineObjects& engine = Engine();
    engine.graphics.SetLinearFilter();
    SetWrestlerView();
    // The pose comes first because NeckPoint below reads the slot's bone matrices.
    PoseWrestler(slot, PoseMotionOf(loadSlot), {0.0f, 0.0f, kCaptureDepth}, PoseScale(slot));
    Shell().sound.PlaySe(kCaptureSound, 0, false);
    Vec3 p = NeckPoint(slot);
    p.x *= 0.5f;
    p.y *= 0.9f;
    // The eye takes the target's x and y, so the camera looks straight along z at the wrestler,
    // who is placed at depth -52.
    SetView({p.x, p.y, 0.0f}, p);
    ClearScreen();
    DrawCharacterModel(&slot, nullptr, false);
    engine.effects.DrawVeil();
    engine.effects.CaptureBackBuffer();
}

bool LoadingScreen::DrawIntroduction() {
    if (bAbort) return true;
    std::array<WrestlerSlot*, 6> ready{};
    const int readyCount = CollectReadyWrestlers(ready);
    int n = nModeDraws;
    if (nShown == 0 && n < kIntroDraws) {
        DrawLogoIntro(n);
        return false;
    }

    // While bNoSkip is set and no further wrestler is ready, the last one simply stays up past
    // draw 60.
    if ((nShown == 0 && n >= kIntroDraws) || (nShown > 0 && n > kLastDrawOfWrestler)) {
        if (readyCount > nShown) {
            // More wrestlers are ready than shown, so NthReady cannot return -1 here. Both n and
            // nModeDraws go to 0, which makes this same draw the new wrestler's draw 0.
            TakeLoadingPose(static_cast<size_t>(NthReady(ready, nShown + 1)));
            nModeDraws = n = 0;
            ++nShown;
        } else if (!bNoSkip && readyCount == nShown) {
            // Loading has ended and no further wrestler is ready: the line-up goes on with
            // those shown. Waiting for nLoadCount alone would never end when a loaded wrestler
            // has no controller or no status.
            SetMode(5);
            DrawLightStreaks();
            return false;
        }
    }

    // This is also -1 when fewer wrestlers are ready now than have been shown; then only the
    // streaks are drawn.
    const int loadSlot = nShown > 0 ? NthReady(ready, nShown) : -1;
    if (loadSlot < 0) {
        DrawLightStreaks();
        return false;
    }
    WrestlerSlot& slot = *ready[static_cast<size_t>(loadSlot)];
    // SetMode leaves nLastShown at -1, so the first wrestler counts as changed, and a capture is
    // made only on the draw that brings a new one up.
    bShownChanged = nShown != nLastShown ? 1 : 0;
    nLastShown = nShown;
    if (bShownChanged) CaptureWrestler(slot, static_cast<size_t>(loadSlot));

    DrawLightStreaks();
    DrawCapture();
    if (const char* name = slot.status->name) {
        // The name slides in from the right with three fading trails and stands from draw 7.
        for (int k = 1; k <= kCaptionTrails; ++k) {
            // A higher k is nearer to rest, more opaque and drawn later: at draw 0 the four have f
            // = 1, 0.5, 0.33 and 0.25 with alpha 0, 63, 113 and 143. From g = 8 on, f is 0 and
            // alpha 255.
            const int g = n + k;
            const float f = g < kSlideDraws ? 1.0f / static_cast<float>(g) : 0.0f;
            DrawNameCaption(name, true, static_cast<int>((1.0f - f) * (1.0f - f) * 255.0f), f);
        }
    }
    return false;
}

void LoadingScreen::DrawLineUpWrestlers(const std::array<WrestlerSlot*, 6>& ready, int layoutSize) {
    const bool titleScreen = Frontend().menu.GetScreen() == GameMenu::kTitleMatch;
    const LineUpLayout layout = LoadingLineUp::Layout(layoutSize, titleScreen);
    SaveRenderStates();
    SetWrestlerView();
    for (uint8_t j : layout.Order()) {
        WrestlerSlot* slot = ready[j];
        if (!slot) continue;
        const Vec3 p = NeckPoint(*slot);
        const Vec3& at = layout.positions[j];
        // The wrestlers are all posed at the origin, and the camera moves the opposite way
        // instead. A neck point of (0, 17, 0) and the place (4.5, -1, -65) give the eye (-4.8,
        // 16.3, 65).
        const Vec3 eye{0.75f * p.x - at.x - 0.3f, 0.9f * p.y - at.y, 0.5f * p.z - at.z};
        SetView(eye, {eye.x, eye.y, 0.0f});
        DrawCharacterModel(slot, nullptr, false);
        // The next wrestler draws over this one.
        Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer | ClearFlag::kStencil, 0, 1.0f, 0);
    }
    RestoreRenderStates();
}

void LoadingScreen::DrawLineUpTitles(float f) {
    const GameMenu& menu = Frontend().menu;
    const int screen = menu.GetScreen();
    DrawSprite(LoadingLineUp::TitleRow(Match().rules.matchType, screen == GameMenu::kTitleMatch,
                                       menu.entrants.finalMatch != 0),
               f);
    if (screen == GameMenu::kTournament) {
        DrawSprite(menu.entrants.finalMatch ? kFinalTitleSprite : kTournamentSprite, f);
        DrawSprite(kTournamentSecondSprite, f);
    } else {
        DrawSprite(kSubtitleSprite, f);
    }
    // The offsets stay in the member until replaced, so they are cleared before rows 22 and 23 and
    // again at the end; otherwise they would carry over to the next draw's sprites.
    spriteOffsets = {-31, 0, 32, 0};
    DrawSprite(14, f);
    spriteOffsets = {-31, 0, 0, 0};
    DrawSprite(15, f);
    spriteOffsets = {};
    DrawSprite(22, f);
    DrawSprite(23, f);
    spriteOffsets = {-16, 0, 0, 0};
    DrawSprite(13, f);
    spriteOffsets = {};
}

bool LoadingScreen::DrawLineUp() {
    if (bAbort) return true;
    const int n = nModeDraws;
    // f falls from 0.875 at draw 1 to 0 at draw 8, when the second sound marks the arrival.
    const float f = n < kSlideDraws ? static_cast<float>(kSlideDraws - n) * 0.125f : 0.0f;
    std::array<WrestlerSlot*, 6> ready{};
    const int readyCount = CollectReadyWrestlers(ready);
    const int size = LoadingLineUp::LayoutSize(Match().rules.matchType, readyCount);
    // Draw 1, not 0, is the first one when the introduction switches here. Posing happens once,
    // and ordinals without a ready wrestler are skipped: with size 6 and four ready, 6 and 5 give
    // -1.
    if (n == 1) {
        for (int o = size; o >= 1; --o) {
            const int j = NthReady(ready, o);
            if (j < 0) continue;
            WrestlerSlot& slot = *ready[static_cast<size_t>(j)];
            PoseWrestler(slot, PoseMotionOf(static_cast<size_t>(j)), {}, PoseScale(slot));
        }
        Shell().sound.PlaySe(kIntroSound, 0, false);
    }
    if (n == kSlideDraws) Shell().sound.PlaySe(kCaptureSound, 0, false);

    DrawLightStreaks();
    SetQuadStates(kWhite);
    DrawSprite(16, f);
    DrawSprite(24, f);
    DrawLineUpWrestlers(ready, size);
    SetQuadStates(kWhite);
    DrawScreenFan(WhiteScreenFan(0.0f, 320.0f, kSheet, kSheet, 367.0f / kSheet, 430.0f / kSheet,
                                 369.0f / kSheet, 495.0f / kSheet));
    DrawLineUpTitles(f);
    return n > kLineUpDraws;
}

bool LoadingScreen::DrawLetters() {
    const int n = nModeDraws;
    SetQuadStates(kWhite);
    SetPicture(apTexture[2]);
    ModulateVertexColour();
    DrawScreenFan(WhiteScreenFan(146.0f, 130.0f, 366.0f, 350.0f, 10.0f / kSheet, 258.0f / kSheet,
                                 274.0f / kSheet, 506.0f / kSheet));

    // A soft window sweeps from left to right across a black band and shows the letters.
    const float m = 32.0f * static_cast<float>(n);
    // The clear column at m - 768 has black 512 to its left and 768 to its right; it reaches x = 0
    // at draw 24 and x = 512 at draw 40. The fixed columns at 0 and 640 keep the band black before
    // and after the window.
    const float xs[] = {0.0f, -1280.0f + m, -768.0f + m, m, 640.0f};
    const uint32_t colours[] = {kBlack, kBlack, 0x00000000u, kBlack, kBlack};
    std::array<PlainScreenVertex, 10> sweep{};
    for (size_t i = 0; i < 5; ++i) {
        SetPlainScreenVertex(sweep[i * 2], xs[i], 376.0f, colours[i]);
        SetPlainScreenVertex(sweep[i * 2 + 1], xs[i], 120.0f, colours[i]);
    }
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetTexture(0, nullptr);
        device->SetTextureStageState(0, TextureStageState::ColorOp,
                                     StateValue(TextureOp::SelectArg1));
        device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kDiffuse);
        device->SetTextureStageState(0, TextureStageState::AlphaOp,
                                     StateValue(TextureOp::SelectArg1));
        device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kDiffuse);
        device->SetVertexFormat(kPlainScreenVertexFormat);
        // The second pass darkens the half-clear parts again: with ordinary alpha blending, an
        // alpha of 0.5 leaves a quarter of the letters' brightness.
        for (int pass = 0; pass < 2; ++pass) {
            Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 8, sweep.data(),
                                              sizeof(PlainScreenVertex));
        }
    }
    return n > kLetterDraws;
}

}  // namespace bex
