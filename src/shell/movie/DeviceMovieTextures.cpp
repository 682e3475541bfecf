/*
 * Keeps movie frames in device textures that callers know only by a number. Bind supplies the
 * device, Create makes a texture and files it in the shared handle table, Fill copies a frame into
 * it, Draw renders with it, and Release or the destructor takes it out again. The id set records
 * which table entries were made here, and Find and Release consult it before they go to the table.
 */
#include "shell/movie/DeviceMovieTextures.h"

#include <algorithm>
#include <cstring>

#include "engine/textures/TextureEntry.h"

namespace bex {

Format MovieTextureFormat(MovieSurface surface) {
    switch (surface) {
        case MovieSurface::kX8R8G8B8:
            return Format::X8R8G8B8;
        case MovieSurface::kR8G8B8:
            return Format::R8G8B8;
        case MovieSurface::kR5G6B5:
            return Format::R5G6B5;
        case MovieSurface::kX1R5G5B5:
            return Format::X1R5G5B5;
        case MovieSurface::kA8R8G8B8:
            return Format::A8R8G8B8;
        case MovieSurface::kA4R4G4B4:
            return Format::A4R4G4B4;
        case MovieSurface::kA1R5G5B5:
            return Format::A1R5G5B5;
    }
    return Format::Unknown;
}

namespace {
TextureEntry* EntryOf(const HandleNode* node) {
    return node ? reinterpret_cast<TextureEntry*>(node->value) : nullptr;
}
}  // namespace

DeviceMovieTextures::~DeviceMovieTextures() {
    // Release erases the id before its early returns, so the set shrinks on each pass and the loop
    // ends even if the table has already dropped an entry.
    while (!ids_.empty())
        Release(*ids_.begin());
}

void DeviceMovieTextures::Bind(GraphicsSystem* system, uint32_t adapter, Format adapterFormat,
                               RenderDevice* device) {
    system_ = system;
    adapter_ = adapter;
    adapterFormat_ = adapterFormat;
    device_ = device;
}

// False before Bind has given a system. A surface with no match is asked about as Format::Unknown.
bool DeviceMovieTextures::SupportsFormat(MovieSurface surface) {
    if (!system_) return false;
    return Succeeded(system_->CheckDeviceFormat(adapter_, DeviceType::Hardware, adapterFormat_, 0,
                                                ResourceType::Texture,
                                                MovieTextureFormat(surface)));
}

uint32_t DeviceMovieTextures::Create(int width, int height, MovieSurface surface) {
    if (!device_ || width <= 0 || height <= 0) return 0;
    std::shared_ptr<Texture> texture;
    if (!Succeeded(device_->CreateTexture(static_cast<uint32_t>(width),
                                          static_cast<uint32_t>(height), 1, 0,
                                          MovieTextureFormat(surface), Pool::Managed, texture)) ||
        !texture) {
        return 0;
    }
    LockedRect locked;
    if (Succeeded(texture->LockRect(0, locked, 0))) {
        // Rows are cleared one at a time because the pitch can exceed the pixel bytes: 100 pixels
        // of 2 bytes clear 200 bytes, then y moves on by a whole pitch. If the lock fails, the
        // texture is still kept, uncleared.
        const size_t rowBytes = static_cast<size_t>(width) * MovieSurfaceBytes(surface);
        for (int y = 0; y < height; ++y)
            std::memset(static_cast<uint8_t*>(locked.bits) + static_cast<size_t>(y) * locked.pitch,
                        0, rowBytes);
        texture->UnlockRect(0);
    }
    HandleNode* node = table_.Add(0, 0);
    if (!node) return 0;
    auto entry = std::make_unique<TextureEntry>();
    entry->id = node->id;
    entry->refCount = 1;
    entry->texture = std::move(texture);
    // The node holds the entry as an integer, and ownership passes to it here; Release casts it
    // back and deletes it.
    node->value = reinterpret_cast<uintptr_t>(entry.release());
    ids_.insert(node->id);
    return node->id;
}

void DeviceMovieTextures::Release(uint32_t texture) {
    if (ids_.erase(texture) == 0) return;
    HandleNode* node = table_.FindById(texture);
    TextureEntry* entry = EntryOf(node);
    // The table can be emptied independently, so a missing entry or one with another id is left
    // alone.
    if (!entry || entry->id != texture) return;
    table_.Remove(node);
    delete entry;
}

std::shared_ptr<Texture> DeviceMovieTextures::Find(uint32_t texture) const {
    if (ids_.count(texture) == 0) return nullptr;
    TextureEntry* entry = EntryOf(table_.FindById(texture));
    return entry && entry->id == texture ? entry->texture : nullptr;
}

bool DeviceMovieTextures::Fill(uint32_t texture, const uint8_t* pixels, size_t pitch,
                               size_t rowBytes, int rows) {
    std::shared_ptr<Texture> target = Find(texture);
    if (!target) return false;
    SurfaceDesc desc;
    if (!Succeeded(target->GetLevelDesc(0, desc))) return false;
    LockedRect locked;
    if (!Succeeded(target->LockRect(0, locked, 0))) return false;
    // Both limits keep the copy inside the locked surface: 480 rows sent to a texture 256 high
    // copy 256. Source and target advance by their own pitches.
    const size_t limit = std::min<size_t>(rowBytes, static_cast<size_t>(locked.pitch));
    const int count = std::min<int>(rows, static_cast<int>(desc.height));
    for (int y = 0; y < count; ++y) {
        std::memcpy(static_cast<uint8_t*>(locked.bits) + static_cast<size_t>(y) * locked.pitch,
                    pixels + static_cast<size_t>(y) * pitch, limit);
    }
    target->UnlockRect(0);
    return true;
}

bool DeviceMovieTextures::Draw(uint32_t texture, int primitiveType, uint32_t primitiveCount,
                               const void* vertices, uint32_t stride) {
    std::shared_ptr<Texture> target = Find(texture);
    if (!device_ || !target) return false;
    // Only the texture is set here; the caller must have set a vertex format that matches the
    // stride.
    device_->SetTexture(0, target);
    return Succeeded(device_->DrawPrimitiveUP(static_cast<PrimitiveType>(primitiveType),
                                              primitiveCount, vertices, stride));
}

}  // namespace bex
