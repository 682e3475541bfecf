#pragma once
#include <array>
#include <cstdint>

#include "match/flow/OverlayStage.h"

namespace bex {

struct FchTable;
struct TextureEntry;

// The in-match pause screen and the watch over the match's pads.
class PauseMenu : public PauseMenuStage {
public:
    static constexpr char kTablePath[] = "PellwickFiles\\Fda\\PauseMenu.fda";
    static constexpr char kTextureName[] = "Pellwick\\Option";
    // The draws rewrite quads up to the one at vertex 152.
    static constexpr uint32_t kMinVertices = 156;
    static constexpr uint32_t kVertexSize = 28;
    static constexpr uint32_t kDimVertexSize = 20;
    static constexpr int32_t kCountdown = 30;

    enum State : int32_t {
        kIdle = 0,
        kOpening = 1,
        kClosing = 2,
        kPadMessage = 3,
        kQuitQuestion = 4,
        kGiveUpQuestion = 5,
    };
    enum Result : int32_t { kNoResult = 0, kEndMatch = 1, kQuitMatch = 2 };
    // Entries of the row table.
    enum Row : int {
        kContinueRow,
        kQuitRow,
        kGiveUpRow,
        kGaugeBarRow,
        kMarkerRow,
        kGroundArrowRow,
        kItemLocatorRow,
        kFinisherReplayRow,
        kRowEntries
    };
    // Menu kind bits.
    static constexpr uint32_t kHasGiveUp = 0x1;
    static constexpr uint32_t kWholeTeamGivesUp = 0x2;
    // The display flag bits of the five switches, in row order.
    static constexpr std::array<uint32_t, 5> kSwitchBits{0x2, 0x4, 0x8, 0x10000, 0x10};

    PauseMenu() = default;
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    bool Load();
    // The layout step of Load over a table already read; path names it in messages.
    bool LoadTable(const FchTable& table, const char* path);
    void Release();
    void Reset() override;
    void SetupRows();
    void Frame() override;
    void DrawOverlay() override;
    bool CheckPadRemoved() override;
    bool IsOpen() const override { return open != 0; }
    void GiveUpTeam();
    void GiveUpRandom();
    int RowCount() const { return (kind & kHasGiveUp) ? 8 : 7; }

    TextureEntry* texture = nullptr;
    uint32_t panelBuffer = 0;
    uint32_t dimBuffer = 0;
    uint32_t panelVertices = 0;
    uint8_t open = 0;
    uint8_t savedOpen = 0;
    int32_t result = kNoResult;
    int32_t countdown = 0;
    int32_t state = kIdle;
    int32_t cursor = 0;
    std::array<int32_t, kRowEntries> rows{};
    int32_t controllingPad = 0;
    int32_t removedPad = -1;
    std::array<uint8_t, 4> padInUse{};
    uint8_t giveUpConfirmed = 0;
    uint32_t kind = 0;
    int32_t givenUpTeam = -1;
    float bobPhase = 0.0f;

private:
    void OpenFor(int pad, uint32_t menuKind);
    void Close();
    void StepClosed();
    void StepOpen();
    void StepQuitQuestion();
    void StepGiveUpQuestion();
};

}  // namespace bex
