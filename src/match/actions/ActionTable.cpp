#include "match/actions/ActionTable.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "match/actions/StandAction.h"

namespace bex {

namespace {

// Seam: the handlers of these actions are not built yet; they leave the action as it is.
void Pending(WrestlerSlots&, int) {}

constexpr ActionEntry Later(int32_t id, bool skipGround = false) {
    return {id, Pending, Pending, skipGround};
}

constexpr bool kSkip = true;

// In id order.
constexpr std::array kActions = {
    ActionEntry{0, StandFirstTick, StandLaterTicks},
    Later(1),
    Later(2),
    Later(3),
    Later(4),
    Later(5),
    Later(8),
    Later(9),
    Later(10, kSkip),
    Later(11, kSkip),
    Later(12),
    Later(16),
    Later(17),
    Later(24),
    Later(25),
    Later(26),
    Later(27),
    Later(28),
    Later(29),
    Later(32),
    Later(33),
    Later(40),
    Later(41),
    Later(42),
    Later(43),
    Later(48),
    Later(49, kSkip),
    Later(50),
    Later(51),
    Later(52, kSkip),
    Later(53, kSkip),
    Later(56, kSkip),
    Later(57, kSkip),
    Later(64, kSkip),
    Later(65, kSkip),
    Later(72),
    Later(128, kSkip),
    Later(129),
    Later(130),
    Later(131),
    Later(132),
    Later(144),
    Later(145),
    Later(146),
    Later(147),
    Later(148),
    Later(244, kSkip),
    Later(245),
    Later(246),
    Later(247),
    Later(248, kSkip),
    Later(249, kSkip),
    Later(250, kSkip),
    Later(251, kSkip),
    Later(252, kSkip),
};

constexpr bool InIdOrder() {
    for (size_t i = 1; i < kActions.size(); ++i) {
        if (kActions[i - 1].id >= kActions[i].id) return false;
    }
    return true;
}
static_assert(InIdOrder());

}  // namespace

const ActionEntry* FindAction(int32_t id) {
    const auto it = std::lower_bound(std::begin(kActions), std::end(kActions), id,
                                     [](const ActionEntry& e, int32_t v) { return e.id < v; });
    return it != std::end(kActions) && it->id == id ? &*it : nullptr;
}

}  // namespace bex
