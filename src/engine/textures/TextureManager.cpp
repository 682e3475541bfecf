/*
 * Keeps textures cached by file stem in the application's handle table, where a node's value is a
 * pointer to a heap-allocated entry and the entry remembers the node's id. A load answers from the
 * table when it can; otherwise it reads the picture levels, creates a texture in format_, fills it
 * level by level and may swap it for a mirrored one. Init must run before the first load for the
 * application's format to apply. Entries outlive their textures when the device objects go, and
 * are freed either by their last release or all together through DestroyNode.
 */
#include "engine/textures/TextureManager.h"

#include "engine/EngineObjects.h"
#include "engine/textures/TexturePixels.h"
#include "engine/textures/TextureSource.h"
#include "shell/ShellObjects.h"
#include "shell/files/XpkPath.h"

namespace bex {

namespace {

TextureEntry* EntryOf(const HandleNode& node) {
    return reinterpret_cast<TextureEntry*>(node.value);
}

}  // namespace

TextureManager::~TextureManager() {
    // Entries still cached at the end belong to nobody else; the table itself outlives us.
    if (HasContext()) ReleaseAll();
}

bool TextureManager::Init() {
    format_ = Shell().app.TextureFormat().format;
    return true;
}

TextureEntry* TextureManager::FindTexture(const std::string& stem) {
    HandleNode* node = Shell().app.textures.FindByName(stem.c_str());
    return node ? EntryOf(*node) : nullptr;
}

TextureEntry* TextureManager::LoadTexture(const std::string& name, uint32_t flags) {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    // The stem alone is the key, so names that differ only in folder or extension share one entry.
    const std::string stem = GetFileStem(name);
    engine.models.ReportProgress();
    // A hit ignores flags: the entry keeps the mip chain and mirroring of its first load.
    if (TextureEntry* cached = FindTexture(stem)) {
        ++cached->refCount;
        return cached;
    }
    engine.models.ReportProgress();
    auto entry = std::make_unique<TextureEntry>();
    if (!LoadFile(*entry, name, flags)) return nullptr;
    // The node is added only after the file has loaded, so a failed load leaves nothing in the
    // table. If no node can be had, the unique_ptr frees the entry.
    HandleNode* node = shell.app.textures.AddByName(stem.c_str());
    if (!node) return nullptr;
    entry->id = node->id;
    entry->refCount = 1;
    node->value = reinterpret_cast<uintptr_t>(entry.get());
    return entry.release();
}

void TextureManager::ReleaseTexture(TextureEntry* entry) {
    if (!entry) return;
    // A count already at zero stays there rather than wrapping round.
    if (entry->refCount > 0) --entry->refCount;
    if (entry->refCount > 0) return;
    HandleTable& table = Shell().app.textures;
    HandleNode* node = table.FindById(entry->id);
    // Frees only when the table still maps this id to this very entry; a node that now holds
    // something else is left alone.
    if (!node || EntryOf(*node) != entry) return;
    table.Remove(node);
    delete entry;
}

bool TextureManager::ReloadTexture(TextureEntry* entry, const std::string& name, uint32_t flags) {
    if (!entry) return false;
    // Both are dropped before the load, so a failed reload leaves the entry cached with no
    // texture, and TextureOf then returns null for it.
    entry->surface.reset();
    entry->texture.reset();
    return LoadFile(*entry, name, flags);
}

bool TextureManager::LoadFile(TextureEntry& entry, const std::string& name, uint32_t flags) {
    ShellObjects& shell = Shell();
    RenderDevice* device = shell.app.Device();
    if (!device) return false;
    std::vector<std::shared_ptr<const Picture>> levels;
    if (!ReadTexturePicture(shell, name, flags, levels, decode_)) return false;
    std::shared_ptr<Texture> texture;
    const Picture& top = *levels.front();
    if (!Succeeded(device->CreateTexture(top.width, top.height,
                                         static_cast<uint32_t>(levels.size()), 0, format_,
                                         Pool::Managed, texture))) {
        return false;
    }
    for (uint32_t level = 0; level < levels.size(); ++level) {
        LockedRect rect;
        if (!Succeeded(texture->LockRect(level, rect, 0))) return false;
        // The result is held until the level is unlocked, so a failed write does not leave the
        // texture locked.
        const bool written = WriteTexels(*levels[level], format_, rect);
        texture->UnlockRect(level);
        if (!written) return false;
    }
    // Mirroring is optional: if it fails, the plain texture is kept and the load still succeeds. A
    // mirrored texture has a single level, whatever was built above.
    if (flags & TextureFlag::kMirrored) {
        if (std::shared_ptr<Texture> mirrored = MakeMirrored(*texture)) texture = mirrored;
    }
    entry.texture = std::move(texture);
    return true;
}

std::shared_ptr<Texture> TextureManager::MakeMirrored(Texture& source) {
    RenderDevice* device = Shell().app.Device();
    SurfaceDesc desc;
    if (!device || !Succeeded(source.GetLevelDesc(0, desc))) return nullptr;
    const uint32_t pixelBytes = BytesPerPixel(desc.format);
    if (pixelBytes == 0) return nullptr;
    std::shared_ptr<Texture> mirrored;
    // A 64 x 32 source gives a 128 x 64 texture, with room for the picture and its three
    // reflections.
    if (!Succeeded(device->CreateTexture(2 * desc.width, 2 * desc.height, 1, 0, desc.format,
                                         Pool::Managed, mirrored))) {
        return nullptr;
    }
    LockedRect from, to;
    if (!Succeeded(source.LockRect(0, from, LockFlag::kReadOnly))) return nullptr;
    if (!Succeeded(mirrored->LockRect(0, to, 0))) {
        source.UnlockRect(0);
        return nullptr;
    }
    MirrorPixels(static_cast<const uint8_t*>(from.bits), from.pitch, desc.width, desc.height,
                 pixelBytes, static_cast<uint8_t*>(to.bits), to.pitch);
    mirrored->UnlockRect(0);
    source.UnlockRect(0);
    return mirrored;
}

void TextureManager::ReleaseDeviceTextures() {
    Shell().app.textures.ForEach([](HandleNode& node) {
        TextureEntry* entry = EntryOf(node);
        entry->surface.reset();
        entry->texture.reset();
    });
}

void TextureManager::ReleaseAll() {
    Shell().app.textures.Clear(DestroyNode);
}

void TextureManager::DestroyNode(HandleNode& node) {
    TextureEntry* entry = EntryOf(node);
    // The node's value is cleared before the delete, so it never holds a pointer to a freed entry.
    node.value = 0;
    delete entry;
}

}  // namespace bex
