/*
 * Steps the start-up screens one frame at a time: the timed credits, then the logo movies, then
 * the save search with its load or space check. Init comes first, then Frame is called until it
 * returns false, and Draw shows whatever state Frame left without changing it. EnterState clears
 * the per-state flags, and the steps rely on finding them zero to do their first-frame work. Kill
 * gives the textures back.
 */
#include "shell/save/BootSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineObjects.h"
#include "platform/Clock.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// In milliseconds: wait, fade in, hold, fade out, so a credit lasts at least 11.5 seconds.
constexpr CreditTiming kCreditTiming{500.0f, 2000.0f, 4000.0f, 5000.0f};
// Must agree with the field order of BootVertex: position with rhw, colour, one pair of texture
// coordinates.
constexpr uint32_t kQuadFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The logo movies' texture size, kept by the movie layer and never read.
constexpr int kMovieTextureWidth = 576;
constexpr int kMovieTextureHeight = 448;
constexpr int kMoviePlayerSlot = 1;
constexpr uint32_t kWindowCloseLimitMs = 2000;

uint32_t NowMs() {
    return Shell().platform.clock->TickMs();
}

// Strip order: bottom-left, top-left, bottom-right, top-right.
BootQuad ViewportQuad(const Viewport& viewport, uint32_t colour) {
    const auto x = static_cast<float>(viewport.x);
    const auto y = static_cast<float>(viewport.y);
    const float right = x + static_cast<float>(viewport.width);
    const float bottom = y + static_cast<float>(viewport.height);
    return {{{x, bottom, 0.0f, 1.0f, colour, 0.0f, 1.0f},
             {x, y, 0.0f, 1.0f, colour, 0.0f, 0.0f},
             {right, bottom, 0.0f, 1.0f, colour, 1.0f, 1.0f},
             {right, y, 0.0f, 1.0f, colour, 1.0f, 0.0f}}};
}

void DrawQuad(const BootQuad& quad) {
    Engine().graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data(),
                                      sizeof(BootVertex));
}

}  // namespace

bool BootSequence::Init() {
    EngineObjects& engine = Engine();
    EnterState(BootState::kFirstCredit);
    elapsedMs_ = 0;
    startTick_ = 0;
    current_ = {};
    fadePhase_ = CreditPhase::kFadeIn;
    // A repeated Init would otherwise lose the background loaded before; on the first run the
    // pointer is null and nothing happens.
    ReleaseTexture(background_);
    background_ = engine.textures.LoadTexture(kBackgroundPicture, 0);
    BuildQuads();
    timings_.fill(kCreditTiming);
    return true;
}

void BootSequence::Kill() {
    ReleaseTexture(screen_);
    ReleaseTexture(background_);
    ReleaseTexture(spare_);
}

// Takes the pointer by reference and nulls it, so releasing the same entry twice is harmless and
// Kill can be called again.
void BootSequence::ReleaseTexture(TextureEntry*& entry) {
    if (!entry) return;
    Engine().textures.ReleaseTexture(entry);
    entry = nullptr;
}

// The quads are a snapshot of the viewport taken at Init; a later viewport change does not move
// them.
void BootSequence::BuildQuads() {
    const Viewport& viewport = Engine().camera.secondViewport;
    screenQuad_ = ViewportQuad(viewport, kWhite);
    overlay_ = ViewportQuad(viewport, 0xFF000000u);
    backgroundQuad_ = ViewportQuad(viewport, kWhite);
}

// With started_ at zero, Draw skips the new state until Frame has run once in it. The tick, the
// elapsed time and the fade phase are not reset here.
void BootSequence::EnterState(int32_t next) {
    state_ = next;
    started_ = 0;
    loaded_ = 0;
    finished_ = 0;
    preWaiting_ = false;
}

