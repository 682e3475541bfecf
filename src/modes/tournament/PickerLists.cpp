// The pickers' widgets, the tournament's edit-save reader and the rings and lists as the main
// clock and the picker's stage bring them in, swap them and take them out.
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/PickerStage.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kUnitShown = 49;
constexpr int kSinglesShown = 48;
constexpr int kStorageEntries = 49;
constexpr float kPanelSize = 5.5f;

std::unique_ptr<SuperstarCarousel> MakeList(const uint8_t* entries, int length, int shown) {
    auto list = std::make_unique<SuperstarCarousel>();
    list->Init();
    list->SetEntries(entries, length);
    list->SetCount(shown);
    list->SetIndex(0);
    return list;
}

std::unique_ptr<RosterPicturePanel> MakePanel(const uint8_t* ids) {
    auto panel = std::make_unique<RosterPicturePanel>();
    panel->Init();
    panel->SetCount(kUnitShown);
    panel->Open(kPanelSize, kPanelSize, ids);
    return panel;
}

// The list of the stage as the picker slides away: the kind's ring at 0, its slot list at the
// hold 40, nothing between.
SuperstarCarousel* StageList(const TournamentScreen& t) {
    if (t.fPickerStage == picker::kRingStage) return picker::KindRing(t);
    if (t.fPickerStage == picker::kListStage) return picker::KindSlotList(t);
    return nullptr;
}

// A null list draws nothing, so callers can pass the result of StageList or KindRing straight on.
void DrawList(const TournamentScreen& t, SuperstarCarousel* list, float dx, float angle,
              float alpha) {
    if (list) list->Draw(dx, 0.0f, picker::KindDepth(t), angle, 0.0f, 0.0f, alpha, t.bMenuPad);
}

void SetInput(SuperstarCarousel* list, bool on) {
    if (list) list->SetInputEnabled(on ? 1 : 0);
}

// Held at the editing: the ring, or the change to and from the slot list.
void DrawHeldRing(TournamentScreen& t) {
    SuperstarCarousel* ring = picker::KindRing(t);
    const float s = t.fPickerStage;
    // The slot list takes input again only where DrawPickerLists says so.
    SetInput(picker::KindSlotList(t), false);
    SetInput(ring, s == picker::kRingStage && picker::TakesInput(t));
    if (s == picker::kRingStage) {
        DrawList(t, ring, 0.0f, 0.0f, 1.0f);
    } else if (s < 10.0f) {
        DrawList(t, ring, 0.0f, 0.0f, (10.0f - s) * 0.1f);
    } else if (s < 60.0f) {
        t.DrawPickerLists();
    } else if (s < 70.0f) {
        DrawList(t, ring, 0.0f, 0.0f, (s - 60.0f) * 0.1f);
    }
}

}  // namespace

// Covers the rings and lists of every kind, not just the current one, and passes over widgets that
// do not exist. PickEntrant calls it as it changes stage, so that a turn cannot slip in during the
// change.
void picker::InputOff(TournamentScreen& t) {
    for (SuperstarCarousel* list : {t.pRingA.get(), t.pRingB.get(), t.pRingC.get(), t.pRingD.get(),
                                    t.pListE.get(), t.pListF.get()})
        SetInput(list, false);
    for (RosterPicturePanel* panel : {t.pPanelA.get(), t.pPanelB.get()})
        if (panel) panel->SetInputEnabled(0);
}

// The order matters: panel A reads ring A's entries and index, so the rings come first, and
// abSlotList is reset before the lists and panel B are built on it. Everything starts with input
// off.
void TournamentScreen::InitPickers() {
    InitPickerRings();
    std::array<uint8_t, SuperstarCarousel::kEntries> storage{};
    FillStorageList(storage);
    pRingC = MakeList(storage.data(), kStorageEntries, kUnitShown);
    pRingD = MakeList(storage.data(), kStorageEntries, kSinglesShown);
    ResetEditedSlotList(abSlotList);
    pListE = MakeList(abSlotList.data(), SuperstarCarousel::kEntries, kUnitShown);
    pListF = MakeList(abSlotList.data(), SuperstarCarousel::kEntries, kSinglesShown);
    pPanelA = MakePanel(pRingA->abEntry.data());
    pPanelA->SetCurrent(pRingA->GetCurrentIndex());
    pPanelB = MakePanel(abSlotList.data());
    pPanelB->SetCurrent(0);
    picker::InputOff(*this);
}

