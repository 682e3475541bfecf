#include "shell/app/StartUp.h"

#include "common/DebugText.h"
#include "platform/FileSystem.h"
#include "platform/InstanceLock.h"
#include "platform/MemoryStatus.h"
#include "platform/MessageBoxes.h"
#include "shell/debug/DebugOptions.h"
#include "game/GameContext.h"

namespace bex {

const char kMemoryQuestion[] =
    "There is not enough free memory to run KOV BEX. Please make some room and try again. "
    "Otherwise errors may occur. Do you want to continue?";
const char kVirtualMemoryQuestion[] =
    "Virtual Memory must be turned on before you can continue. Do you want to continue?";

namespace {
constexpr char kInstanceName[] = "KOF-BEX-PC";
constexpr char kMovieProbe[] = "Movie\\system\\zaq_oyt.bik";
constexpr int kFocusPasses = 100;
constexpr int kOpenFileLimit = 16;
constexpr XpkDate kMinimumArchiveDate{2002, 9, 19, 0, 0, 0};
}  // namespace

bool InitArchive(GameContext& game) {
    const InstallPath& install = game.app.install;
    game.app.archive.minimumDate = kMinimumArchiveDate;
    return game.app.archive.Init(kOpenFileLimit, install.MakeInstallPath(""),
                                 install.MakeInstallPath("XPK\\"),
                                 install.MakeInstallPath("XPKT\\"), game.errors);
}

bool CheckFreeMemory(GameContext& game) {
    const MemoryStatus status = game.platform.memory->Query();
    const char* question = nullptr;
    if (status.totalPageFile == 0) {
        question = kVirtualMemoryQuestion;
    } else if ((status.availablePageFile >> 20) < 80 ||
               ((status.availablePageFile + status.availablePhysical) >> 20) < 100) {
        question = kMemoryQuestion;
    }
    if (!question) return true;
    return game.platform.messages->AskYesNo("KOV BEX", question);
}

bool FindMovieFolder(GameContext& game) {
    game.app.movieDrive = MovieDrive{};
    // Movies come from the install folder only; there is no disc drive to search.
    return game.platform.files->Resolve(game.app.install.MakeInstallPath(kMovieProbe)).has_value();
}

StartUpResult StartUp(GameContext& game) {
    PlatformServices& platform = game.platform;
    if (!platform.instanceLock->Acquire(kInstanceName)) {
        DebugLine("KOV BEX is already running.");
        return {false, 0};
    }
    ReadDebugOptions(*platform.files, game.app.install.Folder(), game.app.flags.debugOptions);
    if (!CheckFreeMemory(game)) {
        EndProgram(game);
        return {false, 0};
    }
    if (!FindMovieFolder(game)) {
        const std::string path = game.app.install.MakeInstallPath(kMovieProbe);
        platform.messages->ShowOk("BEX Error", "The movie folder was not found: " + path);
        EndProgram(game);
        return {false, 1};
    }
    if (!InitArchive(game)) {
        game.errors.Add(StartError::kApplication);
        game.errors.ShowAll();
        EndProgram(game);
        return {false, 0};
    }
    CreationParams params;
    params.windowed = (game.app.flags.debugOptions & DebugOption::kWindowMode) != 0;
    if (game.app.Create(params) < 0) {
        game.errors.Add(StartError::kApplication);
        game.errors.ShowAll();
        EndProgram(game);
        return {false, 0};
    }
    for (int i = 0; i < kFocusPasses; ++i) {
        game.app.FocusWindow();
        game.app.PumpMessages();
    }
    return {true, 0};
}

void EndProgram(GameContext& game) {
    game.platform.instanceLock->Release();
}

int GameMain(GameContext& game) {
    const StartUpResult start = StartUp(game);
    if (!start.proceed) return start.exitCode;
    game.app.Run();
    EndProgram(game);
    return 0;
}

}  // namespace bex
