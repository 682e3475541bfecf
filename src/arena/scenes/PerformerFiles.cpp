/*
 * Reads a scene's face list and looks up which face value holds at a given time. Read fetches the
 * bytes and Parse walks them as an entry count, then per entry a track count and per track a key
 * count with its keys. Counts are checked against the bytes left before memory is sized from them,
 * and a malformed file leaves no entries behind.
 */
#include "arena/scenes/PerformerFiles.h"

#include <cstring>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr int kMaxTracks = 2;
constexpr size_t kKeyBytes = 6;
// Face values index the eight face textures and the eight head variants.
constexpr int kFaceValues = 8;

FaceKey ReadKey(ByteReader& in) {
    FaceKey key;
    key.value = in.U8();
    key.spare = in.U8();
    key.start = in.U16();
    key.length = in.U16();
    return key;
}

// An empty reason on success.
const char* ParseEntries(ByteReader& in, std::vector<FaceTracks>& entries) {
    const int32_t entryCount = in.I32();
    if (in.Failed()) return "no entry count";
    // Every entry needs at least its track count.
    if (entryCount < 0 || static_cast<size_t>(entryCount) > in.Left() / 4) {
        return "entry count runs past the file";
    }
    entries.resize(static_cast<size_t>(entryCount));
    for (FaceTracks& entry : entries) {
        const int32_t trackCount = in.I32();
        if (in.Failed()) return "the file ends inside an entry";
        if (trackCount < 0 || trackCount > kMaxTracks) return "a track count outside 0..2";
        for (int32_t t = 0; t < trackCount; ++t) {
            const int32_t keyCount = in.I32();
            if (in.Failed()) return "the file ends inside a track";
            // Dividing the bytes left avoids an overflow that multiplying the count could cause:
            // with 20 bytes left, 20 / 6 allows at most 3 keys.
            if (keyCount < 0 || static_cast<size_t>(keyCount) > in.Left() / kKeyBytes) {
                return "the file ends inside a track";
            }
            std::vector<FaceKey>& track = entry[static_cast<size_t>(t)];
            track.reserve(static_cast<size_t>(keyCount));
            for (int32_t k = 0; k < keyCount; ++k)
                track.push_back(ReadKey(in));
        }
    }
    return "";
}

}  // namespace

bool FaceList::Read(const std::string& path) {
    entries.clear();
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) return false;
    return Parse(bytes, path);
}

bool FaceList::Parse(std::span<const uint8_t> bytes, const std::string& name) {
    entries.clear();
    ByteReader in(bytes);
    const char* reason = ParseEntries(in, entries);
    if (std::strlen(reason) == 0) return true;
    // Entries filled before the error was met are dropped, so no half-read list is used.
    entries.clear();
    DebugLine("FaceList: %s is not used: %s", name.c_str(), reason);
    return false;
}

int FaceKeyAt(const std::vector<FaceKey>& track, int t) {
    for (const FaceKey& key : track) {
        // Both ends count and the first match in file order wins. With keys at 10 (length 5) and
        // at 15, t = 15 still takes the earlier one. The sum is done in int, so it can't wrap at
        // 65535.
        if (t < key.start || t > key.start + key.length) continue;
        return key.value < kFaceValues ? key.value : 0;
    }
    return 0;
}

}  // namespace bex
