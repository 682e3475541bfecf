#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "arena/items/ItemHeader.h"
#include "common/Matrix.h"
#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "platform/RenderRecords.h"

namespace bex {

class HelpBar;
class MenuUnderBar;
class MenuWindowFrame;
class MessageText;
class PlateCarousel;
struct MotionEntry;
struct TextureEntry;

// Screen 5, the museum: two plates lead to the superstar profiles (a grid of pictures; a card,
// a biography, a posed 3D superstar to turn and zoom, the superstar's video and theme) and to
// the weapons and equipment (a grid of icons; a grade card and a turning model; new items
// marked until looked at). The main clock runs the intro, the stop at 120 where the menu and
// the sections run, and the way out; each section has a clock of its own.
class MuseumScreen : public MenuScreen {
public:
    static constexpr uint8_t kOwnIndex = 5;
    static constexpr int kEntries = 47;
    static constexpr int kPageCells = 20;
    static constexpr int kProfilePages = 3;
    static constexpr int kMaxItems = 178;
    static constexpr int kUnlockBytes = 64;
    static constexpr uint8_t kNoItemHeader = 255;
    static constexpr char kSoundListPath[] = "FemtalFiles\\soundlist\\MuseumADX.lst";
    static constexpr char kBioPath[] = "FemtalFiles\\string\\bio.str";
    static constexpr char kPoseMotions[2][32] = {"Ruvex\\EditStand\\TA_POSE.fmo",
                                                 "Ruvex\\EditStand\\LADY_POSE.fmo"};
    // Sections.
    static constexpr int8_t kMenu = 0;
    static constexpr int8_t kProfiles = 1;
    static constexpr int8_t kItems = 2;

    enum Picture : uint8_t {
        kTitlePicture,
        kCursor1,
        kCursor2,
        kCursor3,
        kArrowPicture,
        kSheet1,
        kSheet2,
        kSheet3,
        kPartsPicture,
        kProfileBar,
        kItemBar,
        kGradePicture,
        kPictures
    };
    enum Window : uint8_t { kListWindow, kGridWindow, kTextWindow, kDetailWindow, kWindows };
    enum Grade : uint8_t { kGradeS, kGradeA, kGradeB, kGradeC, kGradeD, kGradeE, kMarkO, kMarkX };

    // A picture's cell in texture coordinates.
    struct Cell {
        float u0, v0, u1, v1;
    };
    // The quads' vertex: position, colour, one texture coordinate pair.
    struct Vertex {
        float x, y, z;
        uint32_t diffuse;
        float u, v;
    };

    MuseumScreen();
    ~MuseumScreen() override;
    MuseumScreen(const MuseumScreen&) = delete;
    MuseumScreen& operator=(const MuseumScreen&) = delete;

    // False when the music list gave fewer than 47 names; the screen is whole either way.
    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return nextMode; }
    void Reenter() override;

    // Main screen.
    void UpdateMusic();
    void UpdateMovie();
    void DrawBackground();
    void DrawMenu();
    void DrawTitleAndHelp();
    void DrawSideArrows();
    void AdjustBioText();

    // Superstar profiles.
    void RunProfiles();
    void DrawProfiles();
    void ProfileInput();
    void DrawPictureGrid(int pageNumber);
    void SetPictureCell(uint8_t rosterId);
    void StepProfile();
    void DrawProfileCard(const Matrix& window, bool compact, float alpha);
    void DrawBioText();
    void LoadPreview(uint8_t rosterId);
    void UnloadPreview();
    void DrawPreview();

    // Shared by both sections.
    void DrawGridCursor(int lastPage);
    void DrawPageNumber(int total);
    void DrawViewerKeys(bool profiles);
    void DrawCardBar(float width, float height, const Matrix& world, float alpha);

    // Weapons and equipment.
    void RunItems();
    void DrawItems();
    void ItemInput();
    void DrawItemGrid(int pageNumber);
    void StepItem();
    void DrawItemCard();
    void DrawGrade(Grade grade, const Matrix& world, float alpha);
    void LoadItemModel(int id);
    void DrawItemModel();
    bool IsItemUnlocked(int id) const;
    bool IsItemSeen(int id) const;
    void MarkItemSeen(int id);
    // The items shown: the loaded headers, at most 178.
    int ItemCount() const;
    // The page indicator's three pieces: the page as two digits, " / " and the total.
    static std::array<std::string, 3> PageIndicator(int pageNumber, int total);
    // The card's name: the roster header's, "????" while the superstar is locked.
    static std::string CardName(uint8_t rosterId);
    // The item card's name: the header's, but the two lids apart.
    static std::string ItemName(int id, const ItemHeader& header);
    static Grade AttackGrade(uint8_t value);
    static Grade EffectivenessGrade(uint8_t value);

