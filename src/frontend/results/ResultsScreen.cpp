/*
 * Owns the results screen's resources and the participant data handed to it. Init releases any
 * earlier set before it builds the widgets, buffers, textures and model, and Release gives them
 * back. Neither touches the presence ids, owners, picture ids or names, so what the setters store
 * outlasts both. ReloadPictures later turns the stored picture ids into textures. Reenter restarts
 * the script and keeps the resources.
 */
#include "frontend/results/ResultsScreen.h"

#include <algorithm>
#include <cstring>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/draw/WhiteMenuMaterial.h"
#include "frontend/widgets/HelpBar.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kTitleBarKind = 1;
constexpr uint8_t kBottomBarKind = 2;
constexpr uint8_t kWindowType = 1;
constexpr float kWindowY = -5.5f;
constexpr uint32_t kTitleFlags = 16;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The format reaches the device through bufferDefaults, so that must be filled before the create
// call. bytes may be at most 4 * kVsQuadStride, the size of the zeroed block used as the first
// content.
bool MakeBuffer(uint32_t& handle, uint32_t format, uint32_t bytes) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, format, static_cast<uint32_t>(Pool::Default)};
    const std::array<uint8_t, 4 * kVsQuadStride> empty{};
    return graphics.CreateVertexBufferWithData(handle, empty.data(), bytes) && handle != 0;
}

}  // namespace

ResultsScreen::ResultsScreen() {
    // The timelines work on these two floats, so they are attached before the first Set.
    clockTimeline.Attach(&fClock);
    flipTimeline.Attach(&fFlipClock);
    clockTimeline.Set(30.0f);
    flipTimeline.Set(0.0f);
    // The empty picture's 100 is above the last present id of 50, so a slot counts as absent until
    // SetPresenceIds says otherwise.
    presenceIds.fill(kEmptyPicture);
    pictureIds.fill(kEmptyPicture);
    owners.fill(5);
}

// A screen freed without its Release still gives its pictures, model and buffers back.
ResultsScreen::~ResultsScreen() {
    if (HasContext()) Release();
    clockTimeline.Detach();
    flipTimeline.Detach();
}

bool ResultsScreen::Init() {
    Release();
    bActivePad = 0;
    bWinningSide = 2;
    bLosingSide = 0;
    material = WhiteMenuMaterial();
    clockTimeline.Set(30.0f);
    flipTimeline.Set(0.0f);
    bNextMode = kStay;
    bPage = 0;
    bNewItemCount = 0;

    pTitleBar = std::make_unique<MenuUnderBar>();
    pTitleBar->Reset();
    pTitleBar->SetKind(kTitleBarKind);
    pBottomBar = std::make_unique<MenuUnderBar>();
    pBottomBar->Reset();
    pBottomBar->SetKind(kBottomBarKind);
    pWindow = std::make_unique<MenuWindowFrame>();
    pWindow->Clear();
    pWindow->SetType(kWindowType);
    pWindow->SetPosition(0.0f, kWindowY);
    pHelpBar = std::make_unique<HelpBar>();
    pHelpBar->Init();
    pPictureLoader = std::make_unique<RosterPicturePanel>();

    bool made = MakeBuffer(hTitleQuad, kMenuQuadFormat, 4 * kMenuQuadStride) &&
                WriteColouredQuad(hTitleQuad, 1.0f, kWhite, kWholePicture);
    // The call stands to the left of && so that an earlier failure does not skip it; made still
    // stays false. The result covers the buffers alone, not the textures or the model loaded
    // below.
    made = MakeBuffer(hStampQuad, kVsQuadFormat, 4 * kVsQuadStride) && made;
    made = MakeBuffer(hIconQuad, kMenuQuadFormat, 4 * kMenuQuadStride) && made;

    TextureManager& textures = Engine().textures;
    pStampTexture = textures.LoadTexture("Menu\\stump", 0);
    pTitleTexture = textures.LoadTexture("Menu\\title\\t_result", kTitleFlags);
    pArrowTexture = textures.LoadTexture("Menu\\LR", 0);
    // Each slot starts with the empty picture; the stored ids are first used when Frame passes 35
    // and calls ReloadPictures.
    for (TextureEntry*& picture : apPicture)
        picture = RosterPicturePanel::LoadPicture(kEmptyPicture);
    pVsModel = LoadFML("Menu\\VS_letter.fml", "Menu\\", 0);
    return made;
}

void ResultsScreen::Release() {
    pTitleBar.reset();
    pBottomBar.reset();
    pWindow.reset();
    if (pHelpBar) pHelpBar->Release();
    pHelpBar.reset();
    if (pPictureLoader) pPictureLoader->Release();
    pPictureLoader.reset();
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t* buffer : {&hTitleQuad, &hStampQuad, &hIconQuad}) {
        // A zero handle means no buffer. Zeroing it after the release keeps a second Release, such
        // as the one at the start of Init, from giving the same buffer back twice.
        if (*buffer) graphics.ReleaseVertexBuffer(*buffer);
        *buffer = 0;
    }
    ReleaseScreenTexture(pTitleTexture);
    ReleaseScreenTexture(pStampTexture);
    ReleaseScreenTexture(pArrowTexture);
    ReleasePictures();
    FreeScreenModel(pVsModel);
}

void ResultsScreen::ReleasePictures() {
    for (TextureEntry*& picture : apPicture)
        ReleaseScreenTexture(picture);
}

void ResultsScreen::ReloadPictures() {
    for (size_t slot = 0; slot < apPicture.size(); ++slot) {
        ReleaseScreenTexture(apPicture[slot]);
        apPicture[slot] = RosterPicturePanel::LoadPicture(pictureIds[slot]);
    }
}

void ResultsScreen::Reenter() {
    clockTimeline.Set(30.0f);
    bActivePad = 0;
    // A starting value only: Frame reads the match result again once the restarted clock passes
    // 35.
    bWinningSide = 0;
    bNextMode = kStay;
}

// Copies six bytes, one per load slot, so ids must point to at least that many. The owners and
// picture ids are copied in the same way.
void ResultsScreen::SetPresenceIds(const uint8_t* ids) {
    std::copy_n(ids, presenceIds.size(), presenceIds.begin());
}

void ResultsScreen::SetOwners(const uint8_t* newOwners) {
    std::copy_n(newOwners, owners.size(), owners.begin());
}

void ResultsScreen::SetPictureIds(const uint8_t* ids) {
    std::copy_n(ids, pictureIds.size(), pictureIds.begin());
}

// The slot holds 29 characters and its terminator; a longer name (from an edit save) is cut
// rather than run into the next slot.
void ResultsScreen::SetEntrantName(int8_t slot, const char* name) {
    if (slot < 0 || slot >= kSlots) {
        DebugLine("ResultsScreen::SetEntrantName: no load slot %d", slot);
        return;
    }
    std::array<char, kNameBytes>& target = names[static_cast<size_t>(slot)];
    // strncpy adds no terminator when it cuts a name. Clearing all 30 bytes and copying at most 29
    // leaves the last one zero, and a null name leaves the slot empty.
    target.fill('\0');
    if (name) std::strncpy(target.data(), name, kNameBytes - 1);
}

}  // namespace bex
