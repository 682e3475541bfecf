/*
 * Loads the models that the rows of kMenuWindowTypes name into an array indexed by slot, and frees
 * them again with the object. The constructor fills the array and makes the object the living set;
 * the static Lookup reads through that pointer, so it answers null before a set exists and after
 * the living one is gone.
 */
#include "support/MenuWindowModels.h"

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/widgets/MenuWindowTypes.h"

namespace bex::test {

namespace {

MenuWindowModels* living = nullptr;

void Load(std::array<ModelData*, MenuWindowModels::kSlots>& models, int slot, const char* name) {
    // A negative slot means the row has no such part. A filled slot is kept, so rows that share a
    // slot load its model once.
    if (slot < 0 || models[static_cast<size_t>(slot)]) return;
    ModelManager& manager = Engine().models;
    const float scale = manager.modelScale;
    // The scale belongs to the shared manager, so it is put back after the load.
    manager.modelScale = slot == 14 || slot == 21 ? 1.0f : 1.06f;
    models[static_cast<size_t>(slot)] = LoadFML(name, "Menu\\", 0);
    manager.modelScale = scale;
}

}  // namespace

MenuWindowModels::MenuWindowModels() {
    for (const MenuWindowType& row : kMenuWindowTypes) {
        Load(models, row.bodySlot, row.bodyModel);
        Load(models, row.endSlot, row.endModel);
        Load(models, row.tabSlot, row.tabModel);
    }
    living = this;
}

MenuWindowModels::~MenuWindowModels() {
    // A set that a later one has replaced must not clear the later one's pointer.
    if (living == this) living = nullptr;
    ModelManager& manager = Engine().models;
    for (ModelData*& model : models) {
        // The frames leave the last model they drew current.
        if (manager.model == model) manager.model = nullptr;
        manager.FreeFML(model);
        model = nullptr;
    }
}

ModelData* MenuWindowModels::Lookup(int slot) {
    if (!living || slot < 0 || slot >= kSlots) return nullptr;
    return living->models[static_cast<size_t>(slot)];
}

bool MenuWindowModels::AllLoaded() const {
    for (const MenuWindowType& row : kMenuWindowTypes) {
        for (int slot : {row.bodySlot, row.endSlot, row.tabSlot}) {
            if (slot >= 0 && !models[static_cast<size_t>(slot)]) return false;
        }
    }
    return true;
}

}  // namespace bex::test
