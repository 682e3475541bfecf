#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/textures/TextureEntry.h"
#include "engine/textures/TextureSource.h"
#include "platform/RenderDevice.h"

namespace bex {

struct HandleNode;
class HandleTable;

// The texture cache: every picture is loaded once, keyed by its file stem, in the texture
// handle table of the application.
class TextureManager {
public:
    TextureManager() = default;
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Takes the texture format the application chose. True.
    bool Init();
    // The cached entry of the name's stem with one more reference, or a new entry (the first
    // load decides the mip chain and mirroring). Null when the picture cannot be loaded; no
    // entry is made then.
    TextureEntry* LoadTexture(const std::string& name, uint32_t flags);
    TextureEntry* FindTexture(const std::string& stem);
    // Drops one reference; the last one frees the texture and the entry.
    void ReleaseTexture(TextureEntry* entry);
    // Loads the file again into the same entry (same id and reference count).
    bool ReloadTexture(TextureEntry* entry, const std::string& name, uint32_t flags);
    // Creates the texture of an entry.
    bool LoadFile(TextureEntry& entry, const std::string& name, uint32_t flags);
    // A new single-level texture of twice the sides: the picture, mirrored left to right on the
    // right, top to bottom below. Null when it cannot be made.
    std::shared_ptr<Texture> MakeMirrored(Texture& texture);

    // The handle-table destroy step: releases the entry's surface and texture and frees it.
    static void DestroyNode(HandleNode& node);
    // For the application when its device objects go: releases every cached texture and
    // surface but keeps the entries, so pointers held by their users stay valid.
    void ReleaseDeviceTextures();
    // For the shut-down: frees every cached texture and its entry whatever its reference count,
    // leaving the table empty.
    void ReleaseAll();

    Format TextureFormat() const { return format_; }
    // What this game reads its pictures with; null sets DecodeSharedPicture back.
    void SetPictureDecoder(PictureDecoder decode) {
        decode_ = decode ? decode : &DecodeSharedPicture;
    }

private:
    Format format_ = Format::A8R8G8B8;
    PictureDecoder decode_ = &DecodeSharedPicture;
};

}  // namespace bex
