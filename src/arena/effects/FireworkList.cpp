/*
 * Reads the launch list of a scene: a count word, then that many entries of frame, definition and
 * launch position. Read fetches the bytes from the archive and Parse decodes them, leaving the
 * list empty on failure. Index ranges are not checked here; that happens when the list is placed.
 */
#include <span>

#include "arena/effects/FireworksManager.h"
#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr size_t kEntryBytes = 12;

}  // namespace

bool FireworkList::Read(const std::string& path) {
    entries.clear();
    std::vector<uint8_t> bytes;
    // A scene without a list simply has no fireworks.
    if (!ReadArchiveFile(path, bytes)) return false;
    return Parse(bytes.data(), bytes.size(), path.c_str());
}

bool FireworkList::Parse(const uint8_t* data, size_t size, const char* name) {
    entries.clear();
    ByteReader in(std::span<const uint8_t>(data, size));
    const int32_t count = in.I32();
    // Dividing the bytes left, instead of multiplying the count, cannot overflow. With 30 bytes
    // left, 30 / 12 gives 2, so a count of 3 fails and spare bytes after the last entry do no
    // harm.
    if (in.Failed() || count < 0 || static_cast<size_t>(count) > in.Left() / kEntryBytes) {
        // The count word is unsigned on the file's side: a garbled one is no negative count.
        LoadFailed("FireworkList: Load Failed  %s: %zu bytes do not hold the %u entries it counts",
                   name, size, in.Failed() ? 0u : static_cast<uint32_t>(count));
        return false;
    }
    int32_t kept = count;
    if (count > kMaxEntries) {
        DebugLine("FireworkList: %s: %u entries, only the first %d are kept", name,
                  static_cast<uint32_t>(count), kMaxEntries);
        kept = kMaxEntries;
    }
    entries.reserve(static_cast<size_t>(kept));
    for (int32_t i = 0; i < kept; ++i) {
        FireworkEntry entry;
        entry.frame = in.I32();
        entry.definition = in.I32();
        entry.position = in.I32();
        entries.push_back(entry);
    }
    return true;
}

}  // namespace bex
