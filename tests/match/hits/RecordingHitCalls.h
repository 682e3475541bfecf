#pragma once
#include <string>
#include <vector>

#include "engine/motion/MotionHeaders.h"
#include "match/events/HitSparks.h"
#include "match/hits/HitCalls.h"

namespace bex::test {

// One call a hit response made of the rest of the match.
struct HitCall {
    std::string what;
    // The call's first slot, and its second (the defender of ResolveHit and OnItemHit).
    int slot = -1;
    int other = -1;
    // ResolveHit's and PickHitReaction's record, as it was when passed.
    DescB record{};
    ItemInstance* item = nullptr;
    // SetPlacement's point and facing; the sparks' contact point; the special reaction's angle.
    Vec3 at{};
    float value = 0.0f;
    SparkSpray spray{};
    int count = 0;
    int lifeLimit = 0;
    int sparkType = 0;
};

// Records every call and answers what the test sets.
class RecordingHitCalls : public HitCalls {
public:
    bool ResolveHit(int attacker, int defender, const DescB& record, ItemInstance* item) override {
        HitCall c{"ResolveHit", attacker, defender, record, item};
        calls.push_back(c);
        return bleeds;
    }
    bool PickHitReaction(int defender, const DescB& record) override {
        calls.push_back({"PickHitReaction", defender, -1, record});
        return false;
    }
    bool TrySpecialReaction(int defender, float hitAngle) override {
        HitCall c{"TrySpecialReaction", defender};
        c.value = hitAngle;
        calls.push_back(c);
        return specialReacts;
    }
    void SetPlacement(int slot, float x, float y, float z, float facing) override {
        HitCall c{"SetPlacement", slot};
        c.at = {x, y, z};
        c.value = facing;
        calls.push_back(c);
    }
    void DropItems(int slot) override { calls.push_back({"DropItems", slot}); }
    void ResetHitGauge(int slot) override { calls.push_back({"ResetHitGauge", slot}); }
    void EmitHitSparks(const Vec3& contact, const SparkSpray& spray, int count, int lifeLimit,
                       int sparkType) override {
        HitCall c{"EmitHitSparks"};
        c.at = contact;
        c.spray = spray;
        c.count = count;
        c.lifeLimit = lifeLimit;
        c.sparkType = sparkType;
        calls.push_back(c);
    }
    bool OnItemHit(int attacker, int defender, const ItemInstance* item) override {
        HitCall c{"OnItemHit", attacker, defender};
        c.item = const_cast<ItemInstance*>(item);
        calls.push_back(c);
        return false;
    }
    float GroundHeight(float, float) override { return ground; }

    // The calls named what, in order.
    std::vector<HitCall> Calls(const std::string& what) const {
        std::vector<HitCall> out;
        for (const HitCall& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const HitCall& c : calls)
            out.push_back(c.what);
        return out;
    }

    std::vector<HitCall> calls;
    bool bleeds = false;
    bool specialReacts = false;
    float ground = 0.0f;
};

}  // namespace bex::test
