/*
 * Animates nine textured quads whose brightness, colour and atlas picture change from frame to
 * frame. SetMode seeds each sprite with a level and a signed change per frame, and Frame moves
 * these on and writes the result into the vertex colours. SetSpeed just stores an index that the
 * next SetMode reads, so the order is speed first, then mode. While the hall's scene light is not
 * exactly 1, the animation stands still and the held levels are painted dimmed or raised by that
 * light.
 */
#include "arena/hall/StageSprites.h"

#include <algorithm>
#include <numbers>

#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr const char* kStageSpritesTextureName = "Ruvex\\HALL\\KOF_LIGHT";
constexpr float kHalfSize = 1.5f;
constexpr float kSpinStep = 0.03f;
constexpr int kTimerLimit = 9;
// The direction turns after this is passed, so frames run 0, 1 ... 31, then back 30 ... 0, and up
// again.
constexpr int kLastFrame = 30;
// The picture is a 4 x 4 atlas; frames run up to 31, so rows wrap rather than leave it.
constexpr int kAtlasCells = 4;
constexpr float kCell = 0.25f;

constexpr std::array<Vec3, StageSprites::kSprites> kPositions{{
    {-6.666f, 36.666f, 337.3f},
    {0.0f, 36.666f, 337.2f},
    {6.666f, 36.666f, 337.1f},
    {-6.666f, 30.0f, 337.0f},
    {0.0f, 30.0f, 336.9f},
    {6.666f, 30.0f, 336.9f},
    {-6.666f, 23.334f, 336.8f},
    {0.0f, 23.334f, 336.7f},
    {6.666f, 23.334f, 336.6f},
}};

// Clamping comes first because a channel above 255 would spill into its neighbour when Paint
// shifts and joins them. The fraction is cut off: 0.5 gives 127.
uint32_t SpriteChannel(float value) {
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

void Paint(StageSprite& sprite, float factor) {
    // Alpha stays at 0xFF, so a low factor darkens the sprite towards black and does not make it
    // transparent.
    const uint32_t packed = 0xFF000000u | SpriteChannel(sprite.colour.r * factor) << 16 |
                            SpriteChannel(sprite.colour.g * factor) << 8 |
                            SpriteChannel(sprite.colour.b * factor);
    for (ColouredVertex& vertex : sprite.vertices)
        vertex.colour = packed;
}

}  // namespace

// Builds a 3 x 3 unit square around the point. The corners go top-left, top-right, bottom-left,
// bottom-right, an order Frame relies on when it rewrites their texture coordinates. The level
// speed of 0 keeps the sprite at full brightness until SetMode gives it another.
void StageSprite::Init(const Vec3& where) {
    position = where;
    const float x0 = where.x - kHalfSize, x1 = where.x + kHalfSize;
    const float y0 = where.y - kHalfSize, y1 = where.y + kHalfSize;
    vertices[0] = {x0, y1, where.z, 0xFFFFFFFFu, 0.0f, 0.0f};
    vertices[1] = {x1, y1, where.z, 0xFFFFFFFFu, kCell, 0.0f};
    vertices[2] = {x0, y0, where.z, 0xFFFFFFFFu, 0.0f, kCell};
    vertices[3] = {x1, y0, where.z, 0xFFFFFFFFu, kCell, kCell};
    PickRandomColourPreset(colour);
    level = 1.0f;
    levelSpeed = 0.0f;
    frame = 0;
    direction = 1;
    timer = 0;
    GameRandom& random = Shell().random;
    rate = random.Next() % 10 + 2;
    spin = static_cast<float>(random.Next() % 360) * std::numbers::pi_v<float> / 180.0f;
}

// Advances picture, spin and brightness by one step, then repaints the corners from the stored
// colour. The timer drops its remainder on reset, so a sprite's pace is steady: rate 2 changes the
// picture on each fifth call (2, 4, 6, 8, 10), rate 10 on each call.
void StageSprite::Frame() {
    timer += rate;
    if (timer > kTimerLimit) {
        timer = 0;
        frame += direction;
        if (frame > kLastFrame || frame <= 0) direction = -direction;
    }
    // Sixteen cells serve 32 frames. Frame 23 becomes cell 7, which is column 3 of row 1: u 0.75,
    // v 0.25.
    const int cell = frame % (kAtlasCells * kAtlasCells);
    const float u = static_cast<float>(cell % kAtlasCells) * kCell;
    const float v = static_cast<float>(cell / kAtlasCells) * kCell;
    vertices[0].u = u;
    vertices[0].v = v;
    vertices[1].u = u + kCell;
    vertices[1].v = v;
    vertices[2].u = u;
    vertices[2].v = v + kCell;
    vertices[3].u = u + kCell;
    vertices[3].v = v + kCell;
    spin += kSpinStep;
    // One subtraction is enough, as a call adds far less than a full turn.
    if (spin > kTwoPi) spin -= kTwoPi;
    level += levelSpeed;
    // The level bounces between 0 and 1. At the bottom the overshoot is mirrored, so -0.02 becomes
    // 0.02; at the top it is cut to 1. Both ends reverse the speed.
    if (level < 0.0f) {
        level = -level;
        levelSpeed = -levelSpeed;
    } else if (level > 1.0f) {
        level = 1.0f;
        levelSpeed = -levelSpeed;
    }
    Paint(*this, level);
}

