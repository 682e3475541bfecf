#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/ActionWorld.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodes.h"

namespace bex::test {

// Items that answer the nearness query as told and remember where they were asked.
class NearItems : public ItemHands {
public:
    ItemInstance* GiveItem(uint8_t, WrestlerSlot&, Skeleton*) override { return nullptr; }
    void Remove(ItemInstance*) override {}
    bool IsItemNear(const Vec3& point) const override {
        askedAt = point;
        return near;
    }

    bool near = false;
    mutable Vec3 askedAt;
};

// Slot 0 (the wrestler, at the centre facing +z) and slot 2 (its partner, 10 ahead), of two
// teams, both legal, attending to each other in no particular move. No rule bit is set and the
// match type is 12. The cases below arrange their states from here.
class ConditionWorld : public ActionWorld {
public:
    ConditionWorld() {
        previousItems = Match().itemHands;
        Match().itemHands = &items;
        Match().navGraph.Build();
        strike.kind = 1;
        strike.values[2] = 10;  // active window end
        strike.values[3] = 1;   // attacking parts
        feint = strike;
        feint.values[3] = 0;
        throwMove.kind = 2;
        throwMove.classByte = 32;
        holdMove.kind = 2;
        holdMove.classByte = 6;
        Reset();
    }
    ~ConditionWorld() { Match().itemHands = previousItems; }

    // Back to the state the cases start from.
    void Reset() {
        MatchRules& rules = Match().rules;
        rules.ruleWord = 0;
        rules.matchType = 12;
        rules.team = {0, 0, 1, 1, 2, 2};
        rules.countOutState = 0;
        rules.countOutCount = 0.0f;
        rules.teamWindows = {};
        Base(0, {0.0f, 12.0f, 0.0f}, 2);
        Base(2, {0.0f, 12.0f, 10.0f}, 0);
        Slot(0).partnerDistance = 10.0f;
        Slot(2).partnerDistance = 10.0f;
        items.near = false;
        runner.slot = 0;
        runner.partnerSlot = 2;
    }

    void Base(int slot, const Vec3& at, int8_t partner) {
        WrestlerSlot& w = Slot(slot);
        WrestlerStatus& s = Status(slot);
        w.position = at;
        w.bodyPoint = at;
        w.facing = 0.0f;
        w.partner = partner;
        w.heldItem = nullptr;
        s.pose.rootYaw = 0.0f;
        s.pose.motionTime = 0.0f;
        s.flags = 0;
        s.action = 0;
        s.move = nullptr;
        s.Body = s.Spirit = s.Momentum = 50.0f;
        s.apronSide = 4;
        Match().rules.participantFlags[static_cast<size_t>(slot)] = ParticipantFlag::kLegal;
        Match().rules.perSlot[static_cast<size_t>(slot)].specialReady = 0;
    }

    // The answer of a condition cell in the wrestler's runner.
    bool Ask(uint8_t opcode, int32_t p1 = 0, int32_t p2 = 0) {
        const AiScriptCell cell{opcode, 2, 8, 0, p1, p2, 0};
        if (opcode >= 224) return RunRulesCondition(runner, cell);
        if (opcode >= 144) return RunPartnerCondition(runner, cell);
        return RunWrestlerCondition(runner, cell);
    }

