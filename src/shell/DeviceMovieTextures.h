#pragma once
#include <map>
#include <memory>

#include "platform/RenderDevice.h"
#include "shell/HandleTable.h"
#include "shell/MovieTextures.h"

namespace bex {

class GraphicsSystem;

Format MovieTextureFormat(MovieSurface surface);

// Movie textures on the graphics device, each one listed in the texture handle table by its id
// (a node whose value is 0; the texture itself is held here).
class DeviceMovieTextures : public MovieTextures {
public:
    explicit DeviceMovieTextures(HandleTable& table) : table_(table) {}
    ~DeviceMovieTextures() override;
    DeviceMovieTextures(const DeviceMovieTextures&) = delete;
    DeviceMovieTextures& operator=(const DeviceMovieTextures&) = delete;

    // The device the textures are made on and the machine that answers format questions.
    void Bind(GraphicsSystem* system, uint32_t adapter, Format adapterFormat, RenderDevice* device);

    bool SupportsFormat(MovieSurface surface) override;
    uint32_t Create(int width, int height, MovieSurface surface) override;
    void Release(uint32_t texture) override;
    bool Fill(uint32_t texture, const uint8_t* pixels, size_t pitch, size_t rowBytes,
              int rows) override;
    bool Draw(uint32_t texture, int primitiveType, uint32_t primitiveCount, const void* vertices,
              uint32_t stride) override;

    std::shared_ptr<Texture> Find(uint32_t texture) const;
    size_t Count() const { return textures_.size(); }

private:
    HandleTable& table_;
    GraphicsSystem* system_ = nullptr;
    uint32_t adapter_ = 0;
    Format adapterFormat_ = Format::Unknown;
    RenderDevice* device_ = nullptr;
    std::map<uint32_t, std::shared_ptr<Texture>> textures_;
};

}  // namespace bex
