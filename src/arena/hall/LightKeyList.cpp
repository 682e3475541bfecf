/*
 * Holds curve keys sorted by position and evaluates the curve between them, remembering the last
 * segment to shorten the next search.
 */
#include "arena/hall/LightKeyList.h"

#include <algorithm>

namespace bex {

void LightKeyList::Build(std::span<const float> floats) {
    keys_.clear();
    cursor_ = 0;
    for (size_t i = 0; i + 4 <= floats.size(); i += 4)
        Insert({floats[i], floats[i + 1], floats[i + 2], floats[i + 3]});
}

void LightKeyList::Insert(const Key& key) {
    // Before the first larger position: keys of equal position keep their order of insertion.
    const auto before = std::find_if(keys_.begin(), keys_.end(), [&](const Key& existing) {
        return existing.position > key.position;
    });
    keys_.insert(before, key);
    // The insertion may shift the keys, so the remembered segment no longer holds.
    cursor_ = 0;
}

float LightKeyList::Evaluate(float position) {
    if (keys_.empty()) return 0.0f;
    if (position < keys_.front().position) return keys_.front().value;
    // A position beyond the remembered key starts the search there; any other starts at the first
    // key.
    size_t k = position > keys_[cursor_].position ? cursor_ : 0;
    for (; k + 1 < keys_.size(); ++k) {
        const Key& key = keys_[k];
        const Key& next = keys_[k + 1];
        if (position > next.position) continue;
        cursor_ = k;
        const float span = next.position - key.position;
        // Two keys at one position would divide by zero.
        if (span == 0.0f) return key.value;
        // s runs from 1 at key down to 0 at next. Values 0 and 10 at positions 0 and 2 with flat
        // slopes give f = 0 and g = 20, so position 1 has s = 0.5 and evaluates to 5.
        const float s = (next.position - position) / span;
        const float f = key.slope1 * span;
        const float g = span * (key.slope1 + key.slope2) + 2.0f * (next.value - key.value);
        return next.value + s * (f + s * (key.value - next.value - f - g + s * g));
    }
    return keys_.back().value;
}

}  // namespace bex
