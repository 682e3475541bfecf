/*
 * Drives the load and save dialogues as a state machine that runs at most one state per call. An
 * entry point hands its Entry to Run, which picks the first state when the machine is idle, looks
 * up where the current state may lead, and lets Step run it. The state functions go only to
 * nextSuccess, nextFailure or nextError, so one state can serve several dialogues. The caller must
 * keep calling the same entry point until it returns true, because each call looks the road up
 * again from the entry it is given.
 */
#include "shell/save/SaveFlow.h"

#include "shell/ShellObjects.h"

namespace bex {

bool SaveFlow::BootLoad() {
    return Run(Entry::BootLoad);
}
bool SaveFlow::CheckSpace() {
    return Run(Entry::CheckSpace);
}
bool SaveFlow::AutoSave() {
    return Run(Entry::AutoSave);
}
bool SaveFlow::AskAutoSave() {
    return Run(Entry::AskAutoSave);
}
bool SaveFlow::SaveSystemToDevice() {
    return Run(Entry::SaveSystem);
}
bool SaveFlow::LoadSystem() {
    return Run(Entry::LoadSystem);
}
bool SaveFlow::SaveEditData() {
    return Run(Entry::SaveEdit);
}
bool SaveFlow::LoadEditData() {
    return Run(Entry::LoadEdit);
}

// Ending takes calls of its own: a state that goes to kDone only sets the number, the next call
// closes the messages, and Step holds back its true while the window's state is 0. After that,
// loaded settings are applied and the machine is idle again.
bool SaveFlow::Run(Entry entry) {
    ShellObjects& shell = Shell();
    if (state == kIdle) Begin(entry);
    if (state == kDone) {
        if (shell.systemMessages.ShownCount() > 0) shell.systemMessages.Close();
        phase = 0;
    }
    SetRoad(entry);
    if (!Step()) return false;

    if ((entry == Entry::BootLoad || entry == Entry::LoadSystem) && result == 1) {
        SettingsRecord& settings = shell.settings;
        // Apply copies the auto-save switch out of the loaded image, so it must run before
        // AutoSave() is asked. Clearing the changed flag keeps a plain AutoSave from writing back
        // what was just read.
        settings.Apply();
        if (settings.AutoSave()) settings.SetRememberedDevice(CurrentDevice());
        settings.ClearChanged();
    }
    state = kIdle;
    phase = 0;
    return true;
}

void SaveFlow::Begin(Entry entry) {
    ShellObjects& shell = Shell();
    phase = 0;
    waitStarted_ = false;
    returnedToPrompt_ = false;
    // CheckAutoSave needs this to tell a yes given in this dialogue from a saveAnswer left by an
    // earlier one.
    askedToSave_ = entry == Entry::AskAutoSave;
    switch (entry) {
        case Entry::BootLoad:
            kind = kSystemSave;
            SetCurrentDevice(shell.storage.defaultDevice);
            state = 2;
            break;
        case Entry::CheckSpace:
            state = 2;
            break;
        case Entry::AutoSave:
            kind = kSystemSave;
            state = 11;
            break;
        case Entry::AskAutoSave:
            kind = kSystemSave;
            state = 10;
            break;
        case Entry::SaveSystem:
            kind = kSystemSave;
            result = 0;
            state = 7;
            break;
        case Entry::LoadSystem:
            kind = kSystemSave;
            result = 0;
            state = 4;
            break;
        case Entry::SaveEdit:
            kind = kEditSave;
            result = 0;
            // No state of the edit dialogues asks for a device, so editDevice must be set before
            // the first call.
            SetCurrentDevice(editDevice);
            state = 9;
            break;
        case Entry::LoadEdit:
            kind = kEditSave;
            result = 0;
            SetCurrentDevice(editDevice);
            state = 3;
            break;
    }
}

// Runs before every step, so the three targets belong to the state about to run. A state without a
// road, such as kDone, leaves the old values, which Step's default branch does not use.
void SaveFlow::SetRoad(Entry entry) {
    Road road{kDone, kDone, kDone};
    if (!RoadOf(entry, state, road)) return;
    nextSuccess = road.success;
    nextFailure = road.failure;
    nextError = road.error;
}

bool SaveFlow::RoadOf(Entry entry, int32_t from, Road& road) const {
    constexpr int32_t D = kDone;
    // The result states end the dialogue, except that "no save on the remembered device"
    // leads on to the device question.
    const int32_t afterResult = messageCode == 21 ? 7 : D;
    const bool saving = entry == Entry::AutoSave || entry == Entry::AskAutoSave;
    if (from == 13 || from == 14 || from == 15) {
        road = {D, D, D};
        // Example: an AutoSave whose remembered device has no save sets code 21 in state 11, fails
        // to 13, and goes on to 7, 8 and 9 to save on a device the player picks. With code 10, a
        // failed write, 13 leads to kDone.
        if (saving && from == 13) road.success = afterResult;
        return true;
    }
    switch (entry) {
        case Entry::BootLoad:
            if (from == 2)
                road = {6, D, D};
            else if (from == 6)
                road = {14, 13, 15};
            else
                return false;
            return true;
        case Entry::CheckSpace:
            if (from != 2) return false;
            road = {D, D, D};
            return true;
        case Entry::AutoSave:
        case Entry::AskAutoSave:
            // From 11, AutoSave passes through state 0, which wants a system save on device 0,
            // while AskAutoSave goes straight to the save.
            if (from == 10 && entry == Entry::AskAutoSave)
                road = {11, D, D};
            else if (from == 11)
                road = entry == Entry::AutoSave ? Road{0, 13, D} : Road{9, 13, D};
            else if (from == 0)
                road = {9, 13, D};
            else if (from == 7)
                road = {8, D, 13};
            else if (from == 8)
                road = {9, 7, D};
            else if (from == 9)
                road = {14, 13, 15};
            else
                return false;
            return true;
        case Entry::SaveSystem:
            if (from == 7)
                road = {8, D, 13};
            else if (from == 8)
                road = {9, 7, D};
            else if (from == 9)
                road = {14, 13, 15};
            else
                return false;
            return true;
        case Entry::LoadSystem:
            if (from == 4)
                road = {5, D, 13};
            else if (from == 5)
                road = {6, 4, D};
            else if (from == 6)
                road = {14, 13, 15};
            else
                return false;
            return true;
        case Entry::SaveEdit:
            if (from != 9) return false;
            road = {14, 13, 15};
            return true;
        case Entry::LoadEdit:
            if (from == 3)
                road = {6, 13, D};
            else if (from == 6)
                road = {14, 13, 15};
            else
                return false;
            return true;
    }
    return false;
}

bool SaveFlow::Step() {
    // The window opens, closes or changes its text: wait for it.
    if (Shell().systemMessages.state == 0) return false;
    switch (state) {
        case 0:
            CheckSystemSave();
            break;
        case 2:
            CheckRoom();
            break;
        case 3:
            CheckEditSave();
            break;
        case 4:
            DeviceNotice();
            break;
        case 5:
            LoadQuestion();
            break;
        case 6:
            Load();
            break;
        case 7:
            DeviceQuestion();
            break;
        case 8:
            OverwriteQuestion();
            break;
        case 9:
            Save();
            break;
        case 10:
            SaveQuestion();
            break;
        case 11:
            CheckAutoSave();
            break;
        case 13:
            ShowResult();
            break;
        case 14:
            ShowTimedResult();
            break;
        case 15:
            ShowErrorResult();
            break;
        default:
            // 16 and 18, and any state no dialogue uses: the dialogue is over.
            return true;
    }
    return false;
}

// The phase reset makes the next state open its own message, and the waitStarted_ reset gives it a
// full pause. returnedToPrompt_ stays, since AskOverPrompt sets it just before this call for the
// prompt state to read.
void SaveFlow::Go(int32_t next) {
    state = next;
    phase = 0;
    waitStarted_ = false;
}

void SaveFlow::SetCode(int32_t code) {
    messageCode = code;
}

int32_t SaveFlow::CurrentDevice() const {
    return Shell().systemMessages.currentDevice;
}

void SaveFlow::SetCurrentDevice(int32_t device) {
    Shell().systemMessages.currentDevice = device;
}

}  // namespace bex
