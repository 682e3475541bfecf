#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace datakit {

// One 208-byte firework definition; every field zero unless set.
struct FireworkDefinition {
    float duration = 0;
    // 0 none, 1-5 an effect spawn on a performer, 6 a screen flash.
    int32_t eventType = 0;
    float eventA = 0, eventB = 0, eventC = 0;
    int32_t soundRow = 0;
    float eventTime = 0;

    uint8_t emitter = 0;
    int32_t pattern = 0;
    int32_t particleTextures = 0;
    int32_t maxParticles = 0;
    int32_t rate = 0;
    float particleSize = 0;
    uint32_t startColour = 0, endColour = 0;
    std::array<float, 3> offset = {};
    std::array<float, 3> velocity = {};
    std::array<float, 3> acceleration = {};
    float spokeRadius = 0, spokeTurns = 0;

    uint8_t sprites = 0;
    int32_t spriteTextures = 0;
    uint8_t twoSprites = 0;
    uint32_t spriteColour = 0;
    float spriteWidth = 0, spriteHeight = 0;
    float spritePivotX = 0, spritePivotY = 0;
    float spriteCycle = 0;
    int32_t spriteLoops = 0;

    uint8_t puffs = 0;
    int32_t puffTextures = 0;
    int32_t puffCount = 0;
    float puffSize = 0;
    float puffPivotX = 0, puffPivotY = 0;
    float puffLife = 0, puffInterval = 0;
    int32_t puffMode = 0;

    uint8_t flare = 0;
    uint32_t flareCentre = 0, flareAxis = 0, flareDiagonal = 0;
    float flareScale = 0, flareStar = 0;
    int32_t flareCurve = 0;
};

constexpr int kFireworkPositions = 54;
constexpr int kFireworkDefinitions = 110;
constexpr size_t kFireworkDefinitionBytes = 208;
// Definition d starts at 648 + 208 d.
constexpr size_t kFireworkDefinitionsOffset = kFireworkPositions * 12;
constexpr size_t kFireworkBaseBytes =
    kFireworkDefinitionsOffset + kFireworkDefinitions * kFireworkDefinitionBytes;

// The definition file: the launch positions, then the definitions.
struct FireworkBase {
    std::array<std::array<float, 3>, kFireworkPositions> positions = {};
    std::array<FireworkDefinition, kFireworkDefinitions> definitions = {};
};
std::vector<uint8_t> FireworkDefinitionBytes(const FireworkDefinition& definition);
std::vector<uint8_t> FireworkBaseBytes(const FireworkBase& base);

// A list entry: at which scene frame (60 a second) which definition fires at which position.
struct FireworkListEntry {
    int32_t frame = 0;
    int32_t definition = 0;
    int32_t position = 0;
};
std::vector<uint8_t> FireworkListBytes(const std::vector<FireworkListEntry>& entries);

}  // namespace datakit
