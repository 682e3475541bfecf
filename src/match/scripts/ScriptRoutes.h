#pragma once
#include <cstdint>

namespace bex {

class AiScriptRunner;
struct WrestlerSlot;

// The slot the running script's partner byte names; -1 when it names the wrestler itself or
// no loaded wrestler.
int ScriptPartner(const AiScriptRunner& runner);

// One step of the wrestler along the script's cached route to the target node: the edge's
// direction, taken afresh every 15th call (5th when running), and the presses its kind asks
// for at the ropes and the apron. Nothing is pressed in the target node, off the graph, for a
// node outside the graph or when no route leads there.
void FollowRoute(AiScriptRunner& runner, int32_t target, bool run);

// Steers straight to the point when it can be walked to from the wrestler's zone, else takes
// the route toward the point's node.
void GoToPoint(AiScriptRunner& runner, float x, float z, bool run);

// Ground-plane distance from the wrestler's body point to (x, z).
float GroundDistance(const WrestlerSlot& wrestler, float x, float z);

}  // namespace bex