bool BootSequence::Frame() {
    ShellObjects& shell = Shell();
    switch (state_) {
        // For the credits the state number is also the index into timings_ and kCreditPictures, so
        // these states must stay 0 to 2.
        case 0:
        case 1:
        case 2:
            CreditStep();
            break;
        case BootState::kMovies:
            // All the movies play inside this one call. The flag is set first because Draw can
            // reach its movie branch only while PlayLogoMovies is running.
            started_ = 1;
            PlayLogoMovies();
            EnterState(BootState::kFindSave);
            break;
        case BootState::kFindSave:
            EnterState(shell.storage.FindSystemSave() ? BootState::kBootLoad
                                                      : BootState::kCheckSpace);
            break;
        case BootState::kBootLoad:
        case BootState::kCheckSpace:
            BootLoadStep();
            break;
        default:
            // Any other state has nothing left to do.
            state_ = BootState::kEnd;
            break;
    }
    return state_ != BootState::kEnd;
}

void BootSequence::BootLoadStep() {
    ShellObjects& shell = Shell();
    started_ = 1;
    // Once the flow reports that it is finished it is not called again; later frames only wait for
    // the window, timed from the tick taken below.
    if (!finished_) {
        SaveFlow& flow = shell.saveFlow;
        finished_ = state_ == BootState::kBootLoad ? flow.BootLoad() : flow.CheckSpace();
        if (!finished_) return;
        startTick_ = NowMs();
    }
    // The dialogue ends by closing its window; it is drawn here until it has closed, so no
    // message is left behind for the front end. The closing takes well under the limit.
    if (shell.systemMessages.state == -1 || NowMs() - startTick_ > kWindowCloseLimitMs)
        EnterState(BootState::kEnd);
}

void BootSequence::SetOverlayAlpha(float alpha) {
    // The fade overshoots in the step that passes its end; the colour takes only 0..255.
    const auto value = static_cast<uint32_t>(std::clamp(std::trunc(alpha), 0.0f, 255.0f));
    // The shift leaves red, green and blue at zero, so only the opacity of the black changes: 191
    // gives 0xBF000000.
    for (BootVertex& vertex : overlay_)
        vertex.colour = value << 24;
}

void BootSequence::CreditStep() {
    EngineObjects& engine = Engine();
    if (!started_) {
        started_ = 1;
        current_ = timings_[static_cast<size_t>(state_)];
        fadePhase_ = CreditPhase::kFadeIn;
        SetOverlayAlpha(255.0f);
        preWaiting_ = true;
        startTick_ = NowMs();
        return;
    }
    if (preWaiting_) {
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to
        // 0x00000100 is 512 ms, which ends a wait of 500.
        if (static_cast<float>(NowMs() - startTick_) < current_.preWait) return;
        preWaiting_ = false;
        // The clock restarts before the picture loads, so loading time counts towards the fade-in.
        // A load of 300 ms makes the first overlay alpha 216 instead of 255.
        startTick_ = NowMs();
        screen_ = engine.textures.LoadTexture(kCreditPictures[state_], 0);
        loaded_ = 1;
    }

    const uint32_t now = NowMs();
    elapsedMs_ = static_cast<float>(now - startTick_);
    switch (fadePhase_) {
        case CreditPhase::kFadeIn:
            // At 500 of 2000 ms this gives 255 - 63.75, cut to 191.
            SetOverlayAlpha(255.0f - elapsedMs_ / current_.fadeIn * 255.0f);
            if (elapsedMs_ > current_.fadeIn) {
                // The next phase counts from this frame, not from the exact end of the fade: a
                // fade-in noticed as over at 2016 ms does not shorten the hold by 16.
                startTick_ = now;
                fadePhase_ = CreditPhase::kHold;
            }
            break;
        case CreditPhase::kHold:
            // A timed state rather than one long sleep, so the window keeps answering.
            if (elapsedMs_ > current_.hold) {
                startTick_ = now;
                fadePhase_ = CreditPhase::kFadeOut;
            }
            break;
        default:
            SetOverlayAlpha(elapsedMs_ / current_.fadeOut * 255.0f);
            if (elapsedMs_ > current_.fadeOut) {
                fadePhase_ = CreditPhase::kFadeIn;
                finished_ = 1;
            }
            break;
    }
    if (finished_) {
        // The picture must go before the next credit loads its own into the same pointer. Adding
        // one leads from the last credit, 2, to the movies, 3.
        ReleaseTexture(screen_);
        EnterState(state_ + 1);
    }
}

