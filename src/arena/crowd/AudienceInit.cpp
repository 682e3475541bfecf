/*
 * Builds the crowd, releases it and sets its colour and activity preset. Init places the blocks
 * and groups, loads the figure textures, makes the vertex buffers, applies the colour and preset,
 * and saves the starting motion last. If a texture or buffer fails, it calls Release before
 * returning false, so a failed Init does not keep what it had loaded.
 */
#include <cstdio>
#include <vector>

#include "arena/crowd/Audience.h"
#include "arena/crowd/CrowdShapes.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

struct BlockPlace {
    float x, z;
    int rows, columns;
    float facing;
};

// Each entry is x, z, rows, columns and facing: the first is 5 rows of 16 columns at x 10, z -210,
// facing 270.
constexpr BlockPlace kBlockPlaces[Audience::kBlocks] = {
    {10, -210, 5, 16, 270}, {-130, -210, 5, 16, 270}, {10, -150, 5, 8, 270}, {80, -150, 5, 8, 270},
    {-70, -150, 5, 8, 270}, {-140, -150, 5, 8, 270},  {50, 80, 9, 11, 135},  {-130, 80, 9, 11, 45},
    {80, 0, 7, 6, 180},     {-120, 0, 7, 6, 0},       {80, -80, 7, 6, 180},  {-120, -80, 7, 6, 0},
};

// With 11 groups on each side wall, 6 of the 28 are left for the back.
constexpr int kLeftGroups = 11;
constexpr int kRightGroups = 11;

}  // namespace

Audience::Audience() {
    // The second zone of each path starts from its far end, so the two never walk together.
    for (size_t i : {size_t{1}, size_t{3}}) {
        zones[i].pathIndex = 6;
        zones[i].direction = -1;
    }
}

Audience::~Audience() = default;

bool Audience::Init() {
    Release();
    for (int i = 0; i < kBlocks; ++i) {
        const BlockPlace& place = kBlockPlaces[i];
        if (!blocks[static_cast<size_t>(i)].Init({place.x, 0.0f, place.z}, place.rows,
                                                 place.columns, place.facing, cyclePresetCounter)) {
            DebugLine("Audience::Init: block %d has more cells than it can hold", i);
            return false;
        }
    }
    for (int i = 0; i < kGroups; ++i) {
        CrowdGroup& group = groups[static_cast<size_t>(i)];
        // Left and right groups share the same z positions, from -215 to 285 in steps of 50. The
        // back row has k from 2 to 7, so its x runs from 125 down to -125.
        if (i < kLeftGroups) {
            group.Init({-195.0f, 0.0f, 50.0f * static_cast<float>(i) - 215.0f}, {-5, 4, 0},
                       CrowdGroup::kLeft, cyclePresetCounter);
        } else if (i < kLeftGroups + kRightGroups) {
            const int k = i - kLeftGroups + 1;
            group.Init({195.0f, 0.0f, 50.0f * static_cast<float>(k) - 265.0f}, {5, 4, 0},
                       CrowdGroup::kRight, cyclePresetCounter);
        } else {
            const int k = i - kLeftGroups - kRightGroups + 2;
            group.Init({225.0f - 50.0f * static_cast<float>(k), 0.0f, -285.0f}, {0, 4, -5},
                       CrowdGroup::kBack, cyclePresetCounter);
        }
    }

    TextureManager& textures = Engine().textures;
    for (int set = 0; set < 3; ++set) {
        for (int i = 0; i < 5; ++i) {
            char name[32];
            // Set 1 with i 2 gives "b3m1" and goes to slot 7. Changing the set size means changing
            // the 5 in that index too.
            std::snprintf(name, sizeof name, "Ruvex\\audi_dds\\%c%dm1", 'a' + set, i + 1);
            TextureEntry* texture = textures.LoadTexture(name, i == 0 ? TextureFlag::kMipChain : 0);
            if (!texture) {
                LoadFailed("Audience::Init: Load Failed  %s", name);
                Release();
                return false;
            }
            crowdTextures[static_cast<size_t>(set * 5 + i)] = texture;
        }
    }

    // The fixed-size span below requires exactly kShapeVertices elements; any other vector size is
    // undefined behaviour.
    std::vector<ColouredVertex> shapes(kShapeVertices);
    BuildCrowdShapes(std::span<ColouredVertex, kShapeVertices>(shapes), packedColour);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kDynamic, kVertexFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(
            shapeBuffer, shapes.data(),
            static_cast<uint32_t>(shapes.size() * sizeof(ColouredVertex)))) {
        DebugLine("Audience::Init: the crowd's vertex buffer cannot be made");
        // Cleared first so that Release does not hand back a buffer that was not made.
        shapeBuffer = 0;
        Release();
        return false;
    }
    if (!banks.Init(packedColour, cyclePresetCounter) || !cards.Init()) {
        DebugLine("Audience::Init: the crowd banks' or cards' vertex buffer cannot be made");
        Release();
        return false;
    }
    // Setting the colour to itself applies the debug white option and passes the packed colour to
    // the banks, which must be initialised by then.
    SetColour(colour);
    SetCrowdPreset(0);
    phase = 1;
    signPictures.fill(nullptr);
    // Has to follow all the setup above, since ResetForMatch returns the crowd to this state.
    KeepInitialMotion();
    return true;
}

void Audience::Release() {
    TextureManager& textures = Engine().textures;
    // Null entries are skipped and released ones cleared, so this works on a half-loaded crowd and
    // can be repeated.
    for (TextureEntry*& texture : crowdTextures) {
        if (texture) textures.ReleaseTexture(texture);
        texture = nullptr;
    }
    if (shapeBuffer) Engine().graphics.ReleaseVertexBuffer(shapeBuffer);
    shapeBuffer = 0;
    banks.Release();
    cards.Release();
    ReleaseScreenPictures();
}

void Audience::SetColour(const HallColour& newColour) {
    const bool white = (Shell().app.flags.debugOptions & DebugOption::kAdeLightMax) != 0;
    colour = white ? HallColour{1.0f, 1.0f, 1.0f, 1.0f} : newColour;
    packedColour = PackHallColour(colour);
    // Only the banks receive the new colour here; the shape buffer is not rewritten.
    banks.SetColour(packedColour);
}

void Audience::SetCrowdPreset(int preset) {
    // An unknown preset leaves the current one running. Preset 3 sets p1 to 5 and p2 to 3000 for
    // 180 calls of Frame, which then loads preset 0.
    if (preset < 0 || preset > 5) return;
    const Preset& row = kPresets[preset];
    presetCountdown = row.ticks;
    p1 = row.p1;
    p2 = row.p2;
}

}  // namespace bex
