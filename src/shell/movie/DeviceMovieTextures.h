#pragma once
#include <memory>
#include <set>

#include "platform/RenderDevice.h"
#include "shell/memory/HandleTable.h"
#include "shell/movie/MovieTextures.h"

namespace bex {

class GraphicsSystem;

Format MovieTextureFormat(MovieSurface surface);

// Movie textures on the graphics device. Each is an entry of the texture handle table, known by
// its node id, so the table's own steps (releasing every texture with the device, emptying the
// table at shut-down) treat it like any other texture.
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

    // Null once the texture is released, or its entry went with the table.
    std::shared_ptr<Texture> Find(uint32_t texture) const;

private:
    HandleTable& table_;
    GraphicsSystem* system_ = nullptr;
    uint32_t adapter_ = 0;
    Format adapterFormat_ = Format::Unknown;
    RenderDevice* device_ = nullptr;
    std::set<uint32_t> ids_;
};

}  // namespace bex