void BootSequence::PlayLogoMovies() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    MovieLayer& movies = shell.movieLayer;
    const Viewport& viewport = engine.camera.secondViewport;
    for (const char* name : kLogoMovies) {
        // One movie at a time uses the player slot: it is added, started, played until it ends or
        // is cut short, and stopped before the next is added.
        movies.AddMovie(static_cast<float>(viewport.x), static_cast<float>(viewport.y), 0.0f,
                        static_cast<float>(viewport.width), static_cast<float>(viewport.height),
                        kMovieTextureWidth, kMovieTextureHeight, name, kMovieStepped,
                        kMovieScreenQuad, 0, kMoviePlayerSlot);
        movies.StartAll(0);
        const bool playedToEnd = movies.PlayBlocking(kMoviePlayerSlot);
        movies.StopAll(false);
        // A button ends the whole chain.
        if (!playedToEnd) break;
    }
    movies.StopAll(false);
}

void BootSequence::Draw() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    // A freshly entered state is drawn from its second frame on.
    if (!started_ || state_ == BootState::kFindSave) return;
    engine.graphics.BeginScene();
    if (state_ <= BootState::kLastCredit) {
        DrawCredit();
    } else if (state_ == BootState::kMovies) {
        shell.movieLayer.Draw();
    } else if (state_ >= BootState::kBootLoad) {
        DrawBackground();
        shell.systemMessages.Draw();
    }
    engine.graphics.EndScene();
}

void BootSequence::DrawCredit() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    // During the pre-wait loaded_ is still zero, so nothing is drawn and the device state is left
    // alone.
    if (!device || !loaded_) return;
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    engine.graphics.SetAlphaBlend();

    // These stage 0 states are put back at the end. A further stage state changed in between has
    // to be added to this list, or it leaks into later drawing; the render states set above are
    // not restored.
    constexpr TextureStageState kChanged[] = {
        TextureStageState::ColorOp,  TextureStageState::ColorArg1, TextureStageState::ColorArg2,
        TextureStageState::AlphaOp,  TextureStageState::AlphaArg1, TextureStageState::MagFilter,
        TextureStageState::MinFilter};
    uint32_t saved[std::size(kChanged)];
    for (size_t i = 0; i < std::size(kChanged); ++i)
        saved[i] = device->GetTextureStageState(0, kChanged[i]);

    // Alpha comes from the vertex colour alone, so the picture's own alpha channel has no effect.
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kDiffuse);
    engine.graphics.SetLinearFilter();
    device->SetVertexFormat(kQuadFormat);
    if (screen_ && screen_->texture) {
        device->SetTexture(0, screen_->texture);
        device->SetTextureStageState(0, TextureStageState::ColorOp,
                                     StateValue(TextureOp::Modulate));
        device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
        device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
        DrawQuad(screenQuad_);
    }
    // The fade is the black quad drawn over a picture of constant brightness. It is drawn even
    // when the picture has no texture.
    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kDiffuse);
    DrawQuad(overlay_);

    for (size_t i = 0; i < std::size(kChanged); ++i)
        device->SetTextureStageState(0, kChanged[i], saved[i]);
}

void BootSequence::DrawBackground() {
    ShellObjects& shell = Shell();
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::Lighting, 0);
    if (!background_ || !background_->texture) return;
    // Without blending the background replaces what is behind it, whatever alpha its texture
    // holds.
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    device->SetTexture(0, background_->texture);
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::SelectArg1));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetVertexFormat(kQuadFormat);
    DrawQuad(backgroundQuad_);
    device->SetTexture(0, nullptr);
}

}  // namespace bex
