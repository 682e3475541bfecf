/*
 * Walks a wrestler to the place his role gives him and, in tag matches, lines up the legal man and
 * his waiting partner for a tag. RunHomeOpcode checks the runner and hands over to GoHome or
 * CoordinateTag. Both work one tick at a time: they read zone and position afresh, then route over
 * the navigation graph while the zone is wrong and steer straight once it is right. True means the
 * errand is still on, and false ends it. Nothing is stored here between ticks, so a wrestler who
 * gets knocked away simply starts walking again.
 */
#include <cmath>

#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptOpcodeNumbers.h"
#include "match/scripts/ScriptOpcodes.h"
#include "match/scripts/ScriptPressing.h"
#include "match/scripts/ScriptRoutes.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr int kRing = 0;

struct Point {
    float x;
    float z;
};

// Home and line-up points exist for teams 0 and 1 only.
bool HasHomePoints(int slot) {
    return Match().rules.team[static_cast<size_t>(slot)] <= 1;
}

bool IsTeam0(int slot) {
    return Match().rules.team[static_cast<size_t>(slot)] == 0;
}

// Where a waiting partner stands outside the ropes, by the half of the ring he is in.
Point WaitingPoint(const WrestlerSlot& wrestler, bool team0) {
    // Team 0 waits by the negative corner and the other team by the positive one; this picks which
    // of the two ropes there. A team 0 wrestler at (-20, -40) has x above z and gets (-25, -34).
    // Equal coordinates fall to the other rope.
    const bool xSide = wrestler.bodyPoint.x > wrestler.bodyPoint.z;
    if (team0) return xSide ? Point{-25.0f, -34.0f} : Point{-34.0f, -25.0f};
    return xSide ? Point{34.0f, 25.0f} : Point{25.0f, 34.0f};
}

// The floor node in front of the side of the ring the wrestler is on.
int OutsideHomeNode(const WrestlerSlot& wrestler) {
    const float x = wrestler.bodyPoint.x;
    const float z = wrestler.bodyPoint.z;
    // The two diagonals through the centre cut the floor into four sides. (50, 0) gives 8, (0,
    // -50) gives 10, (0, 50) gives 6 and (-50, 0) gives 12.
    if (x > z) return x > -z ? 8 : 10;
    return x > -z ? 6 : 12;
}

// False once the wrestler stands within reach of the point; otherwise a step toward it.
bool Approach(AiScriptRunner& runner, const WrestlerSlot& wrestler, Point home, float reach,
              bool run) {
    if (GroundDistance(wrestler, home.x, home.z) <= reach) return false;
    GoToPoint(runner, home.x, home.z, run);
    return true;
}

bool GoHome(AiScriptRunner& runner, const WrestlerSlot& wrestler, bool run) {
    const MatchRules& rules = Match().rules;
    const NavGraph& graph = Match().navGraph;
    const int slot = runner.slot;
    const uint8_t flags = rules.participantFlags[static_cast<size_t>(slot)];
    const bool team0 = IsTeam0(slot);
    const int zone = graph.ZoneOf(slot);

    // The flags are tested in order and the first one set decides, so an outside participant goes
    // to his floor spot even if another flag is set too.
    if (flags & ParticipantFlag::kOutsideRing) {
        return Approach(runner, wrestler, team0 ? Point{-20.0f, -45.0f} : Point{20.0f, 45.0f}, 5.0f,
                        run);
    }
    if (flags & ParticipantFlag::kLegal) {
        // Steering in a straight line starts only inside the ring; from any other zone the route
        // has to bring him in first.
        if (zone != kRing) {
            FollowRoute(runner, kRing, run);
            return true;
        }
        return Approach(runner, wrestler, team0 ? Point{-30.0f, -30.0f} : Point{30.0f, 30.0f}, 4.0f,
                        run);
    }
    if (flags & ParticipantFlag::kOut) {
        // The node is chosen again from his current position each tick, so it can change while he
        // walks around the ring. Arrival is judged by zone alone, without a distance.
        const int node = OutsideHomeNode(wrestler);
        if (zone == node) return false;
        FollowRoute(runner, node, run);
        return true;
    }
    if (!(rules.ruleWord & RuleFlag::kPartnerMode)) return true;
    const Point home = WaitingPoint(wrestler, team0);
    const int node = graph.NodeAt(home.x, home.z);
    // Once on the right apron node he steers to the exact point and has arrived within 5 units of
    // it.
    if (zone == node) return Approach(runner, wrestler, home, 5.0f, run);
    FollowRoute(runner, node, run);
    return true;
}

bool Within(float a, float b, float reach) {
    return std::fabs(a - b) <= reach;
}

