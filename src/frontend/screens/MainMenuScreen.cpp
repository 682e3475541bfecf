/*
 * Builds, frees and repositions the main menu. Init loads the plates, bars, dialog window,
 * pictures and three quad buffers, and Release gives them back; the two timelines drive the clock
 * fields that the drawing and input steps read. Coming back to the menu means setting the main
 * clock to a point in the script, 30, 330 or 700, from which the per-frame steps carry on. Quads
 * go through DrawQuad, which binds texture, matrix and buffer but leaves blend and depth states to
 * the caller.
 */
#include "frontend/screens/MainMenuScreen.h"

#include <array>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kMainMenuScreenOpaqueBlack = 0xFF000000u;
constexpr uint32_t kQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kTextureFlags = 16;
constexpr uint8_t kTitleBarKind = 1;
constexpr uint8_t kDialogWindowType = 6;
constexpr float kDialogX = 0.0f;
constexpr float kDialogY = -4.5f;

constexpr const char* kPlateTextures[MainMenuScreen::kPlates] = {
    "Menu\\plate_tex\\p_Exhibition", "Menu\\plate_tex\\p_Titlematch",
    "Menu\\plate_tex\\p_Crownbout",  "Menu\\plate_tex\\p_CreateaSstar",
    "Menu\\plate_tex\\p_Museum",     "Menu\\plate_tex\\Options",
    "Win\\Menu\\plate_tex\\QUIT"};
constexpr const char* kCursorTextures[3] = {"Menu\\cursor1", "Menu\\cursor2", "Menu\\cursor3"};

using Quad = std::array<MainMenuScreen::Vertex, 4>;
// Three position floats, a colour and two texture floats make 12 + 4 + 8 = 24 bytes. This is the
// stride given to the device and must agree with kQuadFormat.
static_assert(sizeof(MainMenuScreen::Vertex) == 24);

// Strip order: top left, top right, bottom left, bottom right.
Quad MakeQuad(float left, float top, float right, float bottom, float vTop, float vBottom) {
    return {{{left, top, 0.0f, kWhite, 0.0f, vTop},
             {right, top, 0.0f, kWhite, 1.0f, vTop},
             {left, bottom, 0.0f, kWhite, 0.0f, vBottom},
             {right, bottom, 0.0f, kWhite, 1.0f, vBottom}}};
}

// Fan order: top left, top right, bottom right, bottom left.
Quad MakeFan(float half) {
    return {{{-half, half, 0.0f, kWhite, 0.0f, 0.0f},
             {half, half, 0.0f, kWhite, 1.0f, 0.0f},
             {half, -half, 0.0f, kWhite, 1.0f, 1.0f},
             {-half, -half, 0.0f, kWhite, 0.0f, 1.0f}}};
}

// Usage, format and pool are passed through bufferDefaults, so they must be set before the create
// call. The size is the whole quad, 4 x 24 = 96 bytes.
bool MakeBuffer(uint32_t& handle, const Quad& quad) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, kQuadFormat,
                               static_cast<uint32_t>(Pool::Default)};
    return graphics.CreateVertexBufferWithData(handle, quad.data(), sizeof(Quad));
}

}  // namespace

// Cue, movie entry and music name, in the order of kPlateTextures. Plate 3 plays no movie, and the
// last plate has no row because it opens the quit dialog.
const MainMenuScreen::PlateChoice MainMenuScreen::kPlateChoices[kPlates - 1] = {
    {101, 1, 1}, {102, 4, 2}, {103, 6, 3}, {104, kNoMovie, 10}, {105, 9, 4}, {106, 12, 0}};

// Binds the timelines to this object's own clock fields, so other methods can read clock directly
// after mainTimeline has moved it.
MainMenuScreen::MainMenuScreen() {
    mainTimeline.Attach(&clock);
    dialogTimeline.Attach(&dialogClock);
}

// A screen freed without its Release still gives its pictures and buffers back.
MainMenuScreen::~MainMenuScreen() {
    mainTimeline.Detach();
    dialogTimeline.Detach();
    // Release works through Engine(), so it is run only when HasContext() reports true.
    if (HasContext()) Release();
}

