#include <algorithm>

#include "match/MatchObjects.h"
#include "match/navigation/NavGraph.h"

namespace bex {

namespace {

// The state flags of the searching wrestler that the gates ask for.
constexpr uint32_t kActive = 0x800;
constexpr uint32_t kInPlay = 0x1000;

}  // namespace

void NavGraph::ResetVisits() {
    if (visits) std::fill_n(visits, kNavNodeCount, NavVisit{});
}

void NavGraph::ResetSearch() {
    startNode = 0;
    targetNode = 0;
    depthLimit = 256;
    bestCost = kNoCost;
    bestPath = {};
    currentPath = {};
    searchingSlot = 0;
}

bool NavGraph::Enterable(const NavNode& node) const {
    // A slot without a wrestler opens no gate.
    const WrestlerSlot* wrestler = Match().wrestlers.Live(searchingSlot);
    const uint32_t state = wrestler ? wrestler->status->flags2 : 0;
    if ((node.gate & NavGate::kActive) && !(state & kActive)) return false;
    if ((node.gate & NavGate::kInPlay) && !(state & kInPlay)) return false;
    return true;
}

void NavGraph::FindPath(uint16_t node, uint16_t depth, uint16_t cost) {
    if (node == kNoNode) {
        bestPath.fill(kNoNode);
        if (startNode >= kNavNodeCount || targetNode >= kNavNodeCount) return;
        node = startNode;
    } else if (node >= kNavNodeCount || !Enterable(nodes_[node])) {
        return;
    }
    // A route never repeats a node, so it fits the paths long before the depth limit.
    if (depth >= depthLimit || depth >= kNavNodeCount || cost >= bestCost) return;
    NavNode& at = nodes_[node];
    if (!at.visit) return;
    NavVisit& visit = *at.visit;
    if ((visit.flags & NavVisit::kVisited) && visit.cost <= cost) return;

    currentPath[depth] = at.id;
    visit.flags |= NavVisit::kVisited;
    visit.cost = cost;
    if (node == targetNode) {
        bestCost = cost;
        std::copy_n(currentPath.begin(), depth + 1, bestPath.begin());
        std::fill(bestPath.begin() + depth + 1, bestPath.end(), kNoNode);
        return;
    }
    for (size_t i = 0; i < at.edgeCount; ++i) {
        const NavEdge& edge = *at.edges[i];
        FindPath(edge.target, static_cast<uint16_t>(depth + 1),
                 static_cast<uint16_t>(cost + edge.cost));
    }
}

}  // namespace bex
