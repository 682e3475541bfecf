/*
 * Answers script questions about the wrestler's current partner, the slot held in
 * runner.partnerSlot. Many of them are the wrestler's own state tests asked of another slot, so
 * WrestlerForm translates the opcode and SlotCondition does the work. The rest compare the two
 * wrestlers directly: distance and angle, strike timing, zones and teams. Most names are negative,
 * and true is also the answer when there is no partner to ask about, so a script's alternative
 * direction is taken only when the named situation really holds.
 */
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/scripts/ScriptSlotConditions.h"

namespace bex {

namespace {

constexpr uint8_t kScriptPartnerConditionsStrikeKind = 1;
constexpr float kFrontDistance = 15.0f;
// This is 45 degrees, and the next constant is 315, so together they bound a front cone 90 degrees
// wide.
constexpr float kQuarterTurn = kPi / 4.0f;
constexpr float kSevenQuarterTurns = 7.0f * kPi / 4.0f;

// The wrestler-state test that a partner condition asks of the partner's slot; 0 for none.
int WrestlerForm(int opcode) {
    // The two ranges are mapped by offset, so both number blocks must keep the same order: 151
    // becomes 151 - 149 + 80 = 82, and 160 becomes 160 - 157 + 86 = 89.
    if (opcode >= ScriptOp::kPartnerBodyBelow && opcode <= ScriptOp::kPartnerOutsideZ)
        return opcode - ScriptOp::kPartnerBodyBelow + ScriptOp::kBodyBelow;
    if (opcode >= ScriptOp::kPartnerMoveTypeNot1 && opcode <= ScriptOp::kPartnerNotInCorner)
        return opcode - ScriptOp::kPartnerMoveTypeNot1 + ScriptOp::kMoveTypeNot1;
    // These are mapped one by one because the numbers do not run in step: 172 and 173 map to 102
    // and 101, and 193 maps to 106 while 192 maps to 104.
    switch (opcode) {
        case ScriptOp::kPartnerNotStunned:
            return ScriptOp::kNotStunned;
        case ScriptOp::kPartnerNotVariant:
            return ScriptOp::kNotVariant;
        case ScriptOp::kPartnerHoldsNoItem:
            return ScriptOp::kHoldsNoItem;
        case ScriptOp::kPartnerNotNonCompetitor:
            return ScriptOp::kNotNonCompetitor;
        case ScriptOp::kPartnerNotLegal:
            return ScriptOp::kNotLegal;
        case ScriptOp::kPartnerNotOutsideParticipant:
            return ScriptOp::kNotOutsideParticipant;
        case ScriptOp::kPartnerNotInThrow:
            return ScriptOp::kNotInThrow;
        case ScriptOp::kPartnerNotInRepeatingThrow:
            return ScriptOp::kNotInRepeatingThrow;
        case ScriptOp::kPartnerNotInHold:
            return ScriptOp::kNotInHold;
        case ScriptOp::kPartnerNotInRepeatingHold:
            return ScriptOp::kNotInRepeatingHold;
        case ScriptOp::kPartnerNotPinning:
            return ScriptOp::kNotPinning;
        case ScriptOp::kPartnerNotPinned:
            return ScriptOp::kNotPinned;
        default:
            return 0;
    }
}

// Where the heading from one ground point to another lies seen from the wrestler: 0 straight
// ahead, in 0 to 2 pi.
float RelativeAngle(const WrestlerSlot& w, const Vec3& from, const Vec3& to) {
    // The toolbox is shared by the engine, so both points are written right before Heading reads
    // them, and whatever they held is lost. Ground x and z go into its first two coordinates.
    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = {from.x, from.z, 0.0f};
    toolbox.b = {to.x, to.z, 0.0f};
    return FullTurn(-toolbox.Heading() - (w.facing + w.status->pose.rootYaw));
}

// 145 and 146: true beyond the distance; near, false inside the cone of half-width degrees
// around straight ahead.
bool OutsideCone(const WrestlerSlot& w, const Vec3& from, const Vec3& to, int32_t distance,
                 int32_t degrees) {
    if (w.partnerDistance > static_cast<double>(distance)) return true;
    const double angle = RelativeAngle(w, from, to) / kRadiansPerDegree;
    // Straight ahead is both 0 and 360, so the cone needs a test at each end. With 30 degrees,
    // angles 20 and 340 are inside and answer false; exactly 30 is outside and answers true.
    return !(angle < degrees || angle > 360.0 - degrees);
}

// 155 and 156: whether the partner's strike, one that can hit, ended its active window before
// the wrestler's motion time; none when the partner's move is no such strike.
int StrikeWindowPassed(const WrestlerSlot& w, const WrestlerSlot& partner) {
    const DescB* move = partner.status->move;
    // The result has three values: -1 for no such strike, 0 while the window has not passed and 1
    // after it. The callers rely on -1 differing from both others.
    if (!move || move->kind != kScriptPartnerConditionsStrikeKind || move->AttackParts() == 0)
        return -1;
    return move->Kind1WindowEnd() < w.status->pose.motionTime ? 1 : 0;
}

}  // namespace

bool RunPartnerCondition(AiScriptRunner& runner, const AiScriptCell& cell) {
    const int opcode = cell.opcode;
    // These ask the slot the partner byte names even when it is the wrestler's own.
    if (opcode >= ScriptOp::kPartnerNotInThrow)
        return SlotCondition(WrestlerForm(opcode), runner.partnerSlot, cell);

    WrestlerSlots& slots = Match().wrestlers;
    const WrestlerSlot* w = slots.Live(runner.slot);
    const WrestlerSlot* partner =
        runner.partnerSlot == runner.slot ? nullptr : slots.Live(runner.partnerSlot);
    // The wrestler's own slot counts as no partner here, because it was turned into null above.
    if (!w || !partner) return true;

    // Zero is free to mean no translation, as no wrestler test has that number; such opcodes go on
    // to the switch.
    if (const int form = WrestlerForm(opcode)) return SlotCondition(form, runner.partnerSlot, cell);
    switch (opcode) {
        case ScriptOp::kPartnerTargetsAnother:
            return partner->partner != runner.slot;
        case ScriptOp::kPartnerFarOrBehind:
            return OutsideCone(*w, w->bodyPoint, partner->bodyPoint, cell.param1, cell.param2);
        // The points are swapped, so the heading runs from the partner to the wrestler, while the
        // facing used is still the wrestler's own.
        case ScriptOp::kPartnerFarOrFacingAway:
            return OutsideCone(*w, partner->bodyPoint, w->bodyPoint, cell.param1, cell.param2);
        // Beyond 15 units he is not in front, whatever the angle. Nearer, an angle of 30 degrees
        // answers false and 90 answers true. The heading starts from position here, not from
        // bodyPoint as in the cone tests.
        case ScriptOp::kPartnerNotInFront: {
            if (w->partnerDistance > kFrontDistance) return true;
            const float angle = RelativeAngle(*w, w->position, partner->bodyPoint);
            return !(angle < kQuarterTurn || angle > kSevenQuarterTurns);
        }
        case ScriptOp::kPartnerNotAdjacent: {
            const NavGraph& nav = Match().navGraph;
            return !nav.IsAdjacent(nav.ZoneOf(runner.slot), nav.ZoneOf(runner.partnerSlot));
        }
        // Without a strike that can hit, the -1 makes both this test and the next answer true, so
        // they are not opposites.
        case ScriptOp::kPartnerStrikeEnded:
            return StrikeWindowPassed(*w, *partner) != 0;
        case ScriptOp::kPartnerStrikeNotEnded:
            return StrikeWindowPassed(*w, *partner) != 1;
        case ScriptOp::kPartnerNotTeammate:
            return !Match().rules.SameTeam(runner.slot, runner.partnerSlot);
        default:
            return true;
    }
}

}  // namespace bex
