#include "arena/scenes/PerformerFiles.h"

#include <cstring>

#include "common/DebugText.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr int kMaxTracks = 2;
constexpr size_t kKeyBytes = 6;
// Face values index the eight face textures and the eight head variants.
constexpr int kFaceValues = 8;

// Little-endian reads that refuse to run past the file.
class FaceReader {
public:
    explicit FaceReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    size_t Left() const { return bytes_.size() - at_; }
    bool Int(int32_t& value) {
        if (Left() < 4) return false;
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i)
            raw |= uint32_t{bytes_[at_ + static_cast<size_t>(i)]} << (8 * i);
        at_ += 4;
        value = static_cast<int32_t>(raw);
        return true;
    }
    FaceKey Key() {
        const uint8_t* p = bytes_.data() + at_;
        at_ += kKeyBytes;
        FaceKey key;
        key.value = p[0];
        key.spare = p[1];
        key.start = static_cast<uint16_t>(p[2] | (p[3] << 8));
        key.length = static_cast<uint16_t>(p[4] | (p[5] << 8));
        return key;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

// An empty reason on success.
const char* Parse(FaceReader& in, std::vector<FaceTracks>& entries) {
    int32_t entryCount = 0;
    if (!in.Int(entryCount)) return "no entry count";
    // Every entry needs at least its track count.
    if (entryCount < 0 || static_cast<size_t>(entryCount) > in.Left() / 4) {
        return "entry count runs past the file";
    }
    entries.resize(static_cast<size_t>(entryCount));
    for (FaceTracks& entry : entries) {
        int32_t trackCount = 0;
        if (!in.Int(trackCount)) return "the file ends inside an entry";
        if (trackCount < 0 || trackCount > kMaxTracks) return "a track count outside 0..2";
        for (int32_t t = 0; t < trackCount; ++t) {
            int32_t keyCount = 0;
            if (!in.Int(keyCount)) return "the file ends inside a track";
            if (keyCount < 0 || static_cast<size_t>(keyCount) > in.Left() / kKeyBytes) {
                return "the file ends inside a track";
            }
            std::vector<FaceKey>& track = entry[static_cast<size_t>(t)];
            track.reserve(static_cast<size_t>(keyCount));
            for (int32_t k = 0; k < keyCount; ++k)
                track.push_back(in.Key());
        }
    }
    return "";
}

}  // namespace

bool FaceList::Read(const std::string& path) {
    entries.clear();
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) return false;
    FaceReader in(bytes);
    const char* reason = Parse(in, entries);
    if (std::strlen(reason) == 0) return true;
    entries.clear();
    DebugLine("FaceList: %s is not used: %s", path.c_str(), reason);
    return false;
}

int FaceKeyAt(const std::vector<FaceKey>& track, int t) {
    for (const FaceKey& key : track) {
        if (t < key.start || t > key.start + key.length) continue;
        return key.value < kFaceValues ? key.value : 0;
    }
    return 0;
}

}  // namespace bex