// Each widget is released before its owner lets go of it, and the null checks allow for a partly
// built set. Panel A was opened on ring A's entries, so the panels go before ReleasePickerRings.
void TournamentScreen::ReleasePickers() {
    for (auto* list : {&pRingC, &pRingD, &pListE, &pListF}) {
        if (*list) (*list)->Release();
        list->reset();
    }
    for (auto* panel : {&pPanelA, &pPanelB}) {
        if (*panel) (*panel)->Release();
        panel->reset();
    }
    ReleasePickerRings();
}

// Only the slot list of the current kind is handed to the loader, along with the save block, the
// slot ids and panel B. PickEntrant calls this just before it brings the list out.
bool TournamentScreen::LoadEditedSuperstarBlock() {
    return LoadEditedSlotList(sEditBlock, abSlotList, picker::KindSlotList(*this), pPanelB.get());
}

// Draws the ring or list that belongs to the main clock's position and sets who may take input.
// The leave timer comes before all clock ranges. The locked superstars are marked again on each
// call, and BracketRandomFill relies on those marks when it looks for free ids.
void TournamentScreen::DrawPickerRings() {
    UpdateNoSecondEntry();
    for (SuperstarCarousel* ring : {pRingA.get(), pRingB.get()})
        if (ring) ring->DisableLockedSuperstars();
    const bool idle = LeaveTimerIdle();
    if (idle && mainClock.Crossed(190.0f)) {
        // A stage of 0 with previous -0.5 is the ring's hold as PickEntrant tests it. The lists go
        // back to their first entry, while rings A and B keep their place.
        fPickerStage = 0.0f;
        fPickerStagePrevious = -0.5f;
        for (SuperstarCarousel* list : {pRingC.get(), pRingD.get(), pListE.get(), pListF.get()})
            if (list) list->SetIndex(0);
    }
    SuperstarFaceBatch* faces = Frontend().menu.faceBatch.get();
    if (faces) faces->Begin();
    const float t = fMainClock;
    SuperstarCarousel* ring = picker::KindRing(*this);
    if (!idle) {
        picker::InputOff(*this);
        // StageList returns null between the two holds, so if the screen is left during a change
        // between ring and list, nothing slides out.
        const float slide = Tri(fLeaveTimer);
        DrawList(*this, StageList(*this), 0.125f * slide, -0.2f * slide, 1.0f);
    } else if (t >= 190.0f && t < 230.0f) {
        picker::InputOff(*this);
        // The argument runs down from 40 at clock 190 towards 0 at 230, bringing the ring to rest
        // at its place; the ways out use a growing argument instead.
        const float slide = Tri(230.0f - t);
        DrawList(*this, ring, 0.05f * slide, 0.1f * slide, 1.0f);
    } else if (t >= 230.0f && t < picker::kEditHold) {
        picker::InputOff(*this);
        DrawList(*this, ring, 0.0f, 0.0f, 1.0f);
    } else if (HeldAt(picker::kEditHold)) {
        DrawHeldRing(*this);
    } else if (t > picker::kEditHold && t <= 276.0f) {
        picker::InputOff(*this);
        DrawList(*this, StageList(*this), 0.0f, 0.0f, 1.0f);
    } else if (t > 276.0f && t <= 317.0f) {
        picker::InputOff(*this);
        const float slide = Tri(t - 276.0f);
        DrawList(*this, StageList(*this), 0.125f * slide, -0.2f * slide, 1.0f);
    }
    // The batch opened above is flushed after every branch, also when no list was drawn.
    if (faces) faces->Flush();
}

void TournamentScreen::DrawPickerLists() {
    Shell().storage.RefreshAll();
    const float s = fPickerStage;
    const float alpha = picker::ListsAlpha(s);
    // From 21 to 30 the ring is still the one on show; the slot list takes over from 30. Below 21,
    // from 50 to 51 and from 60 on nothing is drawn here.
    if (s >= 21.0f && s < 30.0f) {
        DrawList(*this, picker::KindRing(*this), 0.0f, 0.0f, alpha);
        return;
    }
    SuperstarCarousel* list = picker::KindSlotList(*this);
    if (!list || s < 30.0f || s >= 60.0f || (s >= 50.0f && s < 51.0f)) return;
    // The Back entry is enabled on each frame before the list can take input, so there is a way
    // back to the ring even when no slot can be chosen.
    if (s < 50.0f) list->SetDisabledById(edited_slots::kBack, 0);
    // DrawHeldRing has just turned this list off, so this line alone turns it on, and only at the
    // list's hold.
    SetInput(list, s == picker::kListStage && picker::TakesInput(*this));
    DrawList(*this, list, 0.0f, 0.0f, alpha);
}

}  // namespace bex
