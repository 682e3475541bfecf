#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/superstar/AppearanceTables.h"
#include "match/MatchObjects.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/CharacterFrames.h"

namespace bex::test {

// The file each of the slots' models and textures was loaded from, as the slots' loaders saw
// it asked for.
class LoadedNames {
public:
    explicit LoadedNames(WrestlerSlots& slots) : slots_(slots), kept_(slots.loaders) {
        slots.loaders.loadModel = [this](const char* name, const char* folder, uint32_t flags) {
            ModelData* model = kept_.loadModel(name, folder, flags);
            ++modelLoads;
            if (model) models_[model] = name;
            return model;
        };
        slots.loaders.loadEditPartTexture = [this](const char* path) {
            TextureEntry* texture = kept_.loadEditPartTexture(path);
            ++textureLoads;
            if (texture) textures_[texture] = path;
            return texture;
        };
    }
    ~LoadedNames() { slots_.loaders = kept_; }
    LoadedNames(const LoadedNames&) = delete;
    LoadedNames& operator=(const LoadedNames&) = delete;

    // The 18 model names, the 18 texture names and the 8 head texture names of a slot; "-" for
    // an empty entry.
    std::vector<std::string> Of(const WrestlerSlot& slot) const {
        std::vector<std::string> names;
        for (const ModelData* model : slot.partModels)
            names.push_back(Name(models_, model));
        for (const TextureEntry* texture : slot.partTextures)
            names.push_back(Name(textures_, texture));
        for (const TextureEntry* texture : slot.faceTextures)
            names.push_back(Name(textures_, texture));
        return names;
    }

    int modelLoads = 0;
    int textureLoads = 0;

private:
    template <typename T>
    static std::string Name(const std::map<const T*, std::string>& names, const T* entry) {
        if (!entry) return "-";
        const auto found = names.find(entry);
        return found == names.end() ? "?" : found->second;
    }

    WrestlerSlots& slots_;
    WrestlerLoaders kept_;
    std::map<const ModelData*, std::string> models_;
    std::map<const TextureEntry*, std::string> textures_;
};

// The working wrestler dressed in a preset row: models, textures and each slot's colour.
inline void WearPreset(WorkingWrestler& w, const AppearancePresetRow& row) {
    w.partModels = row.models;
    w.partTextures = row.textures;
    for (int slot = 0; slot < kAppearancePartSlots; ++slot)
        w.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour =
            row.colours[static_cast<size_t>(slot)];
}

// The model names of the part list's entries as a slot takes them.
inline std::vector<std::string> EntryModels(const BodyPartCodes& codes) {
    EditPartList* list = BuildEditPartList(codes);
    std::vector<std::string> names;
    for (int i = 0; i < WrestlerSlot::kParts; ++i)
        names.emplace_back(AssembledModelPath(*list, i));
    FreeEditPartList(list);
    return names;
}

}  // namespace bex::test
