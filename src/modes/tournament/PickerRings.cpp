// The superstar pickers' rings.
#include "frontend/FrontendObjects.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex {

namespace {

constexpr int kRingAIds = 50;
constexpr int kRingAShown = 49;
constexpr int kRingBIds = 49;
constexpr int kRingBShown = 48;
constexpr int kRingStart = 31;
constexpr uint8_t kLastRoster = 46;
constexpr uint8_t kOpensSlotList = 100;

}  // namespace

void TournamentScreen::InitPickerRings() {
    const FrontEndLists& lists = Frontend().lists;
    std::array<uint8_t, SuperstarCarousel::kEntries> roster{};
    for (int k = 0; k < kRingAIds; ++k)
        roster[static_cast<size_t>(k)] = lists.RosterAt(k);
    pRingA = std::make_unique<SuperstarCarousel>();
    pRingA->Init();
    pRingA->SetEntries(roster.data(), kRingAIds);
    pRingA->SetCount(kRingAShown);
    pRingA->SetIndex(kRingStart);
    pRingB = std::make_unique<SuperstarCarousel>();
    pRingB->Init();
    pRingB->SetEntries(roster.data(), kRingBIds);
    pRingB->SetCount(kRingBShown);
    pRingB->SetIndex(kRingStart);
    KeepAbsentOffRingB();
}

void TournamentScreen::ReleasePickerRings() {
    for (auto* ring : {&pRingA, &pRingB}) {
        if (*ring) (*ring)->Release();
        ring->reset();
    }
}

void TournamentScreen::KeepAbsentOffRingB() {
    // Every entrant of a three- or four-way match stands in the ring: a roster list that puts
    // "no second" or a stray id on ring B must not let it be placed.
    if (!pRingB) return;
    for (int i = 0; i < pRingB->nCount; ++i) {
        const uint8_t id = pRingB->abEntry[static_cast<size_t>(i)];
        if (id > kLastRoster && id != kOpensSlotList) pRingB->SetDisabled(i, 1);
    }
}

void TournamentScreen::UpdateNoSecondEntry() {
    // "No second" can only be placed in a second's byte.
    if (!pRingA || bKind > 1) return;
    const bool secondsByte = bKind == 0 ? cCursor % 2 != 0 : cCursor % 3 == 2;
    pRingA->SetDisabledById(kNoSecond, secondsByte ? 0 : 1);
}

}  // namespace bex
