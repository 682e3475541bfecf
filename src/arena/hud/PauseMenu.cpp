/*
 * Runs the pause menu as a state machine that Frame steps while the match is running and
 * undecided. When idle it first watches for a removed pad, then either waits for a pause press or
 * works the cursor of the open menu; the two question states wait for a message's answer. Opening
 * and closing count down from kCountdown, and a result chosen earlier takes effect when closing
 * ends. OpenFor fixes the menu kind, which decides the rows that exist and what giving up does.
 */
#include "arena/hud/PauseMenu.h"

#include <string>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

namespace Se {
constexpr int kOpen = 51;
constexpr int kCursor = 60;
constexpr int kSwitch = 61;
constexpr int kDecide = 62;
constexpr int kDemoEnd = 65;
}  // namespace Se

constexpr uint8_t kPadRemovedMessage = 37;
constexpr uint8_t kGiveUpMessage = 12;
constexpr uint8_t kTeamGiveUpMessage = 13;
constexpr int kTournamentScreen = 3;
constexpr uint8_t kOutsideParticipant = ParticipantFlag::kOut;

constexpr uint32_t kCursorUp = PadBit::Repeat(PadBit::kUp);
constexpr uint32_t kCursorDown = PadBit::Repeat(PadBit::kDown);
constexpr uint32_t kDecideButtons = PadBit::kStart | PadBit::kButton0;
constexpr uint32_t kSwitchOn = PadBit::kLeft;
constexpr uint32_t kSwitchOff = PadBit::kRight;

constexpr uint32_t kPanelFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kDimFormat = Fvf::kXyzRhw | Fvf::kDiffuse;

bool IsPad(uint8_t controller) {
    return controller >= 1 && controller <= PadState::kPads;
}

void PlaySe(int row) {
    Shell().sound.PlaySe(row, 0, false);
}

// Escape belongs to no pad, so it counts for whichever pad is asked about first.
bool PausePressed(int pad) {
    const PadState& pads = Shell().pads;
    return pads.EscapePressed() || (pads.Pressed(pad) & PadBit::kStart) != 0;
}

}  // namespace

bool PauseMenu::Load() {
    Release();
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    texture = engine.textures.LoadTexture(kTextureName, 0);
    if (!texture) {
        LoadFailed("PauseMenu::Load: Load Failed  %s", kTextureName);
        return false;
    }
    const std::string path = shell.app.install.MakeInstallPath(kTablePath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) {
        LoadFailed("PauseMenu::Load: Load Failed  %s", path.c_str());
        return false;
    }
    const bool made = LoadTable(*table, path.c_str());
    FreeFchTable(table);
    if (!made) Release();
    return made;
}

