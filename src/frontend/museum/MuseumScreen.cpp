/*
 * Builds, resets and frees what the museum screen holds: widgets, pictures, quad buffers, the
 * biography, the item model and the pose motions. Init begins with Release and Reenter, so it can
 * run again on a screen already built. Reenter puts clocks, cursors and the viewer back to their
 * starting values without loading anything, while Release frees resources and leaves the clocks
 * alone.
 */
#include "frontend/museum/MuseumScreen.h"

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelManager.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kMuseumScreenQuadFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kTitleFlags = 16;
constexpr uint8_t kTitleBarKind = 1;
constexpr int kPlates = 2;
constexpr const char* kPlateTextures[kPlates] = {"Menu\\plate_tex\\p_Superstar_Bio",
                                                 "Menu\\plate_tex\\p_Weapon&Eq"};
// In the order of the Picture enum, because Init loads name p into pictures[p] and the drawing
// code indexes by the enum.
constexpr const char* kPictureNames[MuseumScreen::kPictures] = {
    "Menu\\title\\KOF_museum",
    "Menu\\cursor1",
    "Menu\\cursor2",
    "Menu\\cursor3",
    "Menu\\LR",
    "Menu\\superster_pictures\\superstars_1",
    "Menu\\superster_pictures\\superstars_2",
    "Menu\\superster_pictures\\superstars_3",
    "Menu\\museum_parts",
    "Menu\\colorbar_p0",
    "Menu\\colorbar_p1",
    "Menu\\moves_status",
};

struct WindowPlace {
    uint8_t type;
    float x, y;
};
// In the order of the Window enum: list, grid, text, detail.
constexpr WindowPlace kWindowPlaces[MuseumScreen::kWindows] = {
    {7, -9.5f, -4.25f}, {2, 9.0f, 0.0f}, {9, -9.5f, 0.0f}, {16, 9.0f, -8.5f}};

// The biography's layout box: the panel's width, and taller than the panel so that the text
// scrolls through it.
constexpr float kBioBoxWidth = 13.5f;
constexpr float kBioBoxHeight = 14.0f;

// The defaults must be set before the buffer is created, as the call itself passes no usage,
// format or pool. DrawQuad treats a handle of 0 as no buffer and draws nothing.
bool MakeQuadBuffer(uint32_t& handle, const void* data) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, kMuseumScreenQuadFormat,
                               static_cast<uint32_t>(Pool::Default)};
    return graphics.CreateVertexBufferWithData(handle, data, 4 * sizeof(MuseumScreen::Vertex));
}

}  // namespace

// The timelines keep pointers to these clock members, so setting a timeline moves the plain float
// the sections compare. It also means the screen must stay where it was built.
MuseumScreen::MuseumScreen() {
    mainTimeline.Attach(&mainClock);
    backOutTimeline.Attach(&backOutClock);
    profileTimeline.Attach(&profileClock);
    itemTimeline.Attach(&itemClock);
}

// A screen freed without its Release still gives back what it holds.
MuseumScreen::~MuseumScreen() {
    // Release reaches into the engine's objects, so it runs only while there is a context for
    // them.
    if (HasContext()) Release();
    mainTimeline.Detach();
    backOutTimeline.Detach();
    profileTimeline.Detach();
    itemTimeline.Detach();
}

