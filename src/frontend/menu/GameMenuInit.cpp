/*
 * Brings up the front end: it attaches and clears the edit buffer, loads the lists, then creates
 * the shared objects and the nine screens and selects the new title. Model scale and material
 * factor are raised while this runs and set to 1 at the end. The order matters because the screens
 * are initialised between two groups of shared objects.
 */
#include "frontend/menu/GameMenu.h"

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/lists/CharacterHeaders.h"
#include "frontend/lists/ListLines.h"
#include "frontend/menu/FrontEndLoads.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "frontend/widgets/VideoWallScreen.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {
constexpr char kCharacterHeaderPath[] = "FemtalFiles\\charheader\\charhead.dat";
constexpr char kMenuMoviePath[] = "FemtalFiles\\movielist\\MenuMovie.txt";
constexpr char kMenuMusicPath[] = "FemtalFiles\\soundlist\\menu_music.lst";
constexpr char kMessagePath[] = "FemtalFiles\\string\\MES_Text.str";
constexpr uint32_t kFrontEndSounds = 4;
}  // namespace

// No step's result is examined: a missing file leaves its table empty and every object is
// created all the same.
bool GameMenu::Init() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    FrontendObjects& frontend = Frontend();

    shell.settings.AttachEditBuffer(editBuffer);
    // Zeroed statuses would read as used slots with picture 0; it is the missing tag that makes
    // SlotUsed answer false.
    editBuffer.fill(0);
    ClearScreen();
    engine.models.modelScale = kFrontEndModelScale;
    engine.models.materialLoadFactor = kFrontEndMaterialFactor;
    LoadCharacterHeaders(kCharacterHeaderPath);
    frontend.menuMovies.Load(kMenuMoviePath);
    LoadMenuMusicList();

    messageText = std::make_unique<MessageText>();
    messageText->Init();
    messageText->Load(kMessagePath);
    frontend.lists.Load();
    backgroundCamera = std::make_unique<BackgroundCamera>();
    backgroundCamera->Init();
    lights = std::make_unique<MenuLights>();

    // Messages, lists, background camera and lights exist by now, but on a first Init the text
    // renderer, face batch and video wall are still null, so a screen's Init must not use them.
    // MakeScreen returns an object for each of these indexes, which is why Init is called
    // unchecked.
    for (int index : {kMainMenu, kNewTitle, kExhibition, kResults, kOptions, kTournament, kMuseum,
                      kEditor, kTitleMatch}) {
        std::unique_ptr<MenuScreen>& screen = screens[static_cast<size_t>(index)];
        screen = MakeScreen(index);
        screen->Init();
    }
    textRenderer = std::make_unique<MenuTextRenderer>();
    textRenderer->Init();
    faceBatch = std::make_unique<SuperstarFaceBatch>();
    faceBatch->Init();
    videoWall = std::make_unique<VideoWallScreen>();

    entrants.finalMatch = 0;
    engine.models.modelScale = 1.0f;
    engine.models.materialLoadFactor = 1.0f;
    // lastScreenIndex is not set here. On a fresh menu it is 0, so a first frame that stays on
    // screen 8 counts as a change and calls OnScreenChange.
    screenIndex = kNewTitle;
    shell.sound.LoadSoundGroup(kFrontEndSounds);

    // The boot pointed the callback at the loading screen.
    engine.models.SetProgressCallback(nullptr, nullptr);
    // Released only after the callback is cleared, so that no later load reports progress to a
    // screen already gone.
    frontend.loadingScreen.Release();
    shell.sound.StopAll();
    return true;
}

bool GameMenu::LoadMenuMusicList() {
    const std::string file = Shell().app.install.MakeInstallPath(kMenuMusicPath);
    XpkFile* in = FileOpen(file.c_str(), "r");
    if (!in) {
        LoadFailed("v(o\\o)v Load Failed menu_music.lst");
        return false;
    }
    // Clearing waits until the file is open, so a failed open keeps the old names, while a list
    // shorter than 16 lines leaves the remaining names empty.
    for (auto& name : musicNames)
        name.fill('\0');
    std::string line;
    for (auto& name : musicNames) {
        // The limit is 29 for a 30-byte slot, which leaves a byte for the closing zero.
        if (!ReadListLine(in, kMusicNameBytes - 1, line, "menu_music.lst")) break;
        CopyToSlot(name, line);
    }
    FileClose(in);
    return true;
}

}  // namespace bex