bool PauseMenu::LoadTable(const FchTable& table, const char* path) {
    GraphicsDevice& graphics = Engine().graphics;
    // A repeated call replaces the panel but keeps the dim buffer. The vertex count stays 0 until
    // the new buffer exists.
    if (panelBuffer) graphics.ReleaseVertexBuffer(panelBuffer);
    panelVertices = 0;
    // The draws lock quads up to vertices 152 to 155 at 28 bytes each, so a shorter table or
    // another row size would put them out of place.
    if (table.rowSize != kVertexSize || table.rowCount < kMinVertices) {
        DebugLine("PauseMenu::Load: %s: %u rows of %u bytes; the menu needs %u rows of %u bytes",
                  path, table.rowCount, table.rowSize, kMinVertices, kVertexSize);
        return false;
    }
    graphics.bufferDefaults = {Usage::kWriteOnly, kPanelFormat, StateValue(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(panelBuffer, table.rows,
                                             uint32_t{table.rowCount} * kVertexSize)) {
        return false;
    }
    panelVertices = table.rowCount;
    // Made without contents, as DrawOverlay fills its four corners on each draw.
    if (!dimBuffer) {
        graphics.CreateVertexBuffer(4 * kDimVertexSize, Usage::kWriteOnly, kDimFormat,
                                    StateValue(Pool::Default), dimBuffer);
    }
    return dimBuffer != 0;
}

void PauseMenu::Release() {
    GraphicsDevice& graphics = Engine().graphics;
    if (panelBuffer) graphics.ReleaseVertexBuffer(panelBuffer);
    if (dimBuffer) graphics.ReleaseVertexBuffer(dimBuffer);
    if (texture) Engine().textures.ReleaseTexture(texture);
    texture = nullptr;
    panelVertices = 0;
}

// Returns to a closed menu and forgets the pads in use. The kind and the rows keep their old
// values until OpenFor sets them, and the loaded texture and buffers stay.
void PauseMenu::Reset() {
    open = 0;
    result = kNoResult;
    countdown = 0;
    state = kIdle;
    cursor = 0;
    controllingPad = 0;
    removedPad = -1;
    padInUse.fill(0);
    giveUpConfirmed = 0;
}

// Maps each Row entry to its cursor position. Without the give-up row its entry is -1, which no
// cursor position equals, and the switches move up by one: kGaugeBarRow goes from 3 to 2.
void PauseMenu::SetupRows() {
    if (kind & kHasGiveUp) {
        rows = {0, 1, 2, 3, 4, 5, 6, 7};
    } else {
        rows = {0, 1, -1, 2, 3, 4, 5, 6};
    }
}

// Returns false while the removed-pad message is up, including the frame that raises it and the
// frame that ends it; Frame does not step the menu then.
bool PauseMenu::CheckPadRemoved() {
    ShellObjects& shell = Shell();
    SystemMessages& messages = shell.systemMessages;
    PadState& pads = shell.pads;
    if (state == kPadMessage) {
        messages.Draw();
        if (messages.state == -1) {
            state = kIdle;
            open = savedOpen;
            removedPad = -1;
        } else if (messages.state == 1 && removedPad >= 0 &&
                   (pads.Pressed(removedPad) & PadBit::kStart)) {
            messages.Close();
        }
        return false;
    }

    MatchObjects& match = Match();
    if (match.rules.humanPresent) {
        for (const WrestlerSlot& slot : match.wrestlers.slots) {
            // Marks are added and not taken back here, so a pad stays watched after its connection
            // drops.
            if (IsPad(slot.controller)) padInUse[slot.controller - 1] = 1;
        }
    } else {
        // Without a human only pads seen connected during the match count.
        for (int pad = 0; pad < PadState::kPads; ++pad) {
            if (pads.Pad(pad).connected) padInUse[pad] = 1;
        }
    }
    for (int pad = 0; pad < PadState::kPads; ++pad) {
        if (!padInUse[pad] || pads.Pad(pad).connected) continue;
        shell.sound.PauseAllSe();
        messages.Show(kPadRemovedMessage, static_cast<uint8_t>(1u << pad));
        removedPad = pad;
        state = kPadMessage;
        // open is forced on so that IsOpen reports a pause during the message. savedOpen brings
        // back the earlier value and tells DrawOverlay whether a panel was up.
        savedOpen = open;
        open = 1;
        return false;
    }
    return true;
}

void PauseMenu::Frame() {
    const MatchRules& rules = Match().rules;
    if (!rules.running || rules.decided) return;
    switch (state) {
        case kOpening:
            // The test follows the decrement, so a start value of 30 lasts 31 calls.
            if (--countdown < 0) state = kIdle;
            return;
        case kClosing:
            if (--countdown >= 0) return;
            state = kIdle;
            open = 0;
            // A result waits until the closing animation is over; with kNoResult the menu just
            // goes away and the match continues.
            if (result == kEndMatch) Shell().root.state = RootState::kKillHall;
            if (result == kQuitMatch) Shell().root.state = RootState::kKillHall3;
            result = kNoResult;
            return;
        case kQuitQuestion:
            StepQuitQuestion();
            return;
        case kGiveUpQuestion:
            StepGiveUpQuestion();
            return;
        default:
            if (!CheckPadRemoved()) return;
            if (open)
                StepOpen();
            else
                StepClosed();
            return;
    }
}

void PauseMenu::OpenFor(int pad, uint32_t menuKind) {
    kind = menuKind;
    SetupRows();
    open = 1;
    state = kOpening;
    countdown = kCountdown;
    cursor = 0;
    controllingPad = pad;
    PlaySe(Se::kOpen);
}

void PauseMenu::Close() {
    cursor = 0;
    PlaySe(Se::kDecide);
    countdown = kCountdown;
    state = kClosing;
}

void PauseMenu::StepClosed() {
    MatchObjects& match = Match();
    const MatchRules& rules = match.rules;
    const bool tournament = match.stage.frontEnd->MenuScreen() == kTournamentScreen;
    if (rules.humanPresent) {
        for (size_t s = 0; s < match.wrestlers.slots.size(); ++s) {
            const uint8_t controller = match.wrestlers.slots[s].controller;
            if (!IsPad(controller) || !PausePressed(controller - 1)) continue;
            uint32_t menuKind = 0;
            if (tournament) {
                // A slot already out gets the plain question, which leads to GiveUpRandom; one
                // still in gives up for its team through GiveUpTeam.
                menuKind = (rules.participantFlags[s] & kOutsideParticipant)
                               ? kHasGiveUp
                               : kHasGiveUp | kWholeTeamGivesUp;
            }
            OpenFor(controller - 1, menuKind);
            return;
        }
        return;
    }
    for (int pad = 0; pad < PadState::kPads; ++pad) {
        if (!PausePressed(pad)) continue;
        // A demo has no menu: a press ends it at once.
        if (rules.IsDemoMatch()) {
            PlaySe(Se::kDemoEnd);
            Shell().root.state = RootState::kKillHall;
        } else {
            OpenFor(pad, tournament ? kHasGiveUp : 0);
        }
        return;
    }
}

void PauseMenu::StepOpen() {
    ShellObjects& shell = Shell();
    const uint32_t edges = shell.pads.Pressed(controllingPad);
    const int count = RowCount();
    if (edges & kCursorUp) {
        PlaySe(Se::kCursor);
        // Wraps round: with seven rows, up from 0 goes to 6.
        if (--cursor < 0) cursor = count - 1;
    }
    if (edges & kCursorDown) {
        PlaySe(Se::kCursor);
        if (++cursor >= count) cursor = 0;
    }
    const uint8_t padMask = static_cast<uint8_t>(1u << controllingPad);
    if (shell.pads.EscapePressed()) {
        // Close sets the cursor to 0, the continue row, so the switch loop below cannot also
        // change a flag in the same frame.
        Close();
    } else if (edges & kDecideButtons) {
        if (cursor == rows[kContinueRow]) {
            Close();
        } else if (cursor == rows[kQuitRow]) {
            PlaySe(Se::kDecide);
            state = kQuitQuestion;
            shell.saveFlow.savePadMask = padMask;
        } else if ((kind & kHasGiveUp) && cursor == rows[kGiveUpRow]) {
            PlaySe(Se::kDecide);
            state = kGiveUpQuestion;
            // Cleared so that a message that goes away unanswered counts as no.
            giveUpConfirmed = 0;
            const uint8_t message =
                (kind & kWholeTeamGivesUp) ? kTeamGiveUpMessage : kGiveUpMessage;
            shell.systemMessages.ShowYesNo(message, padMask, false);
        }
    }

    uint32_t& display = Match().rules.displayFlags;
    const uint32_t before = display;
    // kSwitchBits runs parallel to the row entries from kGaugeBarRow on. Left sets the bit and
    // right then clears it, so right wins when both are pressed.
    for (size_t i = 0; i < kSwitchBits.size(); ++i) {
        if (cursor != rows[kGaugeBarRow + i]) continue;
        if (edges & kSwitchOn) display |= kSwitchBits[i];
        if (edges & kSwitchOff) display &= ~kSwitchBits[i];
    }
    if (display != before) PlaySe(Se::kSwitch);
}

void PauseMenu::StepQuitQuestion() {
    ShellObjects& shell = Shell();
    shell.systemMessages.Draw();
    if (!shell.saveFlow.AskAutoSave()) return;
    // Yes saves, then quits; no quits without saving; only the cancel button stays.
    if (!shell.saveFlow.saveCancelled) {
        countdown = kCountdown;
        state = kClosing;
        result = kQuitMatch;
    } else {
        state = kIdle;
    }
}

void PauseMenu::StepGiveUpQuestion() {
    SystemMessages& messages = Shell().systemMessages;
    messages.Draw();
    // The answer is stored before Close, because the code below waits until the message reports
    // -1, which may take further frames.
    if (messages.state == 1 && messages.answer != MessageAnswer::kNone) {
        giveUpConfirmed = (messages.answer & MessageAnswer::kFirst) ? 1 : 0;
        messages.Close();
    }
    if (messages.state != -1) return;
    if (!giveUpConfirmed) {
        state = kIdle;
        return;
    }
    countdown = kCountdown;
    state = kClosing;
    // Cleared first, as GiveUpTeam fills it from the slots it retires and then compares the other
    // slots' teams with it.
    givenUpTeam = -1;
    // Ends the watch over this pad. GiveUpTeam also hands its active slots to the computer, as a
    // slot still on this controller would mark the pad again.
    padInUse[controllingPad] = 0;
    if (kind & kWholeTeamGivesUp)
        GiveUpTeam();
    else
        GiveUpRandom();
}

}  // namespace bex
