#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace bex {

// A curve of keys (value, two slopes, position), kept sorted by position and evaluated with a
// Hermite step between neighbours.
class LightKeyList {
public:
    struct Key {
        float value = 0.0f;
        float slope1 = 0.0f;
        float slope2 = 0.0f;
        float position = 0.0f;
    };

    // Groups of four floats: value, slope 1, slope 2, position; a trailing partial group is
    // ignored.
    void Build(std::span<const float> floats);
    void Insert(const Key& key);
    float Evaluate(float position);
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
    size_t cursor_ = 0;
};

}  // namespace bex