// Releases first, so a second Init does not leak the widgets, textures and buffers of the first.
bool MainMenuScreen::Init() {
    Release();
    TextureManager& textures = Engine().textures;
    plates = std::make_unique<PlateCarousel>();
    plates->Init();
    plates->SetPlateCount(kPlates);
    for (int p = 0; p < kPlates; ++p)
        plates->LoadPlateTexture(static_cast<uint8_t>(p), kPlateTextures[p]);
    titleBar = std::make_unique<MenuUnderBar>();
    titleBar->Reset();
    titleBar->SetKind(kTitleBarKind);
    helpBar = std::make_unique<HelpBar>();
    helpBar->Init();
    dialogWindow = std::make_unique<MenuWindowFrame>();
    dialogWindow->SetType(kDialogWindowType);
    dialogWindow->SetPosition(kDialogX, kDialogY);

    titleTexture = textures.LoadTexture("Menu\\new_title", 0);
    promptTexture = textures.LoadTexture("Menu\\press_start", 0);
    for (int k = 0; k < 3; ++k)
        cursorTextures[k] = textures.LoadTexture(kCursorTextures[k], 0);
    titleBarText = textures.LoadTexture("Menu\\title\\t_main", kTextureFlags);
    // The title's v starts just inside the picture so that its top row does not bleed.
    const bool quads = MakeBuffer(titleQuad, MakeQuad(-25.0f, 12.5f, 25.0f, -12.5f, 0.01f, 1.0f)) &&
                       MakeBuffer(promptQuad, MakeQuad(-24.0f, 1.5f, 24.0f, -1.5f, 0.0f, 1.0f)) &&
                       MakeBuffer(unitQuad, MakeFan(1.0f));

    nextMode = 0;
    mainTimeline.Set(0.0f);
    dialogTimeline.Set(0.0f);
    activePad = 0;
    // With 1 the first idle time-out goes to the demo match; IdleTimeOut then flips the value for
    // the next one.
    idleToggle = 1;
    idleCounter = 0.0f;
    cursorMoveClock = 0.0f;
    dialogCursor = kDoNotQuit;
    previousDialogCursor = kDoNotQuit;
    // The result covers the buffers alone. A null texture is not reported here, and DrawQuad
    // leaves out its quad; a failed buffer also leaves the ones after it unmade.
    return quads;
}

// The plates and the help bar get their own Release call before they are destroyed. Texture
// pointers and buffer handles are cleared once given back, so a repeated call finds nothing left
// to free.
void MainMenuScreen::Release() {
    if (plates) plates->Release();
    plates.reset();
    titleBar.reset();
    if (helpBar) helpBar->Release();
    helpBar.reset();
    dialogWindow.reset();
    TextureManager& textures = Engine().textures;
    for (TextureEntry** texture : {&titleTexture, &promptTexture, &cursorTextures[0],
                                   &cursorTextures[1], &cursorTextures[2], &titleBarText}) {
        if (*texture) textures.ReleaseTexture(*texture);
        *texture = nullptr;
    }
    ReleaseQuads();
}

void MainMenuScreen::ReleaseQuads() {
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t* buffer : {&titleQuad, &promptQuad, &unitQuad}) {
        if (*buffer) graphics.ReleaseVertexBuffer(*buffer);
        *buffer = 0;
    }
}

// idleToggle is left alone, so the alternation between the demo match and the new-title screen
// outlives a rewind.
void MainMenuScreen::Reset() {
    nextMode = 0;
    Frontend().pendingConfirm = 0;
    mainTimeline.Set(0.0f);
    dialogTimeline.Set(0.0f);
    cursorMoveClock = 0.0f;
    idleCounter = 0.0f;
}

void MainMenuScreen::Reenter() {
    Shell().sound.StopBgm(false);
    // From 330 the bar slides in; at 360 RunKeyTimes starts the menu music and moves the clock to
    // the hold at 120.
    mainTimeline.Set(330.0f);
    nextMode = 0;
    Frontend().pendingConfirm = 0;
    if (titleBar) titleBar->ResetMatrices();
}

void MainMenuScreen::ReenterFromStart() {
    // 30 is the time at which UpdatePlates resets the plates, so their intro plays from its start.
    // Unlike Reenter, this leaves the music running.
    mainTimeline.Set(30.0f);
    nextMode = 0;
    Frontend().pendingConfirm = 0;
    if (titleBar) titleBar->ResetMatrices();
}

void MainMenuScreen::ResumeAfterQuit() {
    // The plates appear after 730, and RunKeyTimes moves the clock on to the hold at 120 once it
    // reaches 760.
    mainTimeline.Set(700.0f);
    Engine().graphics.Clear(0, nullptr, ClearFlag::kTarget | ClearFlag::kZBuffer,
                            kMainMenuScreenOpaqueBlack, 1.0f, 0);
}

void MainMenuScreen::QuitGame() {
    Shell().app.RequestQuit();
}

void MainMenuScreen::DrawUnitQuad(TextureEntry* texture, const Matrix& world) {
    // MakeFan lists the corners round the square, so the type must be a fan; as a strip the two
    // triangles would overlap and leave part of the square uncovered.
    DrawQuad(unitQuad, texture, world, PrimitiveType::TriangleFan);
}

void MainMenuScreen::DrawQuad(uint32_t buffer, TextureEntry* texture, const Matrix& world,
                              PrimitiveType type) {
    RenderDevice* device = Shell().app.Device();
    // A missing buffer or picture drops this one quad and lets the rest of the frame go on.
    if (!device || !buffer || !texture) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetTexture(0, texture->texture);
    device->SetTransform(TransformType::World, world);
    device->SetVertexFormat(kQuadFormat);
    graphics.SetStreamSource(0, buffer, sizeof(Vertex));
    // Four vertices give two triangles in a strip as well as in a fan, so the count is 2 for
    // either type.
    graphics.DrawPrimitive(type, 0, 2);
}

}  // namespace bex
