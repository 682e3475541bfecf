/*
 * Does the work of the single dialogue states: checking devices, asking questions, reading or
 * writing the save, and showing the outcome. A state with a message opens it in the call where
 * phase is 0, sets phase to 1 and returns, then polls the shared message window on later calls
 * until it can leave through Go. What a state finds out travels on in messageCode and messageArgs,
 * which the result states 13, 14 and 15 turn into the closing message.
 */
#include "common/DebugText.h"
#include "platform/Clock.h"
#include "shell/ShellObjects.h"
#include "shell/save/SaveFlow.h"

namespace bex {

namespace {

constexpr int kSeSuccess = 67;
constexpr int kSeFailure = 48;
constexpr int kSeConfirm = 69;
constexpr uint8_t kAnyPad = 15;
constexpr uint8_t kDeviceQuestion = 5;
constexpr uint8_t kDeviceNotice = 22;
constexpr uint32_t kConfirmButtons = PadBit::kButton0 | PadBit::kStart;
// The result shown by state 14 stays at least this long unless confirmed.
constexpr uint32_t kResultShowMs = 999;

uint32_t FlowNowMs() {
    return Shell().platform.clock->TickMs();
}

// Wrap-safe: the tick count is a 32-bit counter.
uint32_t SinceMs(uint32_t start) {
    // Example: from 0xFFFFFF00 to 0x00000100 the unsigned difference is 0x200, so 512 ms, although
    // the counter wrapped in between.
    return FlowNowMs() - start;
}

void PlaySe(int row) {
    Shell().sound.PlaySe(row, 0, false);
}

// Device numbers arrive as plain integers, so they are tested here before they index the storage.
// An invalid one counts as unusable, has no save and gets an empty name.
bool ValidDevice(int32_t device) {
    return device >= 0 && device < StorageDevices::kDeviceCount;
}

// A device number outside the nine cannot be used.
uint32_t DeviceFlags(int32_t device) {
    return ValidDevice(device) ? Shell().storage.Device(device).flags : DeviceFlag::kUnusable;
}

bool HasSystemSave(int32_t device) {
    StorageDevices& storage = Shell().storage;
    if (!ValidDevice(device)) return false;
    storage.Refresh(device);
    return storage.Device(device).systemSavePresent != 0;
}

std::string DeviceName(int32_t device) {
    return ValidDevice(device) ? Shell().storage.Device(device).name : std::string();
}

}  // namespace

uint16_t SaveFlow::ShownAnswer() const {
    const SystemMessages& messages = Shell().systemMessages;
    return messages.state == 1 ? messages.answer : MessageAnswer::kNone;
}

bool SaveFlow::TakeReturnedPrompt(uint8_t number) {
    // A question answered no has hidden itself, and the device prompt beneath it is back on
    // top with its answer: that prompt is taken as it is. A second prompt pushed over it
    // would read the answer meant for the first one and ask the question again, without end.
    const bool returned = returnedToPrompt_;
    // Cleared whatever the outcome, so one answered question excuses one prompt only from being
    // shown again.
    returnedToPrompt_ = false;
    SystemMessages& messages = Shell().systemMessages;
    return returned && messages.Top() && messages.Top()->number == number;
}

bool SaveFlow::ShowQuestion(uint8_t number, uint8_t padMask) {
    if (Shell().systemMessages.ShowYesNo(number, padMask, false)) return true;
    DebugLine("SaveFlow: message %d cannot be shown; taken as no", number);
    return false;
}

void SaveFlow::CheckSystemSave() {
    if (HasSystemSave(0)) {
        Go(nextSuccess);
    } else {
        // Code 21 does more than choose a text: RoadOf sends a result with this code on to the
        // device question.
        SetCode(21);
        messageArgs[0] = DeviceName(0);
        Go(nextFailure);
    }
}

void SaveFlow::CheckRoom() {
    StorageDevices& storage = Shell().storage;
    storage.Refresh(0);
    const StorageDevice& device = storage.Device(0);
    // The sum counts saves only while both flags are 0 or 1. No save needs 8 free blocks, one save
    // needs 4 for the other, and two need none; with one save and 3 free blocks the check fails.
    const int saves = device.systemSavePresent + device.editSavePresent;
    const uint32_t needed = saves == 2 ? 0 : saves == 1 ? 4 : 8;
    // Without room the dialogue ends instead of waiting for room that never comes: the free
    // space of a device does not change while the game runs.
    Go(device.freeBlocks >= needed ? nextSuccess : nextFailure);
}

void SaveFlow::CheckEditSave() {
    const int32_t device = CurrentDevice();
    if (ValidDevice(device) && Shell().storage.SaveExists(device, kEditSave)) {
        Go(nextSuccess);
    } else {
        SetCode(11);
        messageArgs[0] = DeviceName(device);
        Go(nextFailure);
    }
}

void SaveFlow::DeviceNotice() {
    SystemMessages& messages = Shell().systemMessages;
    if (phase == 0 && !TakeReturnedPrompt(kDeviceNotice)) {
        phase = 1;
        if (!messages.ShowDeviceNotice(kAnyPad, CurrentDevice())) Go(nextFailure);
        return;
    }
    // A prompt uncovered by a no arrives here with phase still 0 and is polled in the same call;
    // setting phase keeps the next call from opening a second one.
    phase = 1;
    const uint16_t answer = ShownAnswer();
    if (answer == MessageAnswer::kNone) return;
    if (answer != MessageAnswer::kNoticeFirst) {
        Go(nextFailure);
        return;
    }
    const int32_t device = CurrentDevice();
    if (!HasSystemSave(device)) {
        SetCode(14);
        messageArgs[0] = DeviceName(device);
        Go(nextError);
        return;
    }
    Go(nextSuccess);
}

// A yes/no question over the device prompt: yes goes on, no returns to the prompt beneath.
void SaveFlow::AskOverPrompt(uint8_t number) {
    if (phase == 0) {
        phase = 1;
        if (!ShowQuestion(number, kAnyPad)) Go(nextFailure);
        return;
    }
    const uint16_t answer = ShownAnswer();
    if (answer == MessageAnswer::kNone) return;
    Shell().storage.RefreshAll();
    if (answer == MessageAnswer::kFirst) {
        Go(nextSuccess);
    } else {
        // Hiding the question brings the prompt back on top, and the flag tells the prompt's state
        // to take it up instead of showing a new one. Both must happen before the machine moves
        // on.
        Shell().systemMessages.Hide();
        returnedToPrompt_ = true;
        Go(nextFailure);
    }
}

void SaveFlow::LoadQuestion() {
    AskOverPrompt(23);
}

// The device step of a load or save: the device's message (system or edit, first device or
// another), the refusal of an unusable device, then the pause. True once the file work may run.
bool SaveFlow::DevicePause(uint8_t systemMessage, uint8_t editMessage, int unusableCode,
                           uint32_t& waitStartMs) {
    const int32_t device = CurrentDevice();
    if (phase == 0) {
        const uint8_t first = kind == kSystemSave ? systemMessage : editMessage;
        // Each pair of messages is numbered in a row: device 0 takes the first, any other device
        // the next. An edit load from device 2 shows 33 + 1 = 34.
        const uint8_t number = static_cast<uint8_t>(device == 0 ? first : first + 1);
        messageArgs[0] = DeviceName(device).substr(0, kArgumentLength);
        Shell().systemMessages.Show(number, kAnyPad, {messageArgs[0]});
        phase = 1;
        return false;
    }
    // Also catches a device number out of range, so ReadSave and WriteSave are not reached with
    // one.
    if (DeviceFlags(device) & DeviceFlag::kUnusable) {
        SetCode(unusableCode);
        PlaySe(kSeFailure);
        Go(nextError);
        return false;
    }
    // The pause starts on the first call after the message was opened, and Step holds calls back
    // while the window's state is 0, so opening time is not taken from the pause. The start time
    // lives in the storage object, separately for loads and saves.
    if (!waitStarted_) {
        waitStarted_ = true;
        waitStartMs = FlowNowMs();
    }
    return SinceMs(waitStartMs) >= kPauseMs;
}

void SaveFlow::Load() {
    ShellObjects& shell = Shell();
    StorageDevices& storage = shell.storage;
    const int32_t device = CurrentDevice();
    if (!DevicePause(0, 33, 29, storage.loadWaitStartMs)) return;
    if (storage.ReadSave(device, kind)) {
        storage.lastLoadResult = 1;
        SetCode(2);
        PlaySe(kSeSuccess);
        // In BootLoad and LoadSystem this flag makes Run apply the settings once the dialogue has
        // closed; an edit load only reports it.
        result = 1;
        Go(nextSuccess);
    } else {
        storage.lastLoadResult = 0;
        if (kind == kEditSave)
            SetCode(11);
        else
            SetCode(storage.SaveExists(device, kind) ? kDamagedSystemSave : 14);
        PlaySe(kSeFailure);
        Go(nextFailure);
    }
}

void SaveFlow::DeviceQuestion() {
    SystemMessages& messages = Shell().systemMessages;
    if (phase == 0 && !TakeReturnedPrompt(kDeviceQuestion)) {
        phase = 1;
        if (!messages.ShowDeviceQuestion(kAnyPad,
                                         ValidDevice(CurrentDevice()) ? CurrentDevice() : 0))
            Go(nextFailure);
        return;
    }
    phase = 1;
    const uint16_t answer = ShownAnswer();
    if (answer == MessageAnswer::kNone) return;
    if (answer != MessageAnswer::kNoticeFirst) {
        Go(nextFailure);
        return;
    }
    const int32_t device = CurrentDevice();
    // A full device is refused only when it holds no system save. HasSystemSave stands first
    // because it refreshes the device whose flags are read next.
    if (!HasSystemSave(device) && (DeviceFlags(device) & DeviceFlag::kNoRoom)) {
        SetCode(32);
        Go(nextError);
        return;
    }
    Go(nextSuccess);
}

void SaveFlow::OverwriteQuestion() {
    AskOverPrompt(HasSystemSave(CurrentDevice()) ? 27 : 6);
}

void SaveFlow::Save() {
    ShellObjects& shell = Shell();
    StorageDevices& storage = shell.storage;
    const int32_t device = CurrentDevice();
    if (!DevicePause(7, 35, 30, storage.saveWaitStartMs)) return;
    if (storage.WriteSave(device, kind)) {
        storage.lastSaveResult = 1;
        SetCode(9);
        PlaySe(kSeSuccess);
        result = 1;
        if (kind == kSystemSave) {
            SettingsRecord& settings = shell.settings;
            if (settings.AutoSave()) settings.SetRememberedDevice(device);
            // Done only after a successful write, so a failed save leaves the changes marked and a
            // later AutoSave tries again.
            settings.ClearChanged();
        }
        Go(nextSuccess);
    } else {
        storage.lastSaveResult = 0;
        SetCode(10);
        PlaySe(kSeFailure);
        Go(nextFailure);
    }
}

void SaveFlow::SaveQuestion() {
    if (phase == 0) {
        phase = 1;
        saveAnswer = 0;
        saveCancelled = 0;
        if (!ShowQuestion(26, savePadMask)) Go(nextFailure);
        return;
    }
    const uint16_t answer = ShownAnswer();
    if (answer == MessageAnswer::kNone) return;
    saveAnswer = answer == MessageAnswer::kFirst ? 1 : 0;
    saveCancelled = Shell().systemMessages.cancelled;
    Go(saveAnswer ? nextSuccess : nextFailure);
}

void SaveFlow::CheckAutoSave() {
    ShellObjects& shell = Shell();
    shell.storage.RefreshAll();
    const SettingsRecord& settings = shell.settings;
    // A player who answered yes to the save question wants the save whatever the auto-save
    // switch says and whether or not anything changed.
    const bool asked = saveAnswer && askedToSave_;
    if (!asked && (!settings.AutoSave() || !settings.Changed())) {
        // With nothing to save the dialogue ends without a message, as nextError is kDone here.
        Go(nextError);
        return;
    }
    const int32_t remembered = settings.RememberedDevice();
    if (HasSystemSave(remembered)) {
        SetCurrentDevice(remembered);
        Go(nextSuccess);
    } else {
        SetCode(21);
        messageArgs[0] = DeviceName(remembered);
        Go(nextFailure);
    }
}

bool SaveFlow::ResultConfirmed() {
    const SystemMessages& messages = Shell().systemMessages;
    // Plays the confirm sound as a side effect, so callers test their other reason to leave first
    // and stay silent when that one applies.
    if (messages.state != 1 || (messages.pressedButtons & kConfirmButtons) == 0) return false;
    PlaySe(kSeConfirm);
    return true;
}

void SaveFlow::ShowResult() {
    SystemMessages& messages = Shell().systemMessages;
    if (phase == 0) {
        phase = 1;
        messages.Show(
            static_cast<uint8_t>(messageCode), kAnyPad,
            {messageArgs[0], messageArgs[1], messageArgs[2], messageArgs[3], messageArgs[4]});
        return;
    }
    if (messages.state == -1 || ResultConfirmed()) Go(nextSuccess);
}

void SaveFlow::ShowTimedResult() {
    ShellObjects& shell = Shell();
    SystemMessages& messages = shell.systemMessages;
    if (phase == 0) {
        phase = 1;
        shell.storage.messageWaitStartMs = FlowNowMs();
        messages.Show(
            static_cast<uint8_t>(messageCode), kAnyPad,
            {messageArgs[0], messageArgs[1], messageArgs[2], messageArgs[3], messageArgs[4]});
        return;
    }
    // At 999 ms the result still shows, at 1000 ms it goes. The time runs from the call that
    // opened the message, so the window's opening counts too.
    if (SinceMs(shell.storage.messageWaitStartMs) > kResultShowMs || ResultConfirmed())
        Go(nextSuccess);
}

void SaveFlow::ShowErrorResult() {
    SystemMessages& messages = Shell().systemMessages;
    if (phase == 0) {
        phase = 1;
        // One argument is enough: this state follows only a device refused by DevicePause, which
        // has put the device name there.
        messages.Show(static_cast<uint8_t>(messageCode), kAnyPad, {messageArgs[0]});
        return;
    }
    if (messages.state == -1 || ResultConfirmed()) Go(nextSuccess);
}

}  // namespace bex
