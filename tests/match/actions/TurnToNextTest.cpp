/*
 * Checks action 16, which moves slot 0's partner on to another loaded wrestler and starts a turn
 * towards it. The sign of subIndex gives the direction of the search, which goes round the six
 * slots, passing over empty ones and slot 0 itself. The new partner's place relative to the facing
 * then selects the turning motion. One tick is enough to see both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/actions/OneTick.h"

namespace bex::test {
namespace {

// Slot 0 turns; the world holds the wrestlers of the given slots.
void LoadOnly(ActionWorld& w, const std::vector<int>& loaded) {
    // Starts at 1 because slot 0 is the one turning and has to stay loaded.
    for (int n = 1; n < 6; ++n) {
        const bool wanted = std::find(loaded.begin(), loaded.end(), n) != loaded.end();
        if (!wanted) {
            // Wrestlers the world already holds but the case does not name must go, or the search
            // would stop at them. Those already in use are left alone rather than loaded again.
            w.Slots().UnloadWrestler(n);
        } else if (!w.Slot(n).InUse()) {
            w.world.Load(w.world.Request(n));
        }
    }
}

TEST(TurnToNext, StepsThePartnerToTheNextWrestler) {
    struct Case {
        std::vector<int> loaded;
        int partner;
        int8_t subIndex;
        int after;
    };
    // With slots 1, 2 and 4 loaded, going up from 4 passes the empty 5 and its own slot 0 and ends
    // at 1; going down from 1 passes 0 and 5 and ends at 4. With nobody else to find, the partner
    // stays as it was, be it 2 or 0. A partner of 9, outside the slots, still leads to a loaded
    // one.
    const Case cases[] = {
        {{2, 4}, 2, 1, 4},
        {{2, 4}, 2, -1, 4},
        {{1, 2, 4}, 2, 1, 4},
        {{1, 2, 4}, 2, -1, 1},
        {{1, 2, 4}, 4, 1, 1},
        {{1, 2, 4}, 1, -1, 4},
        {{2}, 2, 1, 2},
        {{}, 2, 1, 2},
        {{}, 0, -1, 0},
        // Any other sub-index steps one slot: negative down, the rest up.
        {{2}, 0, 0, 2},
        {{1, 2, 3}, 2, 2, 3},
        {{1, 2, 3}, 2, -3, 1},
        {{1, 2, 3}, 9, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "partner " << c.partner << " sub-index " << +c.subIndex);
        ActionWorld w;
        LoadOnly(w, c.loaded);
        WrestlerSlot& s = w.Slot(0);
        s.partner = static_cast<int8_t>(c.partner);
        // Set beforehand so that its clearing can be seen, which happens even when the partner
        // stays the same.
        s.targetLock = 1;
        s.status->subIndex = c.subIndex;
        s.status->action = 16;
        s.status->lastAction = 255;
        OneTick(w, 0);
        EXPECT_EQ(+s.partner, c.after);
        EXPECT_EQ(s.targetLock, 0);
        EXPECT_EQ(s.status->action, 16);
    }
}

TEST(TurnToNext, TurnsTheShortWayToTheNewPartner) {
    struct Case {
        Vec3 partnerAt;
        int base;
    };
    // Facing +z: an opponent on -x is a positive turn away, one on +x a negative one.
    const Case cases[] = {{{-10, 12, 0}, 12}, {{10, 12, 0}, 13}, {{1, 12, 10}, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.partnerAt.x << " " << c.partnerAt.z);
        ActionWorld w;
        w.Slot(0).position = {0, 12, 0};
        w.Slot(0).facing = 0;
        w.Slot(2).position = c.partnerAt;
        w.Status(0).action = 16;
        OneTick(w, 0);
        EXPECT_EQ(w.Status(0).move, w.Base(c.base));
        // The first tick just selects the motion; the facing must not jump to the new partner.
        EXPECT_NEAR(w.Slot(0).facing, 0, 1e-6) << "turning is left to the per-tick step";
    }
}

}  // namespace
}  // namespace bex::test
