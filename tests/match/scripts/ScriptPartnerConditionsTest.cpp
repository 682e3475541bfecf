#include <gtest/gtest.h>

#include <cmath>

#include "match/scripts/ScriptConditionWorld.h"

namespace bex::test {
namespace {

// The partner forms of the wrestler's own state tests.
struct PartnerForm {
    uint8_t own;
    uint8_t partner;
};

constexpr PartnerForm kPartnerForms[] = {
    {80, 149},  {81, 150},  {82, 151},  {83, 152},  {84, 153},  {85, 154},  {86, 157},  {87, 158},
    {88, 159},  {89, 160},  {90, 161},  {91, 162},  {92, 163},  {93, 164},  {94, 165},  {95, 166},
    {96, 167},  {97, 168},  {98, 169},  {99, 170},  {100, 171}, {102, 172}, {101, 173}, {103, 174},
    {104, 192}, {106, 193}, {107, 194}, {108, 195}, {109, 196}, {110, 197},
};

uint8_t PartnerOpcode(uint8_t own) {
    for (const PartnerForm& form : kPartnerForms) {
        if (form.own == own) return form.partner;
    }
    ADD_FAILURE() << "no partner form of " << int{own};
    return 0;
}

// The partner 10 away from the wrestler (at the origin, facing +z), the given degrees to its
// left (negative: to its right).
void PartnerAtDegrees(ConditionWorld& f, float degrees) {
    const float a = degrees * 0.017453292f;
    f.Slot(2).bodyPoint = {-10.0f * std::sin(a), 12.0f, 10.0f * std::cos(a)};
}

void StrikeLate(ConditionWorld& f) {
    f.Status(2).move = &f.strike;
    f.Status(0).pose.motionTime = 11.0f;
}

void StrikeEarly(ConditionWorld& f) {
    f.Status(2).move = &f.strike;
    f.Status(0).pose.motionTime = 10.0f;
}

TEST(ScriptPartnerConditions, StateTestsReadThePartnersSlotNotTheWrestlers) {
    ConditionWorld f;
    for (const StateCase& c : kStateCases) {
        const uint8_t opcode = PartnerOpcode(c.opcode);
        // The wrestler stands in the opposite state each time.
        f.Reset();
        Apply(c.whenFalse, f, 0);
        Apply(c.whenTrue, f, 2);
        EXPECT_TRUE(f.Ask(opcode, c.p1, c.p2)) << int{opcode};
        f.Reset();
        Apply(c.whenTrue, f, 0);
        Apply(c.whenFalse, f, 2);
        EXPECT_FALSE(f.Ask(opcode, c.p1, c.p2)) << int{opcode};
    }
}

TEST(ScriptPartnerConditions, EachPartnerTestAnswersTrueAndFalse) {
    // The partner stands 10 straight ahead, attends to the wrestler and is of the other team.
    const Case cases[] = {
        {144, 0, 0, [](ConditionWorld& f) { f.Slot(2).partner = 4; }, nullptr},
        {144, 0, 0, [](ConditionWorld& f) { f.Slot(2).partner = 2; }, nullptr},
        // Beyond the distance, or outside the cone of 30 degrees either side.
        {145, 20, 30, [](ConditionWorld& f) { f.Slot(0).partnerDistance = 20.5f; }, nullptr},
        {145, 20, 30, [](ConditionWorld& f) { PartnerAtDegrees(f, 35.0f); },
         [](ConditionWorld& f) { PartnerAtDegrees(f, 25.0f); }},
        {145, 20, 30, [](ConditionWorld& f) { PartnerAtDegrees(f, -35.0f); },
         [](ConditionWorld& f) { PartnerAtDegrees(f, -25.0f); }},
        // The partner behind the wrestler.
        {146, 20, 30, nullptr, [](ConditionWorld& f) { PartnerAtDegrees(f, 160.0f); }},
        {146, 20, 30, [](ConditionWorld& f) { PartnerAtDegrees(f, 140.0f); },
         [](ConditionWorld& f) { PartnerAtDegrees(f, -160.0f); }},
        // Seen from the wrestler's position, not its body point, within 45 degrees.
        {147, 0, 0, [](ConditionWorld& f) { PartnerAtDegrees(f, 50.0f); },
         [](ConditionWorld& f) { f.Slot(0).bodyPoint.x = 20.0f; }},
        {147, 0, 0, [](ConditionWorld& f) { f.Slot(0).partnerDistance = 15.5f; },
         [](ConditionWorld& f) { PartnerAtDegrees(f, -40.0f); }},
        // Both in the ring, or the partner on the apron: a straight line. The floor beyond the
        // apron, or at a corner, is out of one.
        {148, 0, 0,
         [](ConditionWorld& f) {
             f.Slot(2).bodyPoint = {50.0f, 0.0f, 50.0f};
         },
         nullptr},
        {148, 0, 0,
         [](ConditionWorld& f) {
             f.Slot(2).bodyPoint = {0.0f, 0.0f, 50.0f};
         },
         [](ConditionWorld& f) {
             f.Slot(2).bodyPoint = {0.0f, 12.0f, 33.0f};
         }},
        {155, 0, 0, StrikeLate, StrikeEarly},
        {155, 0, 0,
         [](ConditionWorld& f) {
             StrikeEarly(f);
             f.Status(2).move = &f.feint;
         },
         StrikeEarly},
        {156, 0, 0, StrikeEarly, StrikeLate},
        {156, 0, 0, [](ConditionWorld& f) { f.Status(2).move = &f.throwMove; }, StrikeLate},
        {175, 0, 0, nullptr, [](ConditionWorld&) { Match().rules.team[2] = 0; }},
    };
    ConditionWorld f;
    for (const Case& c : cases)
        ExpectBothAnswers(f, c);
}

// Partner bytes that name no other wrestler: the wrestler itself, an empty slot, and bytes
// outside 0..5.
constexpr int kNoPartner[] = {0, 4, 6, -1, 127, -128};

TEST(ScriptPartnerConditions, WithoutAPartnerEveryPartnerTestAnswersTrue) {
    ConditionWorld f;
    for (const int partner : kNoPartner) {
        for (const PartnerForm& form : kPartnerForms) {
            if (form.partner >= 192) continue;
            for (const StateCase& c : kStateCases) {
                if (c.opcode != form.own) continue;
                f.Reset();
                Apply(c.whenFalse, f, 0);
                Apply(c.whenFalse, f, 2);
                f.runner.partnerSlot = partner;
                EXPECT_TRUE(f.Ask(form.partner, c.p1, c.p2))
                    << int{form.partner} << " partner " << partner;
            }
        }
        for (const uint8_t opcode : {144, 145, 146, 147, 148, 155, 156, 175}) {
            f.Reset();
            f.Status(2).move = &f.strike;
            f.Status(0).pose.motionTime = 0.0f;
            f.runner.partnerSlot = partner;
            EXPECT_TRUE(f.Ask(opcode, 20, 30)) << int{opcode} << " partner " << partner;
        }
    }
}

TEST(ScriptPartnerConditions, PairAndActionTestsReadTheNamedSlotEvenTheWrestlersOwn) {
    ConditionWorld f;
    for (const PartnerForm& form : kPartnerForms) {
        if (form.partner < 192) continue;
        for (const StateCase& c : kStateCases) {
            if (c.opcode != form.own) continue;
            for (const int partner : kNoPartner) {
                f.Reset();
                Apply(c.whenFalse, f, 0);
                Apply(c.whenFalse, f, 2);
                f.runner.partnerSlot = partner;
                // Only the wrestler's own slot holds a wrestler among these.
                EXPECT_EQ(f.Ask(form.partner), partner != 0)
                    << int{form.partner} << " partner " << partner;
            }
            f.Reset();
            Apply(c.whenTrue, f, 0);
            f.runner.partnerSlot = 0;
            EXPECT_TRUE(f.Ask(form.partner)) << int{form.partner};
        }
    }
}

}  // namespace
}  // namespace bex::test
