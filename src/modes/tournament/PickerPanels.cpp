// The pickers' big pictures: panel A for the ring's superstar, panel B for the slot list's.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "frontend/input/MenuInput.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/tournament/PickerStage.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kPanelX = -5.0f;
constexpr float kPanelY = 1.5f;
constexpr float kPanelZ = -80.0f;
constexpr float kPanelTurn = -45.0f;

// The list a panel shows the superstar of: the ring for panel A, the slot list for panel B.
const SuperstarCarousel* PanelList(const TournamentScreen& t, const RosterPicturePanel* panel) {
    if (panel == t.pPanelA.get()) return picker::KindRing(t);
    if (panel == t.pPanelB.get()) return picker::KindSlotList(t);
    return nullptr;
}

// The list decides the pick; the picture follows the list's turns instead of reading the pad,
// so that a held direction cannot leave the picture on another superstar than the name.
void DrawPanel(const TournamentScreen& t, RosterPicturePanel* panel, float alpha) {
    if (!panel) return;
    uint8_t pad = t.bMenuPad;
    if (const SuperstarCarousel* list = PanelList(t, panel)) {
        panel->Follow(list->GetCurrentIndex());
        pad = MenuInput::kPads;
    }
    panel->Frame(kPanelX, kPanelY, kPanelZ, 0.0f, kPanelTurn, 0.0f, alpha, pad);
}

void SetPanelInput(RosterPicturePanel* panel, bool on) {
    if (panel) panel->SetInputEnabled(on ? 1 : 0);
}

// The panel of the stage as the picker goes: A at the ring, B at the slot list's hold.
RosterPicturePanel* StagePanel(const TournamentScreen& t) {
    if (t.fPickerStage == picker::kRingStage) return t.pPanelA.get();
    if (t.fPickerStage == picker::kListStage) return t.pPanelB.get();
    return nullptr;
}

// The pictures are flat: the menu's lights would darken them.
class LightingOff {
public:
    LightingOff() : device_(Shell().app.Device()) {
        if (device_) device_->SetRenderState(RenderState::Lighting, 0);
    }
    ~LightingOff() {
        if (device_)
            device_->SetRenderState(RenderState::Lighting, Engine().graphics.lighting ? 1 : 0);
    }
    LightingOff(const LightingOff&) = delete;
    LightingOff& operator=(const LightingOff&) = delete;

private:
    RenderDevice* device_;
};

}  // namespace

void TournamentScreen::DrawPicturePanels() {
    const float t = fMainClock;
    RosterPicturePanel* panelA = pPanelA.get();
    if (!LeaveTimerIdle()) {
        picker::InputOff(*this);
        LightingOff lighting;
        DrawPanel(*this, StagePanel(*this), std::max(0.0f, (10.0f - fLeaveTimer) * 0.1f));
        return;
    }
    if (mainClock.Crossed(240.0f)) {
        const int shown = picker::UnitKind(*this) ? 49 : 48;
        for (RosterPicturePanel* panel : {panelA, pPanelB.get()})
            if (panel) panel->SetCount(shown);
        const SuperstarCarousel* ring = picker::KindRing(*this);
        if (panelA && ring) panelA->SetCurrent(ring->GetCurrentIndex());
        if (pPanelB) pPanelB->SetCurrent(0);
    }
    if (t < 240.0f || t > 280.0f) return;
    LightingOff lighting;
    const float s = fPickerStage;
    if (HeldAt(picker::kEditHold)) {
        SetPanelInput(pPanelB.get(), false);
        SetPanelInput(panelA, s == picker::kRingStage && picker::TakesInput(*this));
        if (s == picker::kRingStage) {
            DrawPanel(*this, panelA, 1.0f);
        } else if (s < 10.0f) {
            DrawPanel(*this, panelA, (10.0f - s) * 0.1f);
        } else if (s < 60.0f) {
            DrawEditedPicturePanel();
        } else if (s < 70.0f) {
            DrawPanel(*this, panelA, (s - 60.0f) * 0.1f);
        }
    } else if (t < picker::kEditHold) {
        picker::InputOff(*this);
        DrawPanel(*this, panelA, t < 250.0f ? (t - 240.0f) * 0.1f : 1.0f);
    } else if (t > picker::kEditHold) {
        picker::InputOff(*this);
        DrawPanel(*this, StagePanel(*this), (280.0f - t) * 0.1f);
    }
}

void TournamentScreen::DrawEditedPicturePanel() {
    const float s = fPickerStage;
    if (!pPanelB || s < 30.0f || s >= 50.0f) return;
    SetPanelInput(pPanelB.get(), s == picker::kListStage && picker::TakesInput(*this));
    DrawPanel(*this, pPanelB.get(), s < picker::kListStage ? 0.1f * (s - 30.0f) : 1.0f);
}

}  // namespace bex
