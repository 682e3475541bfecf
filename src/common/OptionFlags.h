/*
 * Single-bit masks for four separate 32-bit flag words, grouped in one namespace per word and
 * stored together in OptionFlags. Masks of one group combine with | and are tested with &. A mask
 * means something only against its own word, because values repeat between groups: 0x20 is
 * kLoadSpecialData, kLightRigHidden and kVertexFog.
 */
#pragma once
#include <cstdint>

namespace bex {

namespace DebugOption {
constexpr uint32_t kNoBootSys = 0x1;
constexpr uint32_t kEasyDoubleFt = 0x2;
constexpr uint32_t kAdeLightMax = 0x4;
constexpr uint32_t kLoadSpecialData = 0x20;
constexpr uint32_t kOneFall = 0x40;
constexpr uint32_t kSuddenlyChamp = 0x80;
constexpr uint32_t kTexDirectFile = 0x400;
constexpr uint32_t kShowFrame = 0x8000;
constexpr uint32_t kShowDeviceInfo = 0x10000;
constexpr uint32_t kShowMemManageStat = 0x20000;
constexpr uint32_t kShowFreeMem = 0x40000;
constexpr uint32_t kEntranceLowModel = 0x80000;
constexpr uint32_t kWindowMode = 0x100000;
}  // namespace DebugOption

namespace GameOption {
constexpr uint32_t kCrowdBlocksHidden = 0x02;
constexpr uint32_t kCrowdGroupsHidden = 0x04;
constexpr uint32_t kFireworksOff = 0x08;
constexpr uint32_t kCeilingHidden = 0x10;
constexpr uint32_t kLightRigHidden = 0x20;
constexpr uint32_t kVideoWallFrameHidden = 0x40;
constexpr uint32_t kStandsHidden = 0x80;
// Two independent bits rather than the values 1 and 2 of a field: the pair can read 0, 0x100,
// 0x200 or 0x300, so testing one bit does not give the whole setting. The texture quality pair
// below is built the same way.
constexpr uint32_t kPerformerDetail1 = 0x100;
constexpr uint32_t kPerformerDetail2 = 0x200;
constexpr uint32_t kBackgroundMoviesOff = 0x400;
constexpr uint32_t kTextureQuality1 = 0x800;
constexpr uint32_t kTextureQuality2 = 0x1000;
constexpr uint32_t kCameraFlashesOff = 0x2000;
constexpr uint32_t kSpotLightsOff = 0x4000;
constexpr uint32_t kEntranceMoviesOff = 0x8000;
}  // namespace GameOption

namespace FeatureOff {
constexpr uint32_t kLighting = 0x2;
constexpr uint32_t kSpecular = 0x4;
constexpr uint32_t kFog = 0x8;
}  // namespace FeatureOff

namespace DeviceCaps {
constexpr uint32_t kTexture32 = 0x02;
constexpr uint32_t kTexture24 = 0x04;
constexpr uint32_t kTexture16 = 0x08;
constexpr uint32_t kShaders = 0x10;
constexpr uint32_t kVertexFog = 0x20;
constexpr uint32_t kTableFog = 0x40;
constexpr uint32_t kFewBlendMatrices = 0x80;
}  // namespace DeviceCaps

// The four flag words of the application object that every subsystem tests directly.
struct OptionFlags {
    // Each word starts at zero, so no bit counts as set until some code sets it.
    uint32_t deviceCapsFlags = 0;
    uint32_t debugOptions = 0;
    uint32_t gameOptions = 0;
    uint32_t featureOffOptions = 0;
};

}  // namespace bex
