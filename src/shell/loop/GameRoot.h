#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/loop/InitChain.h"

namespace bex {

// Game root state values.
namespace RootState {
constexpr uint8_t kFinishInit = 0;
constexpr uint8_t kBoot = 1;
constexpr uint8_t kBootScreens = 2;
constexpr uint8_t kEndBoot = 3;
constexpr uint8_t kPlayHall = 32;
constexpr uint8_t kInitHall = 33;
constexpr uint8_t kInitHall2 = 34;
constexpr uint8_t kKillHall = 35;
constexpr uint8_t kKillHall2 = 36;
constexpr uint8_t kKillHall3 = 37;
constexpr uint8_t kPlayInterScene = 96;
constexpr uint8_t kInitInterScene = 97;
constexpr uint8_t kKillInterScene = 98;
constexpr uint8_t kPlayScene = 128;
constexpr uint8_t kInitScene = 129;
constexpr uint8_t kKillScene = 130;
constexpr uint8_t kMenu = 160;
constexpr uint8_t kMenuInit = 161;
constexpr uint8_t kDemoSetUp = 177;
constexpr uint8_t kKillResult = 192;
constexpr uint8_t kInitResult = 193;
constexpr uint8_t kResult = 194;
}  // namespace RootState

// The top-level state machine: one handler per state byte, run once per frame. The shell runs
// the boot states itself; the menu, demo and match states, the init chains' steps and the kill
// list belong to the subsystems above it and are filled in when the game is put together.
class GameRoot {
public:
    void Dispatch();
    bool Boot();
    bool BootScreens();
    void EndBoot();
    bool FinishInit();
    bool GameInit_A() { return initA.Run(); }
    bool GameInit_B() { return initB.Run(); }
    bool GameInit_C() { return initC.Run(); }
    void KillAll();
    void RestoreDeviceStates();

    uint8_t state = RootState::kBoot;
    uint8_t skipPresent = 0;
    InitChain initA{"GameInit_A"};
    InitChain initB{"GameInit_B"};
    InitChain initC{"GameInit_C"};

    struct KillStep {
        std::string name;
        std::function<void()> run;
    };
    // The kill list, in the order it runs at shut-down.
    std::vector<KillStep> killList;
    // What runs in each state the shell does not run itself; an empty handler does nothing.
    std::array<std::function<void()>, 256> stateHandlers;
    // Shows the loading screen that covers the init chains after the boot.
    std::function<void()> startLoadingScreen;

private:
    void ClearToBlack();
};

}  // namespace bex
