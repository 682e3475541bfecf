#pragma once
#include <string>
#include <vector>

#include "FmoWriter.h"

namespace datakit {

// The sample body's motions for the moves a match plays, made from keyframes on the sample
// skeleton. Names are the motion files' stems in the "Sample" folder.
struct SampleMotion {
    std::string name;
    FmoMotion motion;
};
std::vector<SampleMotion> SampleMatchMotions();
// The motion folder the set is written to.
inline constexpr const char* kSampleMoveMotionFolder = "Moves";

// The bones every sample motion keys (see KeyframeMotion): the root first.
const std::vector<std::string>& SampleAnimatedBones();

// Motion names of the sample's moves. Standing reactions and falls come in four, one per
// quadrant the blow came from (0 ahead, 2 behind).
namespace SampleMotionName {
inline constexpr const char* kStand = "Idle";
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kTired = "Tired";
inline constexpr const char* kGuard = "Guard";
inline constexpr const char* kStunned = "Stunned";
inline constexpr const char* kTaunt = "Taunt";
inline constexpr const char* kJab = "Jab";
inline constexpr const char* kUppercut = "Uppercut";
inline constexpr const char* kKick = "Kick";
inline constexpr const char* kHookLeft = "HookL";
inline constexpr const char* kHookRight = "HookR";
inline constexpr const char* kLariat = "Lariat";
inline constexpr const char* kKneeDrop = "KneeDrop";
inline constexpr const char* kLying = "Lying";
inline constexpr const char* kLyingHit = "LyingHit";
inline constexpr const char* kGetUp = "GetUp";
inline constexpr const char* kTieUp = "TieUp";
inline constexpr const char* kTiedUp = "TiedUp";
inline constexpr const char* kGrabDown = "GrabDown";
inline constexpr const char* kCover = "Cover";
inline constexpr const char* kPinned = "Pinned";
inline constexpr const char* kThrownOff = "ThrownOff";
inline constexpr const char* kKickOut = "KickOut";
inline constexpr const char* kHeadlock = "Headlock";
inline constexpr const char* kHeadlocked = "Headlocked";
inline constexpr const char* kHeadlockOff = "HeadlockOff";
inline constexpr const char* kHeadlockedOff = "HeadlockedOff";
inline constexpr const char* kMatHold = "MatHold";
inline constexpr const char* kMatHeld = "MatHeld";
inline constexpr const char* kMatHoldOff = "MatHoldOff";
inline constexpr const char* kOver = "Over";
inline constexpr const char* kOut = "Out";
std::string Recoil(int quadrant);
std::string Fall(int quadrant);
}  // namespace SampleMotionName

}  // namespace datakit
