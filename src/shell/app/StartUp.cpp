/*
 * Takes the program from its first check to its exit status. GameMain runs StartUp, enters the run
 * loop only if that proceeds, and then gives back the instance lock. StartUp works in a fixed
 * order: lock, debug options, memory question, movie files, archive, window. Once the lock is
 * held, a step that stops the start releases it through EndProgram before returning.
 */
#include "shell/app/StartUp.h"

#include <algorithm>

#include "common/DebugText.h"
#include "platform/FileSystem.h"
#include "platform/InstanceLock.h"
#include "platform/MemoryStatus.h"
#include "platform/MessageBoxes.h"
#include "shell/ShellObjects.h"
#include "shell/debug/DebugOptions.h"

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

bool InitArchive(ShellObjects& shell) {
    const InstallPath& install = shell.app.install;
    shell.app.archive.minimumDate = kMinimumArchiveDate;
    return shell.app.archive.Init(kOpenFileLimit, install.MakeInstallPath(""),
                                  install.MakeInstallPath("XPK\\"),
                                  install.MakeInstallPath("XPKT\\"), shell.errors);
}

bool CheckFreeMemory(ShellObjects& shell) {
    const MemoryStatus status = shell.platform.memory->Query();
    const char* question = nullptr;
    // The page file total is tested first, so a machine with none gets its own question. Free
    // sizes are compared in whole megabytes (bytes >> 20): with 90 MB of page file and 8 MB of
    // physical memory free, the first limit is met but the sum, 98, is below 100, so the player is
    // asked.
    if (status.totalPageFile == 0) {
        question = kVirtualMemoryQuestion;
    } else if ((status.availablePageFile >> 20) < 80 ||
               ((status.availablePageFile + status.availablePhysical) >> 20) < 100) {
        question = kMemoryQuestion;
    }
    if (!question) return true;
    return shell.platform.messages->AskYesNo("KOV BEX", question);
}

// One file stands for the whole folder: if it does not resolve, the folder counts as missing.
bool FindMovieFolder(ShellObjects& shell) {
    shell.app.movieDrive = MovieDrive{};
    // Movies come from the install folder only; there is no disc drive to search.
    return shell.platform.files->Resolve(shell.app.install.MakeInstallPath(kMovieProbe))
        .has_value();
}

StartUpResult StartUp(ShellObjects& shell) {
    PlatformServices& platform = shell.platform;
    // A second start returns without EndProgram, because the lock belongs to the instance already
    // running.
    if (!platform.instanceLock->Acquire(kInstanceName)) {
        DebugLine("KOV BEX is already running.");
        return {false, 0};
    }
    // Has to come before the window is created, since kWindowMode from these options sets
    // params.windowed below.
    ReadDebugOptions(*platform.files, shell.app.install.Folder(), shell.app.flags.debugOptions);
    if (!CheckFreeMemory(shell)) {
        EndProgram(shell);
        return {false, 0};
    }
    if (!FindMovieFolder(shell)) {
        // Shown as the player looks for it: "/" between folders throughout.
        std::string path = shell.app.install.MakeInstallPath(kMovieProbe);
        std::replace(path.begin(), path.end(), '\\', '/');
        platform.messages->ShowOk("BEX Error", "The movie folder was not found: " + path);
        EndProgram(shell);
        return {false, kStartFailedStatus};
    }
    if (!InitArchive(shell)) {
        // InitArchive was given the same error list, so the general error joins what it queued
        // before ShowAll.
        shell.errors.Add(StartError::kApplication);
        shell.errors.ShowAll();
        EndProgram(shell);
        return {false, kStartFailedStatus};
    }
    CreationParams params;
    params.windowed = (shell.app.flags.debugOptions & DebugOption::kWindowMode) != 0;
    if (shell.app.Create(params) < 0) {
        shell.errors.Add(StartError::kApplication);
        shell.errors.ShowAll();
        EndProgram(shell);
        return {false, kStartFailedStatus};
    }
    // A fixed number of passes, so start-up goes on even if the window does not get the focus.
    for (int i = 0; i < kFocusPasses; ++i) {
        shell.app.FocusWindow();
        shell.app.PumpMessages();
    }
    return {true, 0};
}

void EndProgram(ShellObjects& shell) {
    shell.platform.instanceLock->Release();
}

int GameMain(ShellObjects& shell) {
    const StartUpResult start = StartUp(shell);
    if (!start.proceed) return start.exitCode;
    shell.app.Run();
    EndProgram(shell);
    return shell.app.StartFailed() ? kStartFailedStatus : 0;
}

}  // namespace bex
