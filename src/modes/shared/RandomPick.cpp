/*
 * Turns a random pick into a definite preset id by gathering the ring's free candidates and
 * drawing one, or by searching upwards from id 0 when there are none.
 */
#include "modes/shared/RandomPick.h"

#include <algorithm>
#include <array>

#include "common/GameRandom.h"
#include "frontend/widgets/SuperstarCarousel.h"

namespace bex {

uint8_t ResolveRandomPick(const SuperstarCarousel* ring, GameRandom& random,
                          const std::function<bool(uint8_t)>& taken) {
    using random_pick::kLastPresetId;
    std::array<uint8_t, kLastPresetId + 1> candidates{};
    int count = 0;
    if (ring) {
        for (int e = 0; e < ring->nCount && e < SuperstarCarousel::kEntries; ++e) {
            const uint8_t id = ring->abEntry[static_cast<size_t>(e)];
            if (id > kLastPresetId || ring->abDisabled[static_cast<size_t>(e)] || taken(id))
                continue;
            // An id listed twice in the ring is kept once, so it is no likelier than the others.
            // This also keeps `count` within the array, which has one place per preset id.
            const auto end = candidates.begin() + count;
            if (std::find(candidates.begin(), end, id) == end)
                candidates[static_cast<size_t>(count++)] = id;
        }
    }
    if (count > 0) return candidates[static_cast<size_t>(random.Next() % count)];
    for (uint8_t id = 0; id <= kLastPresetId; ++id) {
        if (!taken(id)) return id;
    }
    return random_pick::kNone;
}

}  // namespace bex
