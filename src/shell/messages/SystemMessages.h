#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/messages/MessageFont.h"
#include "shell/messages/MessageFormat.h"
#include "shell/messages/MessageWindowLayout.h"

namespace bex {

struct TextureEntry;

// A message definition from the file, and a message on screen (then with its pad mask and
// its formatted text).
struct MessageDef {
    uint8_t number = 0;
    uint8_t type = 0;  // 0 any button, 1 two answers, 2 and 3 no text, else a notice
    uint8_t padMask = 0;
    uint32_t centring = 0;
    uint8_t lineCount = 0;
    std::string text;
};

// Marker glyphs of a question's two answers.
namespace MessageMarker {
constexpr int kSelected = 186;
constexpr int kChosen = 188;
constexpr int kNotSelected = 189;
}  // namespace MessageMarker

// Answers.
namespace MessageAnswer {
constexpr uint16_t kNone = 0;
constexpr uint16_t kNoticeSecond = 1;
constexpr uint16_t kNoticeFirst = 2;
constexpr uint16_t kFirst = 4;
constexpr uint16_t kSecond = 8;
}  // namespace MessageAnswer

// The letters of the arguments the game's callers pass with a message number (see
// ArgumentLetters); a definition's placeholders must fit them.
std::string MessageCallerArguments(uint8_t number);

// Numbered message windows from the system message file: notices, questions, prompts that
// wait for any button and the storage-device prompts, stacked, with an animated frame.
class SystemMessages {
public:
    static constexpr char kFilePath[] = "QoFiles\\System\\SysMessage.txt";
    static constexpr char kWindowTexture[] = "System\\loadwindow";
    // The window text timer value that asks the next draw to toggle the text.
    static constexpr float kToggleDue = 5.0f;

    enum StackOperation : uint8_t { kNoOperation = 0, kPush = 1, kPop = 2, kRemoveAll = 4 };

    SystemMessages() = default;
    SystemMessages(const SystemMessages&) = delete;
    SystemMessages& operator=(const SystemMessages&) = delete;

    bool Init();
    // Reads the message file; false when it cannot be opened.
    bool Load();
    bool Show(uint8_t number, uint8_t padMask, MessageArgs args = {});
    bool ShowYesNo(uint8_t number, uint8_t padMask, bool firstSelected);
    bool ShowDeviceQuestion(uint8_t padMask, int device);
    bool ShowDeviceNotice(uint8_t padMask, int device);
    bool Hide();
    bool Close();
    void Draw();
    bool Reformat(uint8_t number, MessageArgs args);

    // The steps of Draw, for callers that run the window themselves.
    void EndTextFade();
    void AnimateWindow();
    void DrawWindow();
    void HandleInput(MessageDef& message);
    void DrawText(const MessageDef& message);

    // The glyph of a storage device for the prompts (0 ends the text where it stands).
    int DeviceGlyph(int device, bool check) const;
    const MessageDef* FindDefinition(uint8_t number) const;
    const std::vector<MessageDef>& Definitions() const { return definitions_; }
    // The shown messages, first shown first; the top is the last.
    size_t ShownCount() const { return stack_.size(); }
    MessageDef* Top() { return stack_.empty() ? nullptr : stack_.back().get(); }
    const MessageDef* Shown(size_t index) const { return stack_.at(index).get(); }
    const MessageDef* Pending() const { return pending_.get(); }
    const WindowLayout& Layout() const { return layout_; }

    // The screen font the text is written with (the front end's letter font).
    MessageFont* font = nullptr;
    TextureEntry* windowTexture = nullptr;
    std::array<std::array<FrameVertex, 4>, kFramePieceCount> pieces{};
    std::array<PlainVertex, 4> background{};
    float animationClock = -1.0f;
    float textTimer = -1.0f;
    uint8_t windowOpen = 0;
    uint8_t textShown = 0;
    uint8_t stackOperation = kNoOperation;
    float windowWidth = 440.0f;
    double fontSize = 0.0;
    uint8_t textAlpha = 0;
    uint32_t textColour = 0x00FFFFFF;
    uint8_t cursor = 0;
    uint8_t device = 0;
    int firstMarker = MessageMarker::kSelected;
    int secondMarker = MessageMarker::kNotSelected;
    int32_t state = -1;
    uint16_t answer = MessageAnswer::kNone;
    // 1 when the second answer came from the cancel button rather than from choosing it.
    uint8_t cancelled = 0;
    uint32_t pressedButtons = 0;
    int32_t currentDevice = 0;
    uint8_t lastNumber = 255;
    // The millisecond tick at which the window last began to open.
    uint32_t openedAtMs = 0;
    // Program-wide: 1 after a second answer or a cancel, read by the next notice.
    uint8_t lastAnswerFlag = 0;

private:
    std::unique_ptr<MessageDef> MakeShown(const MessageDef& definition, uint8_t padMask,
                                          std::span<const MessageArg> args) const;
    bool ShowFormatted(uint8_t number, uint8_t padMask, std::span<const MessageArg> args);
    void BuildLayout();
    void PlaceFrame(float clock, bool opening);
    void RecomputeMarkers();

    std::vector<MessageDef> definitions_;
    std::vector<std::unique_ptr<MessageDef>> stack_;
    std::unique_ptr<MessageDef> pending_;
    WindowLayout layout_;
};

// Install folder + folder, then + name, then + "." + extension, when that file opens in the
// archive; nothing otherwise.
std::optional<std::string> FindArchiveFile(const char* folder, const char* name,
                                           const char* extension);

}  // namespace bex