    // The museum entry the grid position names (it may be past the last entry).
    int Entry() const { return kPageCells * page + slot; }
    // A clock stands at rest at 0 with its previous value below it.
    static bool AtRest(const MenuTimeline& timeline) {
        return timeline.Now() == 0.0f && timeline.Previous() < 0.0f;
    }
    bool PageMoveAtRest() const { return pageMoveClock == 0.0f && pageMovePrevious < 0.0f; }
    // The whole part of the page move clock's magnitude, now and in the frame before.
    int PageMoveStep() const;
    int PreviousPageMoveStep() const;

    int8_t slot = 0;
    int8_t previousSlot = 0;
    int8_t section = kMenu;
    float backOutClock = 0.0f;
    MenuTimeline backOutTimeline;
    float cursorMoveClock = 0.0f;
    float turnClock = 0.0f;
    float profileClock = 0.0f;
    MenuTimeline profileTimeline;
    float itemClock = 0.0f;
    MenuTimeline itemTimeline;
    // Runs away from 0 either way, so it keeps its own previous value.
    float pageMoveClock = 0.0f;
    float pageMovePrevious = -0.5f;
    uint8_t nextMode = kOwnIndex;
    int8_t activePad = 0;
    float pictureU = 0.0f;
    float pictureV = 0.0f;
    // The sheet SetPictureCell chose.
    Picture pictureSheet = kSheet1;
    int8_t page = 0;
    float viewerYaw = 0.0f;
    float viewerPitch = 0.0f;
    float viewerDistance = 40.0f;
    float viewerSpare = 0.0f;
    float viewerHeight = 0.0f;
    uint8_t itemCursor = 0;
    float textScroll = 0.0f;
    std::array<uint8_t, kUnlockBytes> unlockCopy{};
    float mainClock = 30.0f;
    MenuTimeline mainTimeline;
    uint8_t itemModelHeader = kNoItemHeader;

    std::unique_ptr<PlateCarousel> plates;
    std::unique_ptr<MenuUnderBar> titleBar;
    std::array<std::unique_ptr<MenuWindowFrame>, kWindows> windows;
    std::unique_ptr<HelpBar> helpBar;
    std::array<TextureEntry*, kPictures> pictures{};
    // Rewritten before each draw, and the white unit quad.
    uint32_t quad = 0;
    uint32_t unitQuad = 0;
    Material material;
    // The shown item's model, loaded for the museum alone from a copy of its header, so that
    // the match's items keep theirs.
    ItemHeaderSlot itemModelSlot;
    WrestlerLoadRequest previewRequest;
    std::array<MotionEntry*, 2> poseMotions{};
    uint8_t poseChoice = 0;
    std::unique_ptr<MessageText> bioText;
    // Empty where the list gave no name: no theme plays.
    std::array<std::string, kEntries> themeNames;
    uint8_t previewPending = 0;

private:
    // Drawing helpers.
    void DrawQuad(TextureEntry* texture, const Cell& cell, uint32_t colour, float left, float top,
                  float right, float bottom, const Matrix& world);
    void DrawUnit(TextureEntry* texture, const Cell& cell, uint32_t colour, const Matrix& world);
    void SetFlatStates(bool additive);
    void ReleasePoseMotions();
    void ReleaseItemModel();
    void DrawLoadingMessage(const Matrix& world);
    Matrix WindowMatrix(Window window) const;
    void ChooseSection();
    // Page move clock: the grid's run to +-10 with its hold at +-5, the detail's to +-20 with
    // its stop at +-10; true in the frame the detail's clock reaches +-10 (sign in direction).
    bool RunPageMoveClock(bool detail);
    float PageFadeAlpha() const;
    // Puts the clock at t, its previous value half a tick nearer 0 (at rest for 0).
    void SetPageMove(float t);
    bool PageMoveCrossed(float magnitude) const;
    // The detail's step by the pad's own held direction (not while a viewer button is held):
    // the page move clock starts from rest, and the step's direction comes back in the frame
    // the clock reaches +-10; 0 otherwise.
    int DetailStep();
    // Steps from the entry to the next unlocked one in a direction; the entry itself when none.
public:
    static int NextUnlockedEntry(int entry, int direction);
    int NextUnlockedItem(int id, int direction) const;

private:
    // The header slot of an item id: its own, or header 0 (none without headers).
    ItemHeaderSlot* ItemSlot(int id) const;
    void DrawProfileWindows();
    void DrawItemWindows();
    void PoseAndDrawPreview(float dx, float dz);
};

// Reads the museum's music list into the names; false when the file is missing (with
// "Load Failed  %s" in the debug text) or ends before 47 names.
bool LoadMuseumSoundList(std::array<std::string, MuseumScreen::kEntries>& names);

}  // namespace bex
