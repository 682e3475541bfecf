/*
 * Draws one frame of the title screen and steps its movies. While the clock stands at 0, Draw only
 * runs UpdateMovie, which plays the opening movies and moves the timeline on once they end or are
 * cut short. Later frames move the camera if there is one and the clock is no further than 65,
 * then update the movie, clear the depth, and draw the title and the background in that order.
 */
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/screens/NewTitleScreen.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kNewTitleScreenDrawQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
// Three position floats, one colour and one pair of texture coordinates: 12 + 4 + 8 bytes.
constexpr uint32_t kQuadStride = 24;
constexpr int kLayerHalted = 8;
constexpr float kSwingFrom = 2.0f;
constexpr int kSwingTicks = 60;
constexpr float kWallDepth = 5.0f;

}  // namespace

void NewTitleScreen::Draw() {
    if (clock == 0.0f) {
        UpdateMovie();
        return;
    }
    GameMenu& menu = Frontend().menu;
    BackgroundCamera* camera = menu.backgroundCamera.get();
    if (camera && clock > 0.0f && clock <= kHandOver) {
        // The restart happens in the frame that passes 2, and before the move call, so that frame
        // already works on the restarted move.
        if (timeline.Crossed(kSwingFrom)) camera->RestartMove();
        camera->MoveSwingLow(kSwingTicks, 0, 0.0f, 0.0f, kWallDepth);
    }
    UpdateMovie();
    ClearMenuDepth();
    if (clock >= kTitleFrom) DrawTitle();
    if (camera && menu.videoWall) ClearMenuDepth();
    DrawMenuBackground(kWallDepth);
}

void NewTitleScreen::UpdateMovie() {
    MenuMovieList& movies = Frontend().menuMovies;
    if (clock == 0.0f) {
        if (!movies.Play(movieEntry, 0)) {
            // Cut short: straight to the title, without the second movie.
            timeline.Advance(1.0f);
            movies.StopUnthreadedMovies();
            movies.PlayEntry(kTitleMovie);
        } else if (movies.GetLayerState() == kLayerHalted) {
            // movieEntry tells which movie has halted: after 63 the clock stays at 0 while 64
            // starts, and after 64 the timeline is set to 1, which ends this branch.
            if (movieEntry == kSecondMovie) {
                movies.StopUnthreadedMovies();
                timeline.Set(1.0f);
            } else if (movieEntry == kFirstMovie) {
                movieEntry = kSecondMovie;
                StartMenuMusic();
                SoundManager& sound = Shell().sound;
                sound.PlaySe(kTitleSound, 0, false);
                sound.PlaySe(kOpeningSound, 0, false);
                movies.StopUnthreadedMovies();
                movies.PlayEntry(kSecondMovie);
            }
        }
    }
    if (clock >= kTitleFrom) {
        movieEntry = kTitleMovie;
        movies.Play(kTitleMovie, 1);
    }
}

void NewTitleScreen::DrawTitle() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::ZEnable, 0);
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetLinearFilter();
    device->SetTexture(0, TextureOf(titleTexture));
    device->SetVertexFormat(kNewTitleScreenDrawQuadFormat);
    device->SetTransform(TransformType::World, Matrix::Translation(1.0f, 5.0f, -35.1f));
    // A handle of 0 means there is no quad; only the draw is skipped, and the lighting state is
    // still put back.
    if (titleQuad) {
        graphics.SetStreamSource(0, titleQuad, kQuadStride);
        graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
    }
    // Lighting returns to what the engine's own flag says, not simply to on.
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

}  // namespace bex