// The sprites are set up before the texture is loaded, so after a failure they still hold valid
// positions and the texture pointer is null.
bool StageSprites::Init() {
    for (size_t i = 0; i < kSprites; ++i)
        sprites[i].Init(kPositions[i]);
    texture = Engine().textures.LoadTexture(kStageSpritesTextureName, 0);
    if (!texture) {
        LoadFailed("StageSprites::Init: Load Failed  %s", kStageSpritesTextureName);
        return false;
    }
    return true;
}

// Sprites already in motion keep their old speed until SetMode is called again. Refusing a bad
// step here is what keeps the table lookup in SetMode within bounds.
void StageSprites::SetSpeed(int step) {
    if (step < 0 || step >= static_cast<int>(kLightSpeedSteps.size())) return;
    speedStep = step;
}

void StageSprites::SetMode(int newMode) {
    // Modes 0 to 7 exist; anything else leaves the sprites as they are.
    if (newMode < 0 || newMode > 7) return;
    mode = newMode;
    const float s = kLightSpeedSteps[static_cast<size_t>(speedStep)];
    for (int i = 0; i < kSprites; ++i) {
        StageSprite& sprite = sprites[static_cast<size_t>(i)];
        // Picks the sprites that start dark in the split modes, counting row by row from the top
        // left: mode 2 the centre, mode 5 the middle column (1, 4, 7), mode 6 the middles of the
        // four sides (1, 3, 5, 7). The others start bright with the opposite speed, so the two
        // groups swap brightness.
        const bool rising = [&] {
            switch (newMode) {
                case 2:
                    return i == 4;
                case 5:
                    return i % 3 == 1;
                case 6:
                    return i % 2 == 1;
                default:
                    return true;
            }
        }();
        switch (newMode) {
            case 0:
                sprite.level = 1.0f;
                sprite.levelSpeed = 0.0f;
                break;
            case 1:
                sprite.level = 0.0f;
                sprite.levelSpeed = s;
                break;
            case 2:
            case 5:
            case 6:
                sprite.level = rising ? 0.0f : 1.0f;
                sprite.levelSpeed = rising ? s : -s;
                break;
            // Modes 3 and 4 give the rows different starting levels but the same speed, so the
            // rows reach their turning points one after another. Mode 4 is mode 3 with top and
            // bottom exchanged.
            case 3:
                sprite.level = i < 3 ? 0.9f : i < 6 ? 0.6f : 0.3f;
                sprite.levelSpeed = s;
                break;
            case 4:
                sprite.level = i < 3 ? 0.3f : i < 6 ? 0.6f : 0.9f;
                sprite.levelSpeed = s;
                break;
            // The range check above leaves mode 7 as the one value that gets here.
            default:
                PickRandomColourPreset(sprite.colour);
                sprite.level = 0.0f;
                sprite.levelSpeed = s;
                break;
        }
    }
}

// The vertices are not touched, so the new colour shows from the next Frame. In mode 7 it lasts
// until the next random pick.
void StageSprites::SetColour(int sprite, const HallColour& colour) {
    if (sprite < 0 || sprite >= kSprites) return;
    sprites[static_cast<size_t>(sprite)].colour = colour;
}

void StageSprites::Frame() {
    const float sceneLevel = Arena().hall.sceneLightLevel;
    // Painting from the stored level without changing it lets the animation go on from the same
    // point once the light is back at 1.
    if (sceneLevel != 1.0f) {
        for (StageSprite& sprite : sprites)
            Paint(sprite, sprite.level * sceneLevel);
        return;
    }
    // Must be read before the sprites advance. In mode 7 they share one level and speed, so sprite
    // 0 speaks for all nine: a change from falling to rising means they have just passed their
    // darkest point, where new colours are least noticeable.
    const bool wasFalling = sprites[0].levelSpeed < 0.0f;
    for (StageSprite& sprite : sprites)
        sprite.Frame();
    if (mode == 7 && wasFalling && sprites[0].levelSpeed > 0.0f) {
        for (StageSprite& sprite : sprites)
            PickRandomColourPreset(sprite.colour);
    }
}

// Clearing the pointer makes a second call harmless.
void StageSprites::Release() {
    if (texture) Engine().textures.ReleaseTexture(texture);
    texture = nullptr;
}

}  // namespace bex
