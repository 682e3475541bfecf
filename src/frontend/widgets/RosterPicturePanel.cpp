/*
 * Owns the list of ids, the quad's buffer and three picture references: the current one and its
 * neighbours. Init makes the buffer, SetCount fixes how many ids count, and Open or SetIds copies
 * that many and reloads the window of three. Indices wrap round the count, so the list behaves as
 * a ring.
 */
#include "frontend/widgets/RosterPicturePanel.h"

#include <algorithm>
#include <array>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/widgets/RosterPictures.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "shell/ShellObjects.h"

namespace bex {

RosterPicturePanel::~RosterPicturePanel() {
    // The pictures and the buffer belong to the game's tables, which go with their game.
    if (HasContext()) Release();
}

bool RosterPicturePanel::Init() {
    // Lets go of an earlier buffer and pictures, so Init can be called again.
    Release();
    bCount = kInitialCount;
    GraphicsDevice& graphics = Engine().graphics;
    const std::array<uint8_t, kQuadBytes> empty{};
    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat,
                               static_cast<uint32_t>(Pool::Default)};
    return graphics.CreateVertexBufferWithData(hQuad, empty.data(), kQuadBytes) && hQuad != 0;
}

void RosterPicturePanel::Release() {
    if (hQuad) Engine().graphics.ReleaseVertexBuffer(hQuad);
    hQuad = 0;
    ReleasePictures();
}

void RosterPicturePanel::SetCount(int count) {
    if (count < 1 || count > kMaxIds) {
        DebugLine("RosterPicturePanel: count %d outside 1..%d", count, kMaxIds);
        count = std::clamp(count, 1, kMaxIds);
    }
    // Never 0, which the modulo operations by bCount rely on. The index and the loaded pictures
    // stay as they are until the next load.
    bCount = static_cast<uint8_t>(count);
}

void RosterPicturePanel::Open(float width, float height, const uint8_t* list) {
    fWidth = width;
    fHeight = height;
    fFlip = 0.0f;
    bIndex = 0;
    // Copied before the window loads, since the window looks up its ids in the copy.
    CopyIds(list);
    LoadWindow();
    bInput = 1;
}

void RosterPicturePanel::SetCurrent(int index) {
    // The second modulo handles negative indices: with 52 ids, -1 becomes 51 and 52 becomes 0.
    bIndex = static_cast<uint8_t>(((index % bCount) + bCount) % bCount);
    LoadWindow();
}

void RosterPicturePanel::SetIds(const uint8_t* list) {
    CopyIds(list);
    LoadWindow();
}

TextureEntry* RosterPicturePanel::LoadPicture(uint8_t id) {
    ModelManager& models = Engine().models;
    const ModelManager::ProgressCallback callback = models.GetProgressCallback();
    void* user = models.ProgressUser();
    // The progress callback is taken out during the load and put back afterwards, so this load
    // does not report through it.
    models.SetProgressCallback(nullptr, nullptr);
    TextureEntry* picture = Engine().textures.LoadTexture(
        RosterPictures::PictureName(id, SuperstarFaces::ShowsLocked(id)), 0);
    models.SetProgressCallback(callback, user);
    return picture;
}

uint8_t RosterPicturePanel::IdAt(int index) const {
    // An index left past a count made smaller still names an id of the list.
    return abIds[static_cast<size_t>(((index % bCount) + bCount) % bCount)];
}

void RosterPicturePanel::CopyIds(const uint8_t* list) {
    // The list has to hold at least bCount ids, so set the count first. A null list keeps the ids
    // already there.
    if (list) std::copy(list, list + bCount, abIds.begin());
}

void RosterPicturePanel::ReleasePictures() {
    TextureManager& textures = Engine().textures;
    for (TextureEntry** picture : {&pCurrent, &pNext, &pPrevious}) {
        // Each pointer holds its own reference, even when a short list puts the same id in several
        // places. Nulling them leaves a second call nothing to release.
        if (*picture) textures.ReleaseTexture(*picture);
        *picture = nullptr;
    }
}

void RosterPicturePanel::LoadWindow() {
    ReleasePictures();
    pCurrent = LoadPicture(IdAt(bIndex));
    pNext = LoadPicture(IdAt(bIndex + 1));
    pPrevious = LoadPicture(IdAt(bIndex - 1));
}

}  // namespace bex
