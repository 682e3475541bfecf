/*
 * Builds, resets and frees what the options screen owns, and holds the quad drawing shared by its
 * cursor and sliders. Init frees old contents, creates widgets, vertex buffers and textures,
 * resets the state and then loads the options and controller setups. Release undoes the creation
 * and can be repeated, since each pointer and handle is cleared once freed. Coming back to the
 * screen through Reenter restarts the clocks but keeps the loaded resources and option words.
 */
#include "frontend/options/OptionsScreen.h"

#include "engine/EngineObjects.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kOptionsScreenWhite = 0xFFFFFFFFu;
constexpr uint32_t kQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kOptionsScreenArrowFormat = Fvf::kXyz | Fvf::kNormal | Fvf::kTex1;
constexpr uint32_t kTextureFlags = 16;
constexpr uint8_t kTitleBarKind = 1;
constexpr float kBoxWidth = 28.0f;
constexpr float kBoxHeight = 0.8f;

// The order is the plate order, and OpenPage turns plate p into page p + 1. Moving a name here
// changes the picture but not the page it opens.
constexpr const char* kPlateTextures[OptionsScreen::kPlates] = {
    "Menu\\plate_tex\\p_Game_Options",
    "Win\\Menu\\plate_tex\\GRAPHIC OPTIONS 1",
    "Win\\Menu\\plate_tex\\GRAPHIC OPTIONS 2",
    "Menu\\plate_tex\\p_Assign_Cont",
    "Menu\\plate_tex\\p_Save_&_Load",
    "Menu\\plate_tex\\p_Credit",
    "Menu\\plate_tex\\p_trailers",
    "Menu\\plate_tex\\p_Howtoplay"};
// Indexed by page - 1 for the five pages that have windows.
constexpr const char* kColourBars[5] = {"Menu\\colorbar_p0", "Menu\\colorbar_p1",
                                        "Menu\\colorbar_p2", "Menu\\colorbar_p3",
                                        "Menu\\colorbar_p6"};

struct WindowPlace {
    uint8_t type;
    float x, y;
};
constexpr WindowPlace kPageWindow = {6, 0.0f, -4.5f};
constexpr WindowPlace kSaveWindow = {5, 0.0f, -4.5f};
constexpr WindowPlace kPlayerWindow = {0, -9.5f, -4.25f};
constexpr WindowPlace kKeyWindow = {2, 9.0f, 0.0f};
constexpr WindowPlace kMessageWindow = {6, 0.0f, -4.5f};

std::unique_ptr<MenuWindowFrame> MakeWindow(const WindowPlace& place) {
    auto window = std::make_unique<MenuWindowFrame>();
    window->Clear();
    window->SetType(place.type);
    window->SetPosition(place.x, place.y);
    return window;
}

bool MakeBuffer(uint32_t& handle, uint32_t format, const void* data, uint32_t bytes) {
    GraphicsDevice& graphics = Engine().graphics;
    // The creation call is not passed a usage, format or pool, so they are set as the device's
    // defaults just before it.
    graphics.bufferDefaults = {Usage::kWriteOnly, format, static_cast<uint32_t>(Pool::Default)};
    return graphics.CreateVertexBufferWithData(handle, data, bytes);
}

}  // namespace

OptionsScreen::OptionsScreen() {
    // The timelines drive plain float members through pointers, which is why other methods can
    // read mainClock and pageClock directly. The destructor detaches them again.
    mainTimeline.Attach(&mainClock);
    pageTimeline.Attach(&pageClock);
    messageTimeline.Attach(&messageClock);
}

// A screen freed without its Release still gives its pictures and buffers back.
OptionsScreen::~OptionsScreen() {
    mainTimeline.Detach();
    pageTimeline.Detach();
    messageTimeline.Detach();
    // Release goes through the engine's managers, so it runs only while a context exists.
    if (HasContext()) Release();
}

