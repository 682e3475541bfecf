#pragma once
#include <array>
#include <cstdint>

namespace bex {

struct TextureEntry;

// What every wrestler shares and the game loads once, with its first wrestler: the blood and
// mark textures, and the default motions (which the motion cache keeps until exit).
class SharedWrestlerFiles {
public:
    static constexpr int kMarkTextures = 65;
    static constexpr char kDefaultMotionsPath[] = "QuibFiles\\Fda\\CharData\\DefMotion.fda";

    void LoadBloodTextures();
    // A missing table leaves them unloaded: the next load tries again.
    void LoadDefaultMotions();

    bool DefaultMotionsLoaded() const { return defaultMotionsLoaded_ != 0; }
    TextureEntry* BloodTexture() const { return bloodTexture_; }

private:
    uint8_t bloodTexturesLoaded_ = 0;
    uint8_t defaultMotionsLoaded_ = 0;
    TextureEntry* bloodTexture_ = nullptr;
    std::array<TextureEntry*, kMarkTextures> markTextures_{};
};

}  // namespace bex