// The legal man walks to the rope in front of his partner on the apron and, lined up with him,
// reaches for the tag half of the time.
bool LineUpLegal(AiScriptRunner& runner, const WrestlerSlot& wrestler, int mate, bool run) {
    const MatchRules& rules = Match().rules;
    const NavGraph& graph = Match().navGraph;
    const WrestlerSlot& q = Match().wrestlers.slots[static_cast<size_t>(mate)];
    const bool team0 = IsTeam0(runner.slot);
    const bool qxSide = q.bodyPoint.x > q.bodyPoint.z;
    // The target starts at the team's corner, and one coordinate is then taken from the partner so
    // the two face each other across the rope. For team 0 with the partner at (-25.7, -34), x is
    // above z, so target.x becomes -25 and target.z stays -28.
    Point target = team0 ? Point{-28.0f, -28.0f} : Point{28.0f, 28.0f};
    if (qxSide == team0) {
        target.x = std::trunc(q.bodyPoint.x);
    } else {
        target.z = std::trunc(q.bodyPoint.z);
    }

    if (graph.ZoneOf(runner.slot) != kRing) {
        FollowRoute(runner, kRing, run);
        return true;
    }
    if (GroundDistance(wrestler, target.x, target.z) > 1.0f) {
        GoToPoint(runner, target.x, target.z, run);
        return true;
    }

    const int qZone = graph.ZoneOf(mate);
    // Each team has two apron zones of its own, 3 and 4 for team 0, 1 and 2 for the other. If the
    // partner is elsewhere, either man is out of the corner, or the partner's action is neither 48
    // nor 50, the legal man holds his place without pressing.
    const bool qOnOwnApron = team0 ? (qZone == 3 || qZone == 4) : (qZone == 1 || qZone == 2);
    const int32_t qAction = q.status->action;
    if (!qOnOwnApron || !rules.IsInOwnCorner(runner.slot) || !rules.IsInOwnCorner(mate) ||
        (qAction != 48 && qAction != 50)) {
        return true;
    }
    const Vec3& own = wrestler.bodyPoint;
    const Vec3& qp = q.bodyPoint;
    uint32_t command = 0;
    // Only the coordinate along the shared rope is compared, as the rope itself keeps them apart
    // on the other. More than 5 units off leaves the command at 0, which means no press.
    if (team0) {
        command = qxSide ? (Within(own.x, qp.x, 5.0f) ? 0x44 : 0)
                         : (Within(own.z, qp.z, 5.0f) ? 0x48 : 0);
    } else {
        command = qxSide ? (Within(own.z, qp.z, 5.0f) ? 0x50 : 0)
                         : (Within(own.x, qp.x, 5.0f) ? 0x42 : 0);
    }
    // The draw is made only when there is a command to give, so waiting out of line uses up no
    // random numbers. An odd draw presses.
    if (command && (Shell().random.Next() & 1)) PressInto(*runner.record, command, 0);
    return true;
}

// The waiting partner stands on his apron and reaches for the tag once the legal man stands
// lined up in front of him.
bool LineUpWaiting(AiScriptRunner& runner, const WrestlerSlot& wrestler, int mate, bool run) {
    const MatchRules& rules = Match().rules;
    const NavGraph& graph = Match().navGraph;
    const WrestlerSlot& q = Match().wrestlers.slots[static_cast<size_t>(mate)];
    const bool team0 = IsTeam0(runner.slot);
    // The point depends on which side of the diagonal he is on now, so it is worked out again each
    // tick, and the node below must follow from it.
    const Point target = WaitingPoint(wrestler, team0);

    const int node = graph.NodeAt(target.x, target.z);
    if (graph.ZoneOf(runner.slot) != node) {
        FollowRoute(runner, node, run);
        return true;
    }
    if (GroundDistance(wrestler, target.x, target.z) > 2.0f) {
        GoToPoint(runner, target.x, target.z, run);
        return true;
    }

    const int32_t qAction = q.status->action;
    // He reaches only while the legal man is in the ring, both are in their own corner and the
    // legal man's action is 0, 1 or 17.
    if (graph.ZoneOf(mate) != kRing || !rules.IsInOwnCorner(runner.slot) ||
        !rules.IsInOwnCorner(mate) || (qAction != 0 && qAction != 1 && qAction != 17)) {
        return true;
    }
    const Vec3& own = wrestler.bodyPoint;
    const Vec3& qp = q.bodyPoint;
    const bool xSide = own.x > own.z;
    uint32_t command = 0;
    if (team0) {
        command =
            xSide ? (Within(qp.x, own.x, 5.0f) ? 0x42 : 0) : (Within(qp.z, own.z, 5.0f) ? 0x50 : 0);
    } else {
        command =
            xSide ? (Within(qp.z, own.z, 5.0f) ? 0x48 : 0) : (Within(qp.x, own.x, 5.0f) ? 0x44 : 0);
    }
    // Unlike the legal man, he presses on each tick the two are lined up, without a draw. For team
    // 0 at (-25, -34), a mate at x -28 is 3 units off and gives 0x42; at x -31 he is 6 off and
    // gives nothing.
    if (command) PressInto(*runner.record, command, 0);
    return true;
}

bool CoordinateTag(AiScriptRunner& runner, const WrestlerSlot& wrestler, bool run) {
    const MatchRules& rules = Match().rules;
    const int slot = runner.slot;
    const uint8_t flags = rules.participantFlags[static_cast<size_t>(slot)];
    if (!(rules.ruleWord & RuleFlag::kPartnerMode) || (flags & ParticipantFlag::kNotInPlay)) {
        return false;
    }
    const int mate = rules.FindTagPartner(slot);
    // This must come before the line-up methods, which index the slots by mate without checking
    // it. Those methods return true on every path, so the tag errand ends only through the checks
    // here.
    if (!Match().wrestlers.Live(mate)) return false;
    if (flags & ParticipantFlag::kLegal) return LineUpLegal(runner, wrestler, mate, run);
    return LineUpWaiting(runner, wrestler, mate, run);
}

}  // namespace

bool RunHomeOpcode(AiScriptRunner& runner, const AiScriptCell& cell) {
    const WrestlerSlot* wrestler = Match().wrestlers.Live(runner.slot);
    // Without a home point there is nowhere to go: the wrestler counts as arrived.
    if (!wrestler || !runner.record || !runner.script || !HasHomePoints(runner.slot)) {
        return false;
    }
    const bool run = cell.param1 != 0;
    if (cell.opcode == ScriptOp::kGoHome) return GoHome(runner, *wrestler, run);
    if (cell.opcode == ScriptOp::kCoordinateTag) return CoordinateTag(runner, *wrestler, run);
    return false;
}

}  // namespace bex
