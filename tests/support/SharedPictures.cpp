#include "support/SharedPictures.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace bex::test {

namespace {

struct SharedPicture {
    std::vector<uint8_t> file;
    std::shared_ptr<const Picture> picture;
};

struct SharedPictureStore {
    std::mutex mutex;
    std::multimap<size_t, SharedPicture> byHash;
    size_t bytes = 0;
};

// Past this the store keeps what it has and decodes anything new each time: a test that reads
// many made-up pictures must not grow the program without bound.
constexpr size_t kMaxSharedPictureBytes = size_t{256} << 20;

SharedPictureStore& PictureStore() {
    static SharedPictureStore store;
    return store;
}

// Of the size and the two ends only: a hit is compared byte for byte anyway, and hashing whole
// pictures on every load cost as much as that comparison.
size_t HashOfFile(std::span<const uint8_t> bytes) {
    constexpr size_t kEnd = 512;
    const auto text = [](std::span<const uint8_t> part) {
        return std::string_view(reinterpret_cast<const char*>(part.data()), part.size());
    };
    const size_t end = std::min(bytes.size(), kEnd);
    const std::hash<std::string_view> hash;
    return hash(text(bytes.first(end))) ^ (hash(text(bytes.last(end))) * 31) ^ bytes.size();
}

}  // namespace

bool DecodeStoredPicture(std::span<const uint8_t> bytes, std::shared_ptr<const Picture>& out,
                         std::string* error) {
    SharedPictureStore& store = PictureStore();
    const size_t hash = HashOfFile(bytes);
    {
        std::lock_guard lock(store.mutex);
        const auto [first, last] = store.byHash.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            const std::vector<uint8_t>& file = it->second.file;
            if (file.size() == bytes.size() &&
                std::memcmp(file.data(), bytes.data(), bytes.size()) == 0) {
                out = it->second.picture;
                return true;
            }
        }
    }
    if (!DecodeSharedPicture(bytes, out, error)) return false;
    std::lock_guard lock(store.mutex);
    const size_t size = bytes.size() + out->texels.size() * sizeof(uint32_t);
    if (store.bytes + size <= kMaxSharedPictureBytes) {
        store.byHash.emplace(hash, SharedPicture{{bytes.begin(), bytes.end()}, out});
        store.bytes += size;
    }
    return true;
}

}  // namespace bex::test
