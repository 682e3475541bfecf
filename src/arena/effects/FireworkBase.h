#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/Vector.h"

namespace bex {

// One of the fixed firework definitions, as the file stores it (208 bytes on disk).
struct FireworkDefinition {
    float duration = 0.0f;
    // 0 none, 1-5 an effect spawn on a performer, 6 a screen flash.
    int32_t eventType = 0;
    float eventA = 0.0f, eventB = 0.0f, eventC = 0.0f;
    int32_t soundRow = 0;
    float eventTime = 0.0f;

    uint8_t emitter = 0;
    int32_t pattern = 0;
    int32_t particleTextures = -1;
    int32_t maxParticles = 0;
    int32_t rate = 0;
    float particleSize = 0.0f;
    uint32_t startColour = 0, endColour = 0;
    Vec3 offset;
    Vec3 velocity;
    Vec3 acceleration;
    float spokeRadius = 0.0f, spokeTurns = 0.0f;

    uint8_t sprites = 0;
    int32_t spriteTextures = -1;
    uint8_t twoSprites = 0;
    uint32_t spriteColour = 0;
    float spriteWidth = 0.0f, spriteHeight = 0.0f;
    float spritePivotX = 0.0f, spritePivotY = 0.0f;
    float spriteCycle = 0.0f;
    int32_t spriteLoops = 0;

    uint8_t puffs = 0;
    int32_t puffTextures = -1;
    int32_t puffCount = 0;
    float puffSize = 0.0f;
    float puffPivotX = 0.0f, puffPivotY = 0.0f;
    float puffLife = 0.0f, puffInterval = 0.0f;
    int32_t puffMode = 0;

    uint8_t flare = 0;
    uint32_t flareCentre = 0, flareAxis = 0, flareDiagonal = 0;
    float flareScale = 0.0f, flareStar = 0.0f;
    int32_t flareCurve = 0;
};

// "LorquintFiles\effect\effectbase.bin": the launch positions, then the definitions.
struct FireworkBase {
    static constexpr int kPositions = 54;
    static constexpr int kDefinitions = 110;
    static constexpr size_t kDefinitionBytes = 208;
    static constexpr size_t kFileBytes = kPositions * 12 + kDefinitions * kDefinitionBytes;

    // False when the file is missing or shorter than its tables (the reason is printed, naming
    // the file); the tables are then cleared.
    bool Read(const char* path);
    // The same from bytes already in memory; name is for the message.
    bool Parse(const uint8_t* data, size_t size, const char* name);

    std::array<Vec3, kPositions> positions{};
    std::array<FireworkDefinition, kDefinitions> definitions{};
};

}  // namespace bex
