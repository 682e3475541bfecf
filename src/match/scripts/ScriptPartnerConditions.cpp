#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/scripts/ScriptSlotConditions.h"

namespace bex {

namespace {

constexpr uint8_t kStrikeKind = 1;
constexpr float kFrontDistance = 15.0f;
constexpr float kQuarterTurn = kPi / 4.0f;
constexpr float kSevenQuarterTurns = 7.0f * kPi / 4.0f;

// The wrestler-state test that a partner condition asks of the partner's slot; 0 for none.
int WrestlerForm(int opcode) {
    if (opcode >= 149 && opcode <= 154) return opcode - 69;  // 80 to 85
    if (opcode >= 157 && opcode <= 168) return opcode - 71;  // 86 to 97
    switch (opcode) {
        case 169:
            return 98;
        case 170:
            return 99;
        case 171:
            return 100;
        case 172:
            return 102;
        case 173:
            return 101;
        case 174:
            return 103;
        case 192:
            return 104;
        case 193:
            return 106;
        case 194:
            return 107;
        case 195:
            return 108;
        case 196:
            return 109;
        case 197:
            return 110;
        default:
            return 0;
    }
}

// Where the heading from one ground point to another lies seen from the wrestler: 0 straight
// ahead, in 0 to 2 pi.
float RelativeAngle(const WrestlerSlot& w, const Vec3& from, const Vec3& to) {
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
    return !(angle < degrees || angle > 360.0 - degrees);
}

// 155 and 156: whether the partner's strike, one that can hit, ended its active window before
// the wrestler's motion time; none when the partner's move is no such strike.
int StrikeWindowPassed(const WrestlerSlot& w, const WrestlerSlot& partner) {
    const DescB* move = partner.status->move;
    if (!move || move->kind != kStrikeKind || move->AttackParts() == 0) return -1;
    return move->Kind1WindowEnd() < w.status->pose.motionTime ? 1 : 0;
}

}  // namespace

bool RunPartnerCondition(AiScriptRunner& runner, const AiScriptCell& cell) {
    const int opcode = cell.opcode;
    // These ask the slot the partner byte names even when it is the wrestler's own.
    if (opcode >= 192) return SlotCondition(WrestlerForm(opcode), runner.partnerSlot, cell);

    WrestlerSlots& slots = Match().wrestlers;
    const WrestlerSlot* w = slots.Live(runner.slot);
    const WrestlerSlot* partner =
        runner.partnerSlot == runner.slot ? nullptr : slots.Live(runner.partnerSlot);
    if (!w || !partner) return true;

    if (const int form = WrestlerForm(opcode)) return SlotCondition(form, runner.partnerSlot, cell);
    switch (opcode) {
        case 144:
            return partner->partner != runner.slot;
        case 145:
            return OutsideCone(*w, w->bodyPoint, partner->bodyPoint, cell.param1, cell.param2);
        case 146:
            return OutsideCone(*w, partner->bodyPoint, w->bodyPoint, cell.param1, cell.param2);
        case 147: {
            if (w->partnerDistance > kFrontDistance) return true;
            const float angle = RelativeAngle(*w, w->position, partner->bodyPoint);
            return !(angle < kQuarterTurn || angle > kSevenQuarterTurns);
        }
        case 148: {
            const NavGraph& nav = Match().navGraph;
            return !nav.IsAdjacent(nav.ZoneOf(runner.slot), nav.ZoneOf(runner.partnerSlot));
        }
        case 155:
            return StrikeWindowPassed(*w, *partner) != 0;
        case 156:
            return StrikeWindowPassed(*w, *partner) != 1;
        case 175:
            return !Match().rules.SameTeam(runner.slot, runner.partnerSlot);
        default:
            return true;
    }
}

}  // namespace bex
