#include "modes/tournament/TournamentScreen.h"

#include "engine/EngineObjects.h"
#include "frontend/draw/ScreenAssets.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/PopupBox.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/tournament/TournamentKinds.h"

namespace bex {

namespace {

constexpr uint8_t kRulesWindowType = 12;
constexpr const char* kColourBars[TournamentScreen::kKinds] = {
    "Menu\\colorbar_p0", "Menu\\colorbar_p1", "Menu\\colorbar_p2", "Menu\\colorbar_p3"};

}  // namespace

TournamentScreen::TournamentScreen() : ProtocolStub(3) {
    mainClock.Attach(&fMainClock);
}

TournamentScreen::~TournamentScreen() = default;

void TournamentScreen::InitKindMenu() {
    pKindPlates = std::make_unique<PlateCarousel>();
    pKindPlates->Init();
    pKindPlates->SetPlateCount(kKinds);
    for (uint8_t kind = 0; kind < kKinds; ++kind)
        pKindPlates->LoadPlateTexture(kind, kTournamentKinds[kind].plate);
    pRulesWindow = std::make_unique<MenuWindowFrame>();
    pRulesWindow->SetType(kRulesWindowType);
    pRulesWindow->SetPosition(0.0f, -5.7f);
    pRulePanel->Init();
    pRulePanel->LockAllRows();
    for (auto& box : apRuleRowBox) {
        box = std::make_unique<PopupBox>();
        box->CreateBuffers();
        box->Open3D(28.0f, 1.0f, 0);
    }
    TextureManager& textures = Engine().textures;
    for (size_t kind = 0; kind < apColourBar.size(); ++kind)
        apColourBar[kind] = textures.LoadTexture(kColourBars[kind], 0);
    pRuleCursorTexture = textures.LoadTexture("Menu\\cursor1", 0);
    MakeMenuQuad(nRuleCursorQuad);
    SetKindRules();
}

void TournamentScreen::ReleaseKindMenu() {
    if (pKindPlates) pKindPlates->Release();
    pKindPlates.reset();
    pRulesWindow.reset();
    if (pRulePanel) pRulePanel->Release();
    for (auto& box : apRuleRowBox) {
        if (box) box->ReleaseBuffers();
        box.reset();
    }
    for (TextureEntry*& bar : apColourBar)
        ReleaseScreenTexture(bar);
    ReleaseScreenTexture(pRuleCursorTexture);
    ReleaseQuad(nRuleCursorQuad);
}

}  // namespace bex
