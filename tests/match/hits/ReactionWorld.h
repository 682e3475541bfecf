#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionWorld.h"

namespace bex::test {

// The kit's wrestlers in slots 0 and 2, slot 2 fresh and standing in the middle of the ring,
// ready to be hit; the generator starts from its first draw.
class ReactionWorld : public ActionWorld {
public:
    static constexpr int kDefender = 2;

    ReactionWorld() { Fresh(); }

    // The defender as loaded, standing inside the ring away from the ropes, facing +z; no
    // corner held; the generator at its first draw. Cases of one table share a world through
    // this.
    void Fresh() {
        WrestlerSlot& s = DefenderSlot();
        s.modelScale = 1.0f;
        s.facing = 0.0f;
        s.padEffect = 0;
        WrestlerStatus& d = Defender();
        d.action = d.lastAction = 0;
        d.flags = d.flags2 = 0;
        d.zone = 1;
        d.corner = d.apronSide = 0;
        d.Body = d.Spirit = 10000.0f;
        d.Stun = d.hitDamage = d.reactionWeight = 0.0f;
        d.bled = 0;
        d.move = nullptr;
        d.pose.rootYaw = 0.0f;
        Status(0).action = 0;
        Random().Reset();
    }

    GameRandom& Random() { return world.Game().random; }
    WrestlerSlot& DefenderSlot() { return Slot(kDefender); }
    WrestlerStatus& Defender() { return Status(kDefender); }

    // A strike with these hit flags and no sound of its own.
    static DescB Strike(uint16_t hitFlags) {
        DescB strike;
        strike.kind = 1;
        strike.values[4] = hitFlags;
        strike.reaction = 0xFFFF;
        return strike;
    }
    // The defender is hit from this angle; answers what PickHitReaction answered.
    bool Hit(uint16_t hitFlags, float hitAngle) {
        Defender().hitAngle = hitAngle;
        return Slots().PickHitReaction(kDefender, Strike(hitFlags));
    }
    // The first-table index of the defender's move record, -1 for none or another table.
    int Picked() {
        const MotionHeaders* headers = DefenderSlot().motionHeaders;
        const MoveRef ref = headers->RefOf(Defender().move);
        return ref.table == 0 ? ref.index : -1;
    }
    // Draws until the next draws answer the tests in order, so that a case meets the generator
    // in the state it needs.
    void AdvanceUntil(const std::vector<std::function<bool(int)>>& next) {
        for (int skip = 0; skip < 100000; ++skip) {
            GameRandom probe = Random();
            bool fits = true;
            for (const auto& test : next)
                fits = fits && test(probe.Next());
            if (fits) return;
            Random().Next();
        }
        ADD_FAILURE() << "no such draws";
    }
};

}  // namespace bex::test
