#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/WrestlerEditor.h"

namespace bex {

struct SheetCell;

// The profile category: the plate menu, the page dispatch, the conventions every page shares,
// the name keyboard, and the nickname, gender, voice, picture, allies and sign-board pages.
class ProfileCategory {
public:
    static constexpr int kProfilePages = 9;
    // ProfilePageKind: the plate index + 1.
    enum ProfilePageKind : uint8_t {
        kNamePage = 1,
        kShortNamePage,
        kNicknamePage,
        kGenderPage,
        kPicturePage,
        kAlliesPage,
        kFactionPage,
        kSignBoardPage,
        kVoicePage
    };
    // The screens that each keep a confirm pressed while their cursor still moved.
    enum ProfileScreen : uint8_t {
        kProfileMenuScreen,
        kKeyboardScreen,
        kNicknameScreen,
        kGenderScreen,
        kPictureScreen,
        kAlliesScreen,
        kSignBoardScreen,
        kVoiceScreen,
        kProfileScreens
    };
    // The keyboard's keys after its 65 cells.
    enum KeyboardKey : uint8_t {
        kCaseKey = 'A',
        kDeleteKey = 'B',
        kCancelKey = 'C',
        kDecisionKey = 'D'
    };
    static constexpr uint8_t kNoNickname = 200;
    static constexpr int kNicknameLockedRows = 4;
    static constexpr int kPictureGridPages = 4;
    static constexpr int kAllyGridPages = 3;
    static constexpr int kSignGridPages = 12;
    // How a page's confirm is to be carried out in this frame.
    enum class PageConfirm : uint8_t { kNone, kNow, kPending };
    // Opening from `opens` (reset as the clock crosses it), open from `open` to `closes`,
    // closing above `closes` up to `closed`; nothing outside.
    struct PageWindowSpan {
        float opens;
        float open;
        float closes;
        float closed;
    };

    explicit ProfileCategory(WrestlerEditor& editor) : editor(editor) {}
    ProfileCategory(const ProfileCategory&) = delete;
    ProfileCategory& operator=(const ProfileCategory&) = delete;

    void DrawProfile();
    void UpdateProfile();
    void ProfileHook();
    void DrawProfilePlateTexts();
    void ProfileMenuInput();
    void ChooseProfilePlate();
    void KeyboardInput();
    void PlacePictureCursor();
    // Page p's clock (1..9); pages outside are refused with page 1's.
    EditorClock& ProfilePageClock(int page);
    // The page byte pair: the open page (0 the menu) and the page opened last.
    uint8_t& ProfilePage() { return editor.pageBytes[0]; }
    uint8_t& LastProfilePage() { return editor.pageBytes[1]; }

    // The page conventions (PageConventions.cpp).
    // Advances unless held at one of the holds (a crossing stops at the hold); closes at end.
    // True in the frame in which it closes.
    bool StepPageClock(EditorClock& clock, std::span<const float> holds, float end);
    void RunPageWindow(size_t window, const EditorClock& clock, const PageWindowSpan& span);
    void ClosePageToMenu();
    // Reads confirm (0x20 or 0x2000) for a screen: kNow for a press taken at once, kPending for
    // one remembered while the cursor glided and carried out now; kNone otherwise (a press
    // during a glide is remembered).
    PageConfirm TakePageConfirm(ProfileScreen screen);
    // Texture of a page cursor after a choice made at `choice`: cursor1 up to the choice, then
    // cursor2 while the clock is below `cursor3From` (through it when cursor2Through), cursor3.
    static WrestlerEditor::Texture PageCursorTexture(float t, float choice, float cursor3From,
                                                     bool cursor2Through);
    void DrawPageCursorInWindow(size_t window, float x, float y, float z,
                                WrestlerEditor::Texture texture);

    // The name keyboard's texts, its case and the character under its cursor.
    static char KeyboardCharacterAt(int cell, bool upper);
    char KeyboardCharacter() const;
    void CommitProfileTexts();
    void RestoreProfileTexts();
    uint8_t FindNicknameIndex() const;
    // 1 the upper-case page, 0 the lower-case one.
    uint8_t KeyboardCase() const { return keyboardCase; }
    void SetKeyboardCase(uint8_t upper) { keyboardCase = upper; }
    // 1 the nickname comes from the list, 0 it is typed.
    uint8_t NicknameMode() const { return nicknameMode; }
    void SetNicknameMode(uint8_t mode) { nicknameMode = mode; }
    // The remembered confirm of a screen.
    uint8_t& PendingConfirm(ProfileScreen screen) { return pendingConfirms[screen]; }
    void ClearPendingConfirms() { pendingConfirms.fill(0); }

    // The grid pages' pictures and slots, which the slot pages draw through.
    void DrawPictureGrid(int page);
    void DrawGridPageCounter(int total);
    void DrawAllySlots();
    void DrawRelationLabels();
    void DrawSignCardGrid();
    void DrawSignBoardSlots();
    void DrawGridCursor();
    void GridCursor();
    void AlliesInput();
    void SignBoardInput();
    // The roster id a grid position shows; 255 for a position that holds none.
    static uint8_t GridRosterId(int position);
    static bool IsSignCardLocked(int card);

private:
    // The cursor quad (1.25 x 1.25) drawn at world, after a depth clear.
    void DrawPageCursor(const Matrix& world, WrestlerEditor::Texture texture);
    // The name keyboard (NameEntry.cpp, KeyboardInput.cpp).
    void NameEntry();
    void KeyboardCursor();
    // x, y of a cell 0..64 or a key 'A'..'D' in window 0; other values give the origin.
    static void KeyboardCellPosition(int cell, float& x, float& y);
    void NicknamePage();
    void NicknameCursor();
    void NicknameInput();
    void DrawNicknameList();
    void DrawNicknameHeadings();
    // A nickname row that stays "????" while its superstar is locked.
    static bool IsNicknameRowLocked(int row);
    void GenderPage();
    void GenderCursor();
    void GenderInput();
    void VoicePage();
    void VoiceCursor();
    void VoiceInput();
    void DrawVoiceList();
    void PicturePage();
    void PictureInput();
    void AlliesPage();
    void SignBoardPage();
    void DrawBigPicture();
    // Slot 0 or 1 of the big picture for a grid position.
    void LoadBigPicture(int position, int slot);
    // A white quad (corners at +-1) of a sheet cell with a colour; the texture is bound.
    void DrawProfileQuad(const SheetCell& cell, uint32_t colour, const Matrix& world);

    WrestlerEditor& editor;
    uint8_t keyboardCase = 0;
    uint8_t nicknameMode = 0;
    std::array<uint8_t, kProfileScreens> pendingConfirms{};
};

}  // namespace bex