bool OptionsScreen::Init() {
    // Makes a second Init start from nothing instead of losing the textures and buffers of the
    // first.
    Release();
    titleBar = std::make_unique<MenuUnderBar>();
    titleBar->Reset();
    titleBar->SetKind(kTitleBarKind);
    pageWindow = MakeWindow(kPageWindow);
    saveWindow = MakeWindow(kSaveWindow);
    playerWindow = MakeWindow(kPlayerWindow);
    keyWindow = MakeWindow(kKeyWindow);
    messageWindow = MakeWindow(kMessageWindow);
    plates = std::make_unique<PlateCarousel>();
    plates->Init();
    plates->SetPlateCount(kPlates);
    for (int p = 0; p < kPlates; ++p)
        plates->LoadPlateTexture(static_cast<uint8_t>(p), kPlateTextures[p]);
    bool buffers = true;
    for (std::unique_ptr<PopupBox>& box : rowBoxes) {
        box = std::make_unique<PopupBox>();
        // CreateBuffers stands on the left of &&, so the remaining boxes still get theirs after
        // one has failed.
        buffers = box->CreateBuffers() && buffers;
        box->Open3D(kBoxWidth, kBoxHeight, 0);
    }
    helpBar = std::make_unique<HelpBar>();
    helpBar->Init();

    // Corners run round the square from the top left, as a triangle fan needs. The sides go from
    // -1 to 1, so a scale of 0.375 gives a quad 0.75 wide.
    const QuadVertex quad[4] = {{-1.0f, 1.0f, 0.0f, kOptionsScreenWhite, 0.0f, 0.0f},
                                {1.0f, 1.0f, 0.0f, kOptionsScreenWhite, 1.0f, 0.0f},
                                {1.0f, -1.0f, 0.0f, kOptionsScreenWhite, 1.0f, 1.0f},
                                {-1.0f, -1.0f, 0.0f, kOptionsScreenWhite, 0.0f, 1.0f}};
    const ArrowVertex arrow[3] = {{-0.35f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
                                  {0.4f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
                                  {0.4f, -0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f}};
    // The first failure skips the buffers after it and leaves their handles as they were. A
    // failure does not stop Init: the rest is still loaded, and the result covers buffers but not
    // textures.
    buffers = MakeBuffer(cursorQuad, kQuadFormat, quad, sizeof(quad)) &&
              MakeBuffer(unitQuad, kQuadFormat, quad, sizeof(quad)) &&
              MakeBuffer(arrowTriangle, kOptionsScreenArrowFormat, arrow, sizeof(arrow)) && buffers;
    material = WhiteMenuMaterial();

    TextureManager& textures = Engine().textures;
    for (size_t i = 0; i < colourBars.size(); ++i)
        colourBars[i] = textures.LoadTexture(kColourBars[i], 0);
    cursorTexture = textures.LoadTexture("Menu\\cursor1", 0);
    sliderTextures[0] = textures.LoadTexture("Menu\\option\\slider_1", kTextureFlags);
    sliderTextures[1] = textures.LoadTexture("Menu\\option\\slider_2", kTextureFlags);
    titleTexture = textures.LoadTexture("Menu\\title\\t_options", kTextureFlags);

    // Must come before the options are read, since it sets both option words to 0.
    ResetAll();
    SettingsRecord& settings = Shell().settings;
    // Defaults go in first and the stored options over them, so a byte that GetOptions leaves
    // alone still has a value.
    SettingsRecord::DefaultOptions(optionBytes);
    settings.GetOptions(optionBytes);
    ReadOptions();
    WriteOptions();
    LoadControllerSetups();
    ApplyControllerSetups();
    return buffers;
}

void OptionsScreen::Release() {
    if (plates) plates->Release();
    plates.reset();
    if (helpBar) helpBar->Release();
    helpBar.reset();
    for (std::unique_ptr<PopupBox>& box : rowBoxes) {
        // The boxes' buffers are given back before the box itself is destroyed.
        if (box) box->ReleaseBuffers();
        box.reset();
    }
    titleBar.reset();
    for (std::unique_ptr<MenuWindowFrame>* window :
         {&pageWindow, &saveWindow, &playerWindow, &keyWindow, &messageWindow}) {
        window->reset();
    }
    TextureManager& textures = Engine().textures;
    for (TextureEntry*& bar : colourBars) {
        if (bar) textures.ReleaseTexture(bar);
        bar = nullptr;
    }
    for (TextureEntry** texture :
         {&cursorTexture, &sliderTextures[0], &sliderTextures[1], &titleTexture}) {
        if (*texture) textures.ReleaseTexture(*texture);
        *texture = nullptr;
    }
    ReleaseBuffers();
}

// A handle of 0 means no buffer; DrawQuad skips it too, so drawing after a release does nothing.
void OptionsScreen::ReleaseBuffers() {
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t* buffer : {&cursorQuad, &unitQuad, &arrowTriangle}) {
        if (*buffer) graphics.ReleaseVertexBuffer(*buffer);
        *buffer = 0;
    }
}

void OptionsScreen::RestartAtEntry() {
    mainTimeline.Attach(&mainClock);
    pageTimeline.Attach(&pageClock);
    messageTimeline.Attach(&messageClock);
    // Starts a quarter of the way to the list's stop at 120, so the intro is entered partway
    // through.
    mainTimeline.Set(30.0f);
    pageTimeline.Set(0.0f);
    messageTimeline.Set(0.0f);
    deviceChangeCounter = 0;
    cursorMoveClock = 0.0f;
    inputWait = 0.0f;
    closeCountdown = 0.0f;
    // The resting pair of the close countdown is 0 and 0.5, the same as AdvanceCloseCountdown
    // leaves behind.
    previousCloseCountdown = 0.5f;
    openPage = kNoPage;
    // Frame replaces this with 0 once the way out reaches 151.
    nextMode = kOwnIndex;
    if (plates) plates->Reset();
}

// Adds to the restart what Reenter leaves alone: the row, the chosen player, a running capture or
// save, and the option words.
void OptionsScreen::ResetAll() {
    RestartAtEntry();
    row = 0;
    selectedPlayer = 0;
    capturing = 0;
    saveState = kNoSave;
    optionWord1 = 0;
    optionWord2 = 0;
}

void OptionsScreen::Reenter() {
    RestartAtEntry();
    previousPage = kNoPage;
    if (titleBar) titleBar->ResetMatrices();
}

// Draws one of the two square buffers with the given texture and world matrix. The format and
// stride are those of QuadVertex, so arrowTriangle, which has normals, must not be passed in.
// Blending, lighting and depth are left as the caller set them.
void OptionsScreen::DrawQuad(uint32_t buffer, TextureEntry* texture, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    if (!device || !buffer || !texture) return;
    device->SetTexture(0, texture->texture);
    device->SetTransform(TransformType::World, world);
    device->SetVertexFormat(kQuadFormat);
    Engine().graphics.SetStreamSource(0, buffer, sizeof(QuadVertex));
    // Two triangles fanned from the first corner use the four vertices.
    Engine().graphics.DrawPrimitive(PrimitiveType::TriangleFan, 0, 2);
}

}  // namespace bex
