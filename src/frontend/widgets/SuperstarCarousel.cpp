/*
 * Holds the state of the face wheel: the id at each position, the flags of each position, the
 * current index and the turn angle. Init loads the atlases and resets the ring, the setters then
 * shape it, and the drawing code reads the result. Only the first nCount positions form the ring,
 * so the setters keep nCurrent and nPrevious below that count. Flags belong to positions, not to
 * ids, so a new entry list has to be in place before ids are disabled.
 */
#include "frontend/widgets/SuperstarCarousel.h"

#include <algorithm>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/menu/GameMenu.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kSpecialIds[] = {100, 101};
constexpr uint8_t kLockableIds[] = {11, 21, 40, 39};

}  // namespace

SuperstarCarousel::~SuperstarCarousel() {
    // The atlases live in the texture table of the game, which goes with its game.
    if (HasContext()) Release();
}

bool SuperstarCarousel::Init() {
    Release();
    for (size_t i = 0; i < kEntries; ++i)
        abEntry[i] = static_cast<uint8_t>(i);
    // The last two positions hold 100 and 101 instead of 50 and 51. With the starting count of 32
    // they lie outside the ring until SetCount takes in all 52.
    abEntry[kEntries - 2] = kSpecialIds[0];
    abEntry[kEntries - 1] = kSpecialIds[1];
    abDisabled.fill(0);
    abLocked.fill(0);
    fAngle = 0.0f;
    nCurrent = 0;
    nPrevious = 0;
    fTurn = 0.0f;
    bInput = 1;
    bShowAll = 1;
    nCount = 32;
    bool loaded = true;
    for (size_t i = 0; i < apAtlas.size(); ++i) {
        apAtlas[i] = Engine().textures.LoadTexture(SuperstarFaces::kAtlasNames[i], 0);
        // Loading goes on after a failure, so the remaining atlases are still tried when the
        // result is false.
        loaded = loaded && apAtlas[i];
    }
    return loaded;
}

void SuperstarCarousel::Release() {
    for (TextureEntry*& atlas : apAtlas) {
        if (atlas) Engine().textures.ReleaseTexture(atlas);
        atlas = nullptr;
    }
}

uint8_t SuperstarCarousel::GetCurrentId() const {
    return abEntry[static_cast<size_t>(nCurrent)];
}

uint8_t SuperstarCarousel::IsCurrentDisabled() const {
    return abDisabled[static_cast<size_t>(nCurrent)];
}

void SuperstarCarousel::SetIndex(int index) {
    // Only the low byte counts, read as a signed number: 255 becomes -1 and is clamped to 0, 300
    // becomes 44.
    int32_t entry = static_cast<int8_t>(index);
    if (entry < 0 || entry >= nCount) {
        DebugLine("SuperstarCarousel: index %d outside 0..%d", entry, nCount - 1);
        entry = std::clamp(entry, 0, nCount - 1);
    }
    nCurrent = entry;
    nPrevious = entry;
    // Cancels the entry's own place on the ring, so that it stands at the base angle: entry 8 of
    // 32 lies at 90 degrees and gives -90.
    fAngle = -(static_cast<float>(entry) * 360.0f / static_cast<float>(nCount));
}

void SuperstarCarousel::SetCount(int count) {
    int32_t entries = static_cast<int8_t>(count);
    if (entries < 1 || entries > kEntries) {
        DebugLine("SuperstarCarousel: count %d outside 1..%d", entries, kEntries);
        entries = std::clamp(entries, 1, kEntries);
    }
    // The index wraps rather than clamps when the ring shrinks: entry 40 becomes 40 % 32 = 8.
    nCount = entries;
    // An index past the new count would read past the ring.
    if (nCurrent >= nCount || nPrevious >= nCount) SetIndex(nCurrent % nCount);
}

void SuperstarCarousel::SetEntries(const uint8_t* list, int length) {
    int32_t bytes = static_cast<int8_t>(length);
    if (bytes < 0 || bytes > kEntries) {
        DebugLine("SuperstarCarousel: list length %d outside 0..%d", bytes, kEntries);
        bytes = std::clamp(bytes, 0, kEntries);
    }
    if (!list) return;
    std::copy(list, list + bytes, abEntry.begin());
}

// Searches only the ring's nCount positions and marks the first match; a later duplicate keeps its
// flag. A result equal to nCount means the id was not found.
int32_t SuperstarCarousel::SetDisabledById(uint8_t id, uint8_t value) {
    for (int32_t i = 0; i < nCount; ++i) {
        if (abEntry[static_cast<size_t>(i)] == id) {
            abDisabled[static_cast<size_t>(i)] = value;
            return i;
        }
    }
    return nCount;
}

uint8_t SuperstarCarousel::GetDisabledById(uint8_t id) const {
    for (int32_t i = 0; i < nCount; ++i) {
        if (abEntry[static_cast<size_t>(i)] == id) return abDisabled[static_cast<size_t>(i)];
    }
    return 0;
}

void SuperstarCarousel::SetDisabled(int index, uint8_t value) {
    if (index < 0 || index >= kEntries) return;
    abDisabled[static_cast<size_t>(index)] = value;
}

void SuperstarCarousel::SetLocked(int index, uint8_t value) {
    if (index < 0 || index >= kEntries) return;
    abLocked[static_cast<size_t>(index)] = value;
}

// Only sets flags: a superstar unlocked since the last call stays disabled until EnableAll or
// SetDisabledById clears it. Ids that are not in the ring change nothing.
void SuperstarCarousel::DisableLockedSuperstars() {
    for (uint8_t id : kLockableIds) {
        if (!GameMenu::IsSuperstarUnlocked(id)) SetDisabledById(id, 1);
    }
}

void SuperstarCarousel::GetFaceAtlas(uint8_t id, FaceRect& out) const {
    RenderDevice* device = Shell().app.Device();
    const bool locked = SuperstarFaces::ShowsLocked(id);
    int atlas = id == 125 ? SuperstarFaces::kLockedAtlas : SuperstarFaces::AtlasOf(id);
    if (locked) {
        // The normal atlas is bound first, then the locked pictures' over it.
        if (device) device->SetTexture(0, TextureOf(apAtlas[id <= 24 ? 0 : 1]));
        atlas = SuperstarFaces::kLockedAtlas;
    }
    if (device)
        device->SetTexture(0, atlas < 0 ? nullptr : TextureOf(apAtlas[static_cast<size_t>(atlas)]));
    out = SuperstarFaces::CellOf(id, false);
}

}  // namespace bex