// The result speaks for the music list alone; a missing texture or biography does not change it.
bool MuseumScreen::Init() {
    Release();
    Reenter();

    plates = std::make_unique<PlateCarousel>();
    plates->Init();
    plates->SetPlateCount(kPlates);
    for (int p = 0; p < kPlates; ++p)
        plates->LoadPlateTexture(static_cast<uint8_t>(p), kPlateTextures[p]);
    titleBar = std::make_unique<MenuUnderBar>();
    titleBar->Reset();
    titleBar->SetKind(kTitleBarKind);
    for (size_t w = 0; w < windows.size(); ++w) {
        windows[w] = std::make_unique<MenuWindowFrame>();
        windows[w]->SetType(kWindowPlaces[w].type);
        windows[w]->SetPosition(kWindowPlaces[w].x, kWindowPlaces[w].y);
    }
    helpBar = std::make_unique<HelpBar>();
    helpBar->Init();

    TextureManager& textures = Engine().textures;
    for (size_t p = 0; p < pictures.size(); ++p)
        pictures[p] = textures.LoadTexture(kPictureNames[p], p == kTitlePicture ? kTitleFlags : 0);
    const Vertex unit[4] = {{-1.0f, 1.0f, 0.0f, kWhite, 0.0f, 0.0f},
                            {1.0f, 1.0f, 0.0f, kWhite, 1.0f, 0.0f},
                            {-1.0f, -1.0f, 0.0f, kWhite, 0.0f, 1.0f},
                            {1.0f, -1.0f, 0.0f, kWhite, 1.0f, 1.0f}};
    MakeQuadBuffer(quad, unit);
    MakeQuadBuffer(unitQuad, unit);
    material = WhiteMenuMaterial();
    // This is the menu's shared message text, separate from bioText, which gets its own box below.
    if (MessageText* text = Frontend().menu.messageText.get()) text->SetBoxSize(10.0f, 10.0f);

    LoadItemModel(0);

    bioText = std::make_unique<MessageText>();
    bioText->Init();
    bioText->Load(kBioPath);
    AdjustBioText();

    const bool listed = LoadMuseumSoundList(themeNames);
    previewPending = 0;
    return listed;
}

void MuseumScreen::AdjustBioText() {
    if (bioText) bioText->SetBoxSize(kBioBoxWidth, kBioBoxHeight);
}

// Can run repeatedly, and on a screen never initialised: each resource is tested before it is
// freed and cleared after.
void MuseumScreen::Release() {
    if (plates) plates->Release();
    plates.reset();
    titleBar.reset();
    for (auto& window : windows)
        window.reset();
    if (helpBar) helpBar->Release();
    helpBar.reset();
    if (bioText) bioText->Release();
    bioText.reset();
    TextureManager& textures = Engine().textures;
    for (TextureEntry*& picture : pictures) {
        if (picture) textures.ReleaseTexture(picture);
        picture = nullptr;
    }
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t* buffer : {&quad, &unitQuad}) {
        // A cleared handle keeps the next Release from freeing the buffer twice.
        if (*buffer) graphics.ReleaseVertexBuffer(*buffer);
        *buffer = 0;
    }
    ReleaseItemModel();
    ReleasePoseMotions();
    // Swapping with an empty string gives the memory back, where clear could keep it.
    for (std::string& name : themeNames)
        std::string().swap(name);
}

// Also serves as the second step of Init, where the plates have just been released; hence the test
// at the end.
void MuseumScreen::Reenter() {
    mainTimeline.Set(30.0f);
    slot = previousSlot = 0;
    section = kMenu;
    page = 0;
    itemCursor = 0;
    backOutTimeline.Set(0.0f);
    cursorMoveClock = 0.0f;
    turnClock = 0.0f;
    nextMode = kOwnIndex;
    activePad = 0;
    profileTimeline.Set(0.0f);
    itemTimeline.Set(0.0f);
    // Being at rest takes a previous value below 0 as well as a clock of 0, so assigning
    // pageMoveClock alone would not do, and ProfileInput would refuse presses.
    SetPageMove(0.0f);
    pictureU = pictureV = 0.0f;
    viewerYaw = viewerPitch = viewerSpare = viewerHeight = 0.0f;
    viewerDistance = 40.0f;
    textScroll = 0.0f;
    previewPending = 0;
    if (plates) plates->Reset();
}

// kNoItemHeader marks that no model is loaded. The model is released before the slot is cleared,
// because the release works from that slot.
void MuseumScreen::ReleaseItemModel() {
    if (itemModelHeader != kNoItemHeader) ItemHeader::ReleaseModel(itemModelSlot, 0);
    itemModelSlot = ItemHeaderSlot{};
    itemModelHeader = kNoItemHeader;
}

// Shared by LoadPreview, UnloadPreview and Release; nulling each pointer keeps a motion from being
// released twice.
void MuseumScreen::ReleasePoseMotions() {
    for (MotionEntry*& motion : poseMotions) {
        if (motion) Engine().models.ReleaseFMO(motion);
        motion = nullptr;
    }
}

}  // namespace bex
