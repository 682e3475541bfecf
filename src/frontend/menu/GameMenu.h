#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "frontend/lists/CharacterHeader.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/menu/MatchEntrants.h"
#include "frontend/menu/MenuScreen.h"

namespace bex {

class BackgroundCamera;
class MainMenuScreen;
class MenuLights;
class MenuTextRenderer;
class MessageText;
class NewTitleScreen;
class ResultsScreen;
class SuperstarFaceBatch;
class VideoWallScreen;

// The front end: the nine screens, the objects they share and the switch between them. Init
// reads the lists and creates everything; Frame draws one frame of the screen of the index
// and takes the next index from what the screen reports; Release frees whatever exists.
class GameMenu {
public:
    // Screen indices.
    static constexpr int8_t kMainMenu = 0;
    static constexpr int8_t kExhibition = 1;
    static constexpr int8_t kTitleMatch = 2;
    static constexpr int8_t kTournament = 3;
    static constexpr int8_t kEditor = 4;
    static constexpr int8_t kMuseum = 5;
    static constexpr int8_t kOptions = 6;
    static constexpr int8_t kResults = 7;
    static constexpr int8_t kNewTitle = 8;
    static constexpr int kScreenCount = 9;
    // Reported by screens 2, 3 and 7: the main menu from the start of its intro.
    static constexpr uint8_t kRestartMainMenu = 100;
    static constexpr size_t kEditBufferBytes = 7696;
    static constexpr int kSavedStateCount = 23;
    static constexpr int kMusicNames = 16;
    static constexpr int kMusicNameBytes = 30;
    static constexpr int kCharacterHeaders = 100;

    // Makes the screen of an index that the front end does not build itself (the modes and the
    // editor); the game's wiring sets one per index 1 to 4. Without one the index gets a
    // stand-in that keeps its index.
    using ScreenMaker = std::function<std::unique_ptr<MenuScreen>()>;

    GameMenu();
    ~GameMenu();
    GameMenu(const GameMenu&) = delete;
    GameMenu& operator=(const GameMenu&) = delete;

    bool Init();
    void Frame();
    void Release();
    void OnScreenChange();
    uint8_t GetScreen() const { return static_cast<uint8_t>(screenIndex); }
    void ClearScreen();
    void DetachDepthSurface();
    void SetMenuRenderStates();
    void SaveRenderStates();
    void RestoreRenderStates();
    // Whether a roster id may be shown and chosen: a few superstars wait for progress bits.
    static bool IsSuperstarUnlocked(uint8_t rosterId);
    // Reads menu_music.lst into the menu music list; false when it could not be read.
    bool LoadMenuMusicList();

    // Around a match: each release frees the screens the match does not need (the shared
    // objects stay), and the matching rebuild makes them new once the match is over.
    void ReleaseForExhibitionMatch();
    void ReleaseForTournamentMatch();
    void ReleaseForTitleMatch();
    void ReleaseForDemoMatch();
    void RebuildAfterExhibition();
    void RebuildAfterTournament();
    void RebuildAfterTitleMatch();
    void RebuildAfterDemo();
    void RebuildAllScreens();
    // Back from a match, and back from a match quit from the pause menu.
    void ReturnFromMatch();
    void ReturnFromQuitMatch();

    // The screen object of an index 0..8, or none (outside 0..8, or freed and not yet rebuilt).
    MenuScreen* Screen(int index) const;
    // A new, not yet initialised screen object for an index 0..8.
    std::unique_ptr<MenuScreen> MakeScreen(int index) const;
    // The roster header of an id; an id outside the table reads as an empty record.
    const CharacterHeader& Header(int rosterId) const {
        static const CharacterHeader kNone{};
        return rosterId >= 0 && rosterId < kCharacterHeaders
                   ? characterHeaders[static_cast<size_t>(rosterId)]
                   : kNone;
    }
    // The typed view of the edit buffer.
    EditedSuperstarBlock EditBlock() const { return EditedSuperstarBlock(editBuffer); }

    MatchEntrants entrants;
    // By roster id; filled by LoadCharacterHeaders, read through Header.
    std::array<CharacterHeader, kCharacterHeaders> characterHeaders{};
    std::array<std::array<char, kMusicNameBytes>, kMusicNames> musicNames{};
    // The edit save's image, attached to the settings record while the menu lives.
    std::array<uint8_t, kEditBufferBytes> editBuffer{};
    std::array<uint32_t, kSavedStateCount> savedStates{};
    int8_t screenIndex = 0;
    // The index of the previous frame, by which Frame sees a change.
    int8_t lastScreenIndex = 0;

    // Owned screens, by index; none before Init, after Release, and while freed for a match.
    std::array<std::unique_ptr<MenuScreen>, kScreenCount> screens;
    std::array<ScreenMaker, kScreenCount> screenMakers;
    // Owned shared objects.
    std::unique_ptr<MessageText> messageText;
    std::unique_ptr<BackgroundCamera> backgroundCamera;
    std::unique_ptr<MenuLights> lights;
    std::unique_ptr<MenuTextRenderer> textRenderer;
    std::unique_ptr<SuperstarFaceBatch> faceBatch;
    std::unique_ptr<VideoWallScreen> videoWall;

    MainMenuScreen* MainMenu() const;
    NewTitleScreen* NewTitle() const;
    ResultsScreen* Results() const;

private:
    // Runs the screen of the index and takes the next index from its report.
    void RunScreen();
    void ApplyNextMode(uint8_t reported);

    // The last refused report (screen x 256 + value), so that a screen repeating it is named
    // only once.
    int badReport_ = -1;
};

}  // namespace bex
