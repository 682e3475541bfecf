/*
 * Finds a texture's picture, settles the size it is made at and builds its levels. The picture
 * comes either from loose files or from the texture archive, never from one as a fallback for the
 * other. Both routes end in the caller's decoder, but only the archive supplies a size word, which
 * together with the quality options can shrink the result. The levels are handed back as shared
 * pictures, largest first.
 */
#include "engine/textures/TextureSource.h"

#include <algorithm>

#include "common/DebugText.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "platform/FileSystem.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

bool Decoded(PictureDecoder decode, std::span<const uint8_t> bytes, const std::string& source,
             std::shared_ptr<const Picture>& out) {
    std::string error;
    if (decode(bytes, out, &error)) return true;
    DebugLine("TextureManager: %s: %s", source.c_str(), error.c_str());
    return false;
}

// A 4096 x 4096 picture of four bytes a pixel with all its smaller levels fits well within this.
constexpr size_t kMaxLooseTextureBytes = size_t{128} << 20;

// Tries .dds, then .bmp. A file that is missing, unreadable, too large or undecodable only moves
// the search on, so a broken .dds still lets a good .bmp be used.
bool ReadLoose(ShellObjects& shell, const std::string& name, PictureDecoder decode,
               std::shared_ptr<const Picture>& out) {
    for (const char* extension : {".dds", ".bmp"}) {
        // Only the file name's extension is replaced, never a dot in a folder name.
        std::string relative = "Tex\\" + name;
        ReplaceExtension(relative, extension);
        const std::string path = shell.app.install.MakeInstallPath(relative);
        Engine().models.ReportProgress();
        const std::optional<std::string> host = shell.platform.files->Resolve(path);
        std::vector<uint8_t> bytes;
        if (!host) continue;
        const CappedRead read =
            shell.platform.files->ReadFileCapped(*host, kMaxLooseTextureBytes, bytes);
        if (read == CappedRead::kUnreadable) continue;
        if (read == CappedRead::kTooLarge) {
            DebugLine("TextureManager: %s: larger than %zu bytes, no texture", path.c_str(),
                      kMaxLooseTextureBytes);
            continue;
        }
        if (Decoded(decode, bytes, path, out)) return true;
    }
    return false;
}

bool ReadArchived(ShellObjects& shell, const std::string& name, PictureDecoder decode,
                  std::shared_ptr<const Picture>& out, uint32_t& sizeWord) {
    XpkArchive& archive = shell.app.archive;
    // Every component of the name ends at its first dot for this one open, so "Menu\cursor1"
    // and "Menu\cursor1.png" both find a stored CURSOR1 with any three-letter extension.
    archive.namesWithExtensions = false;
    XpkFile* file = archive.Open(name.c_str(), "rb", kTextureArchive, true);
    // Set back before the null check, so a name that is not found cannot leave the archive
    // matching without extensions for later opens.
    archive.namesWithExtensions = true;
    if (!file) return false;
    const XpkFileSlot* slot = archive.FindOpenFile(file);
    sizeWord = archive.Archive(slot->archive).Entry(slot->entry).pictureSize;
    // Decoding reads straight from the open slot's data, so it has to finish before CloseFile. The
    // file is closed whether or not it decoded.
    const bool decoded = Decoded(decode, {slot->data, slot->size}, name, out);
    archive.CloseFile(file);
    return decoded;
}

}  // namespace

// Width and height come in as the picture's own size and stay so unless the word and an option
// both apply. The word 0x80800040 means 128 x 64: kTextureQuality2 makes it 64 x 32,
// kTextureQuality1 makes it 32 x 16. With both options set, kTextureQuality2 wins.
void TextureTargetSize(uint32_t sizeWord, uint32_t gameOptions, uint32_t& width, uint32_t& height) {
    if (sizeWord & 0x80000000u) {
        const uint32_t wordWidth = (sizeWord >> 16) & 0x7FFF;
        const uint32_t wordHeight = sizeWord & 0xFFFF;
        if (gameOptions & GameOption::kTextureQuality2) {
            width = wordWidth >> 1;
            height = wordHeight >> 1;
        } else if (gameOptions & GameOption::kTextureQuality1) {
            width = wordWidth >> 2;
            height = wordHeight >> 2;
        }
    }
    // A picture narrower than 4 would shrink to nothing; a damaged word must not ask for more
    // than any picture may have.
    width = std::clamp(width, 1u, kMaxPictureSide);
    height = std::clamp(height, 1u, kMaxPictureSide);
}

bool ReadTexturePicture(ShellObjects& shell, const std::string& name, uint32_t flags,
                        std::vector<std::shared_ptr<const Picture>>& levels,
                        PictureDecoder decode) {
    // Cleared first, so a failed read returns no levels left from an earlier call. Success means
    // at least one level, which LoadFile relies on when it takes the front.
    levels.clear();
    std::shared_ptr<const Picture> picture;
    // Stays 0 for loose files; with its top bit clear, the quality options do not shrink them.
    uint32_t sizeWord = 0;
    const bool loose = (shell.app.flags.debugOptions & DebugOption::kTexDirectFile) != 0;
    if (!(loose ? ReadLoose(shell, name, decode, picture)
                : ReadArchived(shell, name, decode, picture, sizeWord))) {
        return false;
    }
    uint32_t width = picture->width;
    uint32_t height = picture->height;
    TextureTargetSize(sizeWord, shell.app.flags.gameOptions, width, height);
    if (width == picture->width && height == picture->height) {
        levels.push_back(std::move(picture));
    } else {
        // The target derives from the word, not from the decoded sides, so this can change the
        // proportions if the two disagree.
        levels.push_back(std::make_shared<const Picture>(ResamplePicture(*picture, width, height)));
    }
    if (flags & TextureFlag::kMipChain) {
        const uint32_t count = MipLevelCount(width, height);
        // Each level is made from the one before it, so they must be added in order of size.
        while (levels.size() < count)
            levels.push_back(std::make_shared<const Picture>(NextMipLevel(*levels.back())));
    }
    return true;
}

}  // namespace bex
