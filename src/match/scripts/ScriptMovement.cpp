/*
 * Turns movement cells into pad input for one tick: routes to a node, straight steering to a
 * point, following the partner and heading for a ring corner. RunMovementOpcode reports each cell
 * as finished whether or not he has arrived, so a script that wants a longer walk must come back
 * to the cell. Corners need extra care because the way there depends on the zone: GoToCorner
 * either steers directly or first routes to a neighbouring apron.
 */
#include <array>
#include <cmath>

#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/scripts/ScriptRoutes.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr uint32_t kClimbButton = 0x40;

struct Corner {
    float x;
    float z;
    // The zone word's bit while the wrestler stands at the corner.
    uint16_t zoneBit;
    // The zones from which the corner is steered to straight; the rest route through the
    // apron nodes.
    std::array<int, 3> steerFrom;
    // Floor node -> apron node to route to.
    std::array<std::array<int, 2>, 2> routes;
};

constexpr std::array<Corner, 4> kCorners = {{
    {-30.3f, 30.3f, 0x1000, {0, 1, 4}, {{{6, 1}, {12, 4}}}},
    {30.3f, 30.3f, 0x2000, {0, 1, 2}, {{{6, 1}, {8, 2}}}},
    {30.3f, -30.3f, 0x4000, {0, 2, 3}, {{{8, 2}, {10, 3}}}},
    {-30.3f, -30.3f, 0x8000, {0, 3, 4}, {{{10, 3}, {12, 4}}}},
}};

bool IsCornerAction(int32_t action) {
    return action == 56 || action == 57;
}

void SteerToCorner(AiScriptRunner& runner, const Corner& corner, bool run) {
    const WrestlerSlot* wrestler = Match().wrestlers.Live(runner.slot);
    if (!wrestler || !runner.record) return;
    uint32_t d = HeadingBitsToward(*wrestler, corner.x, corner.z);
    const WrestlerStatus& status = *wrestler->status;
    // The climb button joins the direction only at this corner and stops once action 56 or 57 is
    // under way, so it is not pressed again during it.
    if ((status.zone & corner.zoneBit) && !IsCornerAction(status.action)) d |= kClimbButton;
    PressInto(*runner.record, d, 0);
    // Running puts the same bits into frame 3 as well as frame 0.
    if (run) PressInto(*runner.record, d, 3);
}

void GoToCorner(AiScriptRunner& runner, int32_t index, bool run) {
    const int zone = Match().navGraph.ZoneOf(runner.slot);
    if (index >= 0 && index < static_cast<int32_t>(kCorners.size())) {
        const Corner& corner = kCorners[static_cast<size_t>(index)];
        for (int from : corner.steerFrom) {
            if (zone == from) return SteerToCorner(runner, corner, run);
        }
        // For corner 1, zone 8 routes to node 2, and zone 2 is in that corner's steerFrom list, so
        // a later run steers. Zone 10 matches neither list and falls through to node 0. A bad
        // index takes the same fallback.
        for (const auto& [fromFloor, toApron] : corner.routes) {
            if (zone == fromFloor) return FollowRoute(runner, toApron, run);
        }
    }
    // On an apron strip this routes to its own zone, which presses nothing.
    FollowRoute(runner, zone >= 1 && zone <= 4 ? zone : 0, run);
}

}  // namespace

bool RunMovementOpcode(AiScriptRunner& runner, const AiScriptCell& cell) {
    switch (cell.opcode) {
        case ScriptOp::kRouteToNode:
            FollowRoute(runner, cell.param1, cell.param2 != 0);
            break;
        case ScriptOp::kGoToPoint:
            GoToPoint(runner, static_cast<float>(cell.param1), static_cast<float>(cell.param2),
                      cell.param3 != 0);
            break;
        case ScriptOp::kRouteToPartner: {
            const int partner = ScriptPartner(runner);
            // A negative partner means there is none. The check guards the slot lookup, and the
            // cell then finishes without a press.
            if (partner >= 0) {
                FollowRoute(runner, Match().navGraph.ZoneOf(partner), cell.param1 != 0);
            }
            break;
        }
        case ScriptOp::kGoToPartner: {
            const int partner = ScriptPartner(runner);
            if (partner >= 0) {
                // Truncation drops the fraction toward zero, so 12.9 becomes 12 and -12.9 becomes
                // -12.
                const Vec3& p = Match().wrestlers.slots[partner].bodyPoint;
                GoToPoint(runner, std::trunc(p.x), std::trunc(p.z), cell.param1 != 0);
            }
            break;
        }
        case ScriptOp::kGoToCorner:
            GoToCorner(runner, cell.param1, cell.param2 != 0);
            break;
        default:
            break;
    }
    // Every movement cell is done after one tick's press.
    return true;
}

}  // namespace bex
