#include "match/scripts/ScriptRoutes.h"

#include <cmath>

#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"
#include "match/scripts/ScriptPressing.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr int32_t kRunning = 2;
constexpr uint32_t kRopeButton = 0x40;
// The zone word's apron-band bit of side 0; sides 1 to 3 follow.
constexpr uint16_t kApronBand = 0x100;
constexpr float kApronEnd = 24.9f;
constexpr int32_t kRefreshCalls = 15;
constexpr int32_t kRunRefreshCalls = 5;

enum EdgeKind : uint8_t { kFloor = 0, kRope = 1, kAlongApron = 2, kOverRopes = 3 };

bool IsNode(int32_t node) {
    return node >= 0 && node < static_cast<int32_t>(kNavNodeCount);
}

// The apron side (0 to 3) whose band bit the zone word has and whose apron node (1 to 4) the
// route leaves or enters; -1 for none.
int ApronBandSide(uint16_t zoneWord, int from, int to) {
    for (int side = 0; side < 4; ++side) {
        const int node = side + 1;
        if ((from == node || to == node) && (zoneWord & (kApronBand << side))) return side;
    }
    return -1;
}

// The apron side in front of a floor node 6, 8, 10 or 12; -1 for any other node.
int FloorSide(int node) {
    switch (node) {
        case 6:
            return 0;
        case 8:
            return 1;
        case 10:
            return 2;
        case 12:
            return 3;
        default:
            return -1;
    }
}

// Searches the graph afresh when the wrestler's zone or the target changed since the last
// search. A search that finds nothing leaves no edge, whatever the graph's last path was, and
// is tried again on the next call: a wrestler standing still would otherwise never get a route
// once the gates open.
void Replan(AiScript& script, int16_t zone, int32_t target) {
    if (zone == script.routeStart && target == script.routeTarget && script.routeEdge) return;
    script.routeStart = zone;
    script.routeTarget = static_cast<int16_t>(target);
    script.routeNext = -1;
    script.routeEdge = nullptr;

    NavGraph& graph = Match().navGraph;
    graph.startNode = static_cast<uint16_t>(zone);
    graph.targetNode = static_cast<uint16_t>(target);
    graph.bestCost = NavGraph::kNoCost;
    graph.ResetVisits();
    graph.FindPath(NavGraph::kNoNode, 0, 0);
    if (graph.bestCost == NavGraph::kNoCost || graph.bestPath[0] != zone) return;
    const uint16_t next = graph.bestPath[1];
    if (next >= kNavNodeCount) return;
    script.routeNext = static_cast<int16_t>(next);
    script.routeEdge = graph.RouteStep(zone, next);
}

}  // namespace

int ScriptPartner(const AiScriptRunner& runner) {
    if (runner.partnerSlot == runner.slot || !Match().wrestlers.Live(runner.partnerSlot)) {
        return -1;
    }
    return runner.partnerSlot;
}

void FollowRoute(AiScriptRunner& runner, int32_t target, bool run) {
    const WrestlerSlot* wrestler = Match().wrestlers.Live(runner.slot);
    if (!wrestler || !runner.script || !runner.record) return;
    AiScript& script = *runner.script;
    const int16_t zone = Match().navGraph.ZoneOf(runner.slot);
    if (zone < 0 || zone == target || !IsNode(target)) return;

    Replan(script, zone, target);
    const NavEdge* edge = script.routeEdge;
    if (!edge) return;

    const WrestlerStatus& status = *wrestler->status;
    const bool running = status.action == kRunning;
    uint32_t d = HeadingBits(FullTurn(edge->heading));
    bool silent = false;
    bool repeat = true;
    switch (edge->kind) {
        case kRope:
            if (ApronBandSide(status.zone, script.routeStart, script.routeNext) >= 0) {
                if (running) {
                    silent = true;
                } else {
                    d |= kRopeButton;
                    run = false;
                    repeat = false;
                }
            }
            break;
        case kAlongApron: {
            const bool alongX = status.apronSide == 0 || status.apronSide == 2;
            const bool alongZ = status.apronSide == 1 || status.apronSide == 3;
            const float x = wrestler->position.x;
            const float z = wrestler->position.z;
            if ((alongX && std::fabs(x) >= kApronEnd) || (alongZ && std::fabs(z) >= kApronEnd)) {
                run = true;
            }
            break;
        }
        case kOverRopes: {
            if (running) {
                d |= kRopeButton;
                repeat = false;
            }
            // The floor node's side decides which band bit counts, in either direction.
            const int floorNode = script.routeStart == 0 ? script.routeNext : script.routeStart;
            const int side = FloorSide(floorNode);
            if (side >= 0 && (status.zone & (kApronBand << side))) {
                run = true;
                repeat = false;
            }
            break;
        }
        default:
            break;
    }

    if (repeat && script.repeatCounter != 0) d = script.lastHeld;
    ++script.repeatCounter;
    if (script.repeatCounter >= (run ? kRunRefreshCalls : kRefreshCalls)) script.repeatCounter = 0;

    if (silent) return;
    PressInto(*runner.record, d, 0);
    if (run) PressInto(*runner.record, d, 3);
}

void GoToPoint(AiScriptRunner& runner, float x, float z, bool run) {
    const NavGraph& graph = Match().navGraph;
    const int16_t node = graph.NodeAt(x, z);
    if (graph.IsAdjacent(graph.ZoneOf(runner.slot), node)) {
        SteerToward(runner, x, z, run);
    } else {
        FollowRoute(runner, node, run);
    }
}

float GroundDistance(const WrestlerSlot& wrestler, float x, float z) {
    const float dx = wrestler.bodyPoint.x - x;
    const float dz = wrestler.bodyPoint.z - z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace bex
