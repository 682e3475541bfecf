#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace bex {

struct ModelData;
struct TextureEntry;

// The model and texture loaders a wrestler's look goes through; tests replace them to see
// which files and flags are asked for.
struct WrestlerLoaders {
    // LoadFML: name, texture folder, load flags.
    std::function<ModelData*(const char*, const char*, uint32_t)> loadModel;
    // TextureManager::LoadTexture with flags 0.
    std::function<TextureEntry*(const std::string&)> loadTexture;
    std::function<TextureEntry*(const char*)> loadEditPartTexture;

    // The game's own loaders.
    static WrestlerLoaders Standard();
};

}  // namespace bex
