#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "common/Matrix.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "platform/RenderRecords.h"

namespace bex {

class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class RosterPicturePanel;
struct ModelData;
struct TextureEntry;

// Screen 7, the results of an exhibition match: the participants' pictures, labels and names,
// the match time and decision in a window, the winner, loser or draw stamps, then the items the
// match unlocked in pages of 60. One script on the main clock with stops at 300, 370 and 375;
// it leaves for the main menu's intro. The exhibition's loader hands it the participants before
// the match, and the screen is kept across that match so that they are still here afterwards.
class ResultsScreen : public MenuScreen {
public:
    static constexpr int kSlots = 6;
    static constexpr int kNameBytes = 30;
    static constexpr int kItemBits = 177;
    static constexpr int kItemsPerPage = 60;
    static constexpr int kUnlockBytes = 64;
    // Presence ids above this are absent slots.
    static constexpr uint8_t kLastPresentId = 50;
    static constexpr uint8_t kEmptyPicture = 100;
    // The winning side when nobody won.
    static constexpr int8_t kNobody = 4;
    static constexpr uint8_t kStay = 7;
    static constexpr uint8_t kToMenuIntro = 100;

    ResultsScreen();
    ~ResultsScreen() override;
    ResultsScreen(const ResultsScreen&) = delete;
    ResultsScreen& operator=(const ResultsScreen&) = delete;

    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return bNextMode; }
    void Reenter() override;

    void SetPresenceIds(const uint8_t* ids);
    void SetOwners(const uint8_t* newOwners);
    void SetPictureIds(const uint8_t* ids);
    // A name of 30 characters or more keeps its first 29; a slot outside 0..5 is refused.
    void SetEntrantName(int8_t slot, const char* name);

    // The winning and losing sides from the match rules' type and result bytes.
    void ReadMatchResult();
    void DrawTimeAndDecision();
    void DrawPictures();
    void DrawPicture(int slot, float x, float y);
    void DrawTitleBar();
    void DrawBottomBar();
    void DrawEntrantLabels();
    void DrawVsLetters();
    void DrawWinnerStamp();
    void DrawLoserStamps();
    void DrawDrawStamps();
    void DrawBackground();
    // The stop at 375 is passed in the frame that reaches it.
    void PassStop375();

    // The new items (NewItems.cpp, PageArrows.cpp).
    void CollectNewItems();
    void UpdateNewItemsPage();
    void DrawNewItems();
    void DrawPageArrows();
    // The page holding the last item: 0 up to 60 items, 1 up to 120, else 2.
    int LastPage() const;

    bool SlotPresent(int slot) const {
        return static_cast<int8_t>(presenceIds[static_cast<size_t>(slot)]) <=
               static_cast<int8_t>(kLastPresentId);
    }

    int8_t bActivePad = 0;
    int8_t bWinningSide = 2;
    int8_t bLosingSide = 0;
    Material material{};
    std::unique_ptr<MenuUnderBar> pTitleBar;
    std::unique_ptr<MenuUnderBar> pBottomBar;
    std::unique_ptr<MenuWindowFrame> pWindow;
    std::unique_ptr<HelpBar> pHelpBar;
    // "Menu\stump": winner, loser and draw stamps in quarters of its height.
    TextureEntry* pStampTexture = nullptr;
    // "Menu\LR": the left and right page arrows in its halves.
    TextureEntry* pArrowTexture = nullptr;
    float fClock = 30.0f;
    MenuTimeline clockTimeline;
    uint32_t hStampQuad = 0;
    uint32_t hIconQuad = 0;
    uint8_t bNextMode = kStay;
    TextureEntry* pTitleTexture = nullptr;
    uint32_t hTitleQuad = 0;
    ModelData* pVsModel = nullptr;
    // Roster ids by load slot (above 50 absent), owners (0..3 pads, 4 the CPU, 5 none) and the
    // ids whose pictures are shown (100 the empty picture).
    std::array<uint8_t, kSlots> presenceIds{};
    std::array<uint8_t, kSlots> owners{};
    std::array<uint8_t, kSlots> pictureIds{};
    std::array<std::array<char, kNameBytes>, kSlots> names{};
    std::array<TextureEntry*, kSlots> apPicture{};
    std::unique_ptr<RosterPicturePanel> pPictureLoader;
    // Unlock bit numbers the last match set, ascending, and how many.
    std::array<uint8_t, kItemBits> abNewItems{};
    uint8_t bNewItemCount = 0;
    int8_t bPage = 0;
    float fFlipClock = 0.0f;
    MenuTimeline flipTimeline;
    // The settings record's unlock bits before the match.
    std::array<uint8_t, kUnlockBytes> unlockSnapshot{};

private:
    void AdvanceClock();
    void Leave();
    void ReloadPictures();
    void AdvanceFlip();
    // One stamp quad of the texture's quarter at (x, y).
    void DrawStamp(int quarter, float x, float y);
    void ReleasePictures();
};

}  // namespace bex
