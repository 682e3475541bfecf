/*
 * Chooses the pictures for the signs held up in the crowd. Picture numbers collect in a fixed
 * list, the list is cut into one range per sign, and a random number from each range names the
 * texture to load. Releasing clears both the textures and the list, so the next load starts from
 * nothing.
 */
#include <cstdio>

#include "arena/crowd/Audience.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

// A full list drops further numbers without notice.
void Audience::AddScreenPicture(int number) {
    if (candidateCount >= kMaxCandidates) return;
    candidates[static_cast<size_t>(candidateCount++)] = static_cast<uint16_t>(number);
}

void Audience::LoadScreenPictures() {
    for (const WrestlerSlot& slot : Match().wrestlers.slots) {
        // Created wrestlers have no pictures of their own.
        if (!slot.InUse() || slot.waitingOutside || slot.editParts) continue;
        const int k = slot.characterNumber & 0xFF;
        // Character 5 adds pictures 20 to 23.
        for (int i = 0; i < 4; ++i)
            AddScreenPicture(4 * k + i);
    }
    if (candidateCount == 0) return;
    GameRandom& random = Shell().random;
    int start = 0;
    for (int i = 0; i < kSigns; ++i) {
        // The ranges join without overlapping, so no list position is picked for two signs.
        const int end = candidateCount * (i + 1) / kSigns;
        // With fewer candidates than signs some ranges are empty; their signs stay blank.
        if (end <= start) continue;
        const int picked = candidates[static_cast<size_t>(start + random.Next() % (end - start))];
        char name[32];
        std::snprintf(name, sizeof name, kSignFormat, picked);
        TextureEntry*& sign = signPictures[static_cast<size_t>(i)];
        // A sign that already has a texture keeps it, though its random number has been drawn.
        if (!sign) {
            sign = Engine().textures.LoadTexture(name, 0);
            if (!sign) LoadFailed("Audience::LoadScreenPictures: Load Failed  %s", name);
        }
        Engine().models.ReportProgress();
        start = end;
    }
}

void Audience::ReleaseScreenPictures() {
    for (TextureEntry*& sign : signPictures) {
        if (sign) Engine().textures.ReleaseTexture(sign);
        sign = nullptr;
    }
    candidateCount = 0;
    candidates.fill(0);
}

}  // namespace bex