    AiScriptRunner runner;
    NearItems items;
    ItemHands* previousItems = nullptr;
    // A strike whose active window ends at 10, and one like it that hits with no part.
    DescB strike;
    DescB feint;
    DescB throwMove;
    DescB holdMove;
};

// A state a case arranges; null leaves the world as it starts.
using Arrange = void (*)(ConditionWorld&);

struct Case {
    uint8_t opcode;
    int32_t p1;
    int32_t p2;
    Arrange whenTrue;
    Arrange whenFalse;
};

// A state a case arranges on one slot; null leaves the world as it starts.
using ArrangeSlot = void (*)(ConditionWorld&, int slot);

// A test of one wrestler's state, by the number that asks it of the wrestler itself, with a
// state in which it answers true and one in which it answers false.
struct StateCase {
    uint8_t opcode;
    int32_t p1;
    int32_t p2;
    ArrangeSlot whenTrue;
    ArrangeSlot whenFalse;
};

template <uint32_t Flags>
void SetFlags(ConditionWorld& f, int slot) {
    f.Status(slot).flags = Flags;
}

template <int32_t Action>
void SetAction(ConditionWorld& f, int slot) {
    f.Status(slot).action = Action;
}

template <uint8_t Participant>
void SetParticipant(ConditionWorld&, int slot) {
    Match().rules.participantFlags[static_cast<size_t>(slot)] = Participant;
}

// The move flags, with a throw (class 32) or a hold (class 6) as the move.
template <uint32_t Flags, bool Hold>
void InPair(ConditionWorld& f, int slot) {
    f.Status(slot).flags = Flags;
    f.Status(slot).move = Hold ? &f.holdMove : &f.throwMove;
}

constexpr uint32_t kPair = MoveFlag::kPairHalf;
constexpr uint32_t kRepeats = MoveFlag::kRunRepeats;

inline const StateCase kStateCases[] = {
    {80, 60, 0, nullptr, [](ConditionWorld& f, int s) { f.Status(s).Body = 60.0f; }},
    {81, 60, 0, nullptr, [](ConditionWorld& f, int s) { f.Status(s).Spirit = 61.0f; }},
    {82, 60, 0, nullptr, [](ConditionWorld& f, int s) { f.Status(s).Momentum = 60.0f; }},
    {83, 0, 0, nullptr,
     [](ConditionWorld&, int s) {
         Match().rules.perSlot[static_cast<size_t>(s)].specialReady = 1;
     }},
    // The range holds both its ends.
    {84, -5, 5, [](ConditionWorld& f, int s) { f.Slot(s).bodyPoint.x = 5.5f; },
     [](ConditionWorld& f, int s) { f.Slot(s).bodyPoint.x = 5.0f; }},
    {85, -5, 5, [](ConditionWorld& f, int s) { f.Slot(s).bodyPoint.z = -5.5f; },
     [](ConditionWorld& f, int s) { f.Slot(s).bodyPoint.z = -5.0f; }},
    {86, 0, 0, SetFlags<2>, SetFlags<1 | kRepeats>},
    {87, 0, 0, SetFlags<1>, SetFlags<2>},
    {88, 0, 0, SetFlags<12>, SetFlags<8>},
    {89, 0, 0, SetAction<9>, SetAction<8>},
    {90, 0, 0, SetAction<8>, SetAction<9>},
    {91, 0, 0, SetFlags<8>, SetFlags<4>},
    {92, 0, 0, SetFlags<12 | kRepeats>, SetFlags<12>},
    {93, 0, 0, SetFlags<12>, SetFlags<12 | kRepeats>},
    {94, 0, 0, SetAction<52>, SetAction<48>},
    {94, 0, 0, SetAction<47>, SetAction<51>},
    {94, 0, 0, SetAction<249>, SetAction<248>},
    {94, 0, 0, nullptr, SetFlags<MoveFlag::kOnApron>},
    {95, 0, 0, SetAction<55>, SetAction<56>},
    {95, 0, 0, SetAction<58>, SetAction<57>},
    {95, 0, 0, nullptr, SetAction<250>},
    {95, 0, 0, SetAction<251>, SetFlags<MoveFlag::kCornerTop>},
    {96, 0, 0, SetAction<71>, SetAction<72>},
    {96, 0, 0, nullptr, SetFlags<MoveFlag::kRopeLine>},
    {97, 0, 0, SetAction<12>, SetAction<11>},
    {97, 0, 0, nullptr, SetAction<252>},
    {97, 0, 0, nullptr, SetFlags<MoveFlag::kInCorner>},
    {98, 0, 0, SetFlags<MoveFlag::kVariant>, SetFlags<MoveFlag::kStunCheck>},
    {99, 0, 0, SetFlags<MoveFlag::kStunCheck>, SetFlags<MoveFlag::kVariant>},
    {100, 0, 0, nullptr,
     [](ConditionWorld& f, int s) { f.Slot(s).heldItem = reinterpret_cast<ItemInstance*>(&f); }},
    {101, 0, 0,
     [](ConditionWorld&, int s) {
         Match().rules.participantFlags[static_cast<size_t>(s)] = 0;
         Match().rules.ruleWord = RuleFlag::kPartnerMode;
     },
     nullptr},
    {101, 0, 0, SetParticipant<ParticipantFlag::kOut>,
     SetParticipant<ParticipantFlag::kLegal | ParticipantFlag::kOut>},
    {102, 0, 0, SetParticipant<ParticipantFlag::kOut>,
     SetParticipant<ParticipantFlag::kOutsideRing>},
    {103, 0, 0, SetParticipant<ParticipantFlag::kOutsideRing>,
     SetParticipant<ParticipantFlag::kOut>},
    {104, 0, 0, InPair<kPair | kRepeats, false>, InPair<kPair, false>},
    {106, 0, 0, InPair<kPair, false>, InPair<kPair | kRepeats, false>},
    {107, 0, 0, InPair<kPair, false>, InPair<kPair, true>},
    {108, 0, 0, InPair<kRepeats, true>, InPair<kPair | kRepeats, true>},
    {109, 0, 0, SetAction<41>, SetAction<40>},
    {109, 0, 0, nullptr, SetAction<42>},
    {110, 0, 0, SetAction<40>, SetAction<43>},
    {110, 0, 0, nullptr, SetAction<41>},
};

inline void Apply(ArrangeSlot arrange, ConditionWorld& f, int slot) {
    if (arrange) arrange(f, slot);
}

inline void Apply(Arrange arrange, ConditionWorld& f) {
    if (arrange) arrange(f);
}

// Each case answers true in its true state and false in its false one.
inline void ExpectBothAnswers(ConditionWorld& f, const Case& c) {
    f.Reset();
    Apply(c.whenTrue, f);
    EXPECT_TRUE(f.Ask(c.opcode, c.p1, c.p2)) << int{c.opcode} << " " << c.p1 << " " << c.p2;
    f.Reset();
    Apply(c.whenFalse, f);
    EXPECT_FALSE(f.Ask(c.opcode, c.p1, c.p2)) << int{c.opcode} << " " << c.p1 << " " << c.p2;
}

}  // namespace bex::test
