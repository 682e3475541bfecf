#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace bex {

// The dialogues around loading and saving: device choice, confirmations, the load or save
// with its one-second pause, and the result messages. The caller calls one entry point every
// frame until it returns true, while the frame draws the message window.
class SaveFlow {
public:
    static constexpr int32_t kIdle = 18;
    static constexpr int32_t kDone = 16;
    static constexpr int kArgumentCount = 5;
    // A message argument holds at most this many characters.
    static constexpr size_t kArgumentLength = 31;
    static constexpr uint32_t kPauseMs = 1000;
    // The result message of a system save that is there but refused (a wrong size): the player
    // is told it is damaged, not that there is none.
    static constexpr int32_t kDamagedSystemSave = 15;

    bool BootLoad();
    bool CheckSpace();
    bool AutoSave();
    bool AskAutoSave();
    bool SaveSystemToDevice();
    bool LoadSystem();
    bool SaveEditData();
    bool LoadEditData();

    // One step of the machine; false while the dialogue runs.
    bool Step();

    int32_t state = kIdle;
    int32_t nextSuccess = kDone;
    int32_t nextFailure = kDone;
    int32_t nextError = kDone;
    uint8_t phase = 0;
    int32_t messageCode = 0;
    std::array<std::string, kArgumentCount> messageArgs;
    uint8_t kind = 0;
    // 1 after a successful load or save in this dialogue: the flag other screens read.
    uint8_t result = 0;
    int32_t editDevice = 0;
    // 1 when the player answered yes to the save question.
    uint8_t saveAnswer = 0;
    // 1 when the save question was put away with the cancel button instead of answered.
    uint8_t saveCancelled = 0;
    // The pads that may answer the save question (bit n for pad n).
    uint8_t savePadMask = 15;

private:
    enum class Entry {
        BootLoad,
        CheckSpace,
        AutoSave,
        AskAutoSave,
        SaveSystem,
        LoadSystem,
        SaveEdit,
        LoadEdit
    };
    struct Road {
        int32_t success, failure, error;
    };

    bool Run(Entry entry);
    void Begin(Entry entry);
    void SetRoad(Entry entry);
    // The road a state takes under an entry point; nothing when the entry never reaches it.
    bool RoadOf(Entry entry, int32_t from, Road& road) const;

    void Go(int32_t next);
    void SetCode(int32_t code);
    int32_t CurrentDevice() const;
    void SetCurrentDevice(int32_t device);
    // The top message's answer once its text shows; 0 while it is not there yet.
    uint16_t ShownAnswer() const;
    bool ShowQuestion(uint8_t number, uint8_t padMask);
    bool TakeReturnedPrompt(uint8_t number);

    void CheckSystemSave();
    void CheckRoom();
    void CheckEditSave();
    void DeviceNotice();
    void AskOverPrompt(uint8_t number);
    void LoadQuestion();
    bool DevicePause(uint8_t systemMessage, uint8_t editMessage, int unusableCode,
                     uint32_t& waitStartMs);
    void Load();
    void DeviceQuestion();
    void OverwriteQuestion();
    void Save();
    void SaveQuestion();
    void CheckAutoSave();
    void ShowResult();
    void ShowTimedResult();
    void ShowErrorResult();
    bool ResultConfirmed();

    bool waitStarted_ = false;
    // The running dialogue began with the save question.
    bool askedToSave_ = false;
    // A question answered no has uncovered the device prompt it was asked over.
    bool returnedToPrompt_ = false;
};

}  // namespace bex
