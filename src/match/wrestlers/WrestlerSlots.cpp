#include "match/wrestlers/WrestlerSlots.h"

#include <utility>

#include "engine/models/ModelData.h"
#include "shell/ShellObjects.h"

namespace bex {

WrestlerSlots::WrestlerSlots() = default;

WrestlerSlot* WrestlerSlots::Live(int slot) {
    return const_cast<WrestlerSlot*>(std::as_const(*this).Live(slot));
}

const WrestlerSlot* WrestlerSlots::Live(int slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    const WrestlerSlot& s = slots[slot];
    return s.InUse() && s.status ? &s : nullptr;
}

WrestlerSlots::~WrestlerSlots() {
    // Without a game there is no heap the slots could hold anything in.
    if (!HasContext()) return;
    // After the shut-down has emptied the texture cache, the slots' texture references point at
    // freed entries: they are forgotten rather than released.
    if (Shell().app.textures.Count() == 0) {
        for (WrestlerSlot& slot : slots) {
            slot.faceTextures.fill(nullptr);
            slot.partTextures.fill(nullptr);
            for (ModelData* model : slot.partModels)
                if (model) model->textures.assign(model->textures.size(), nullptr);
        }
    }
    UnloadAll();
    sceneScripts.Free();
}

}  // namespace bex
