/*
 * Builds the arena's navigation graph from constant tables and answers position and neighbour
 * queries on it. Build links each node to its visit record, its edges and its straight-line list;
 * RouteStep and IsAdjacent then read those links. Visits, header and edge arrays live on the game
 * heap and belong to the graph, while edges and straight-line lists point into the tables.
 */
#include "match/navigation/NavGraph.h"

#include <memory>

#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

// The actions of a wrestler standing on the apron.
bool OnApron(int32_t action) {
    return (action >= 48 && action <= 51) || action == 248;
}

bool Holds(const NavNode& node, float x, float z) {
    // Bounds count as inside, so a point on a shared border fits both rectangles. A NaN coordinate
    // fits none.
    return node.xFrom <= x && x <= node.xTo && node.zFrom <= z && z <= node.zTo;
}

template <class T>
T* HeapArray(size_t count) {
    // The allocation is raw memory, so the elements are value-constructed before use; null is
    // passed on for the caller to check.
    auto* block = static_cast<T*>(MemAlloc(count * sizeof(T)));
    if (block) std::uninitialized_value_construct_n(block, count);
    return block;
}

}  // namespace

NavGraph::NavGraph() {
    bestPath.fill(kNoNode);
    currentPath.fill(kNoNode);
}

NavGraph::~NavGraph() {
    // Without a game there is no heap the graph could hold anything in.
    if (!HasContext()) return;
    for (NavNode& node : nodes_)
        MemFree(node.edges);
    MemFree(visits);
    HeapDelete(header);
}

bool NavGraph::Build() {
    // Blocks from an earlier run are kept, so Build can be called again after a failure or for a
    // new match.
    if (!header) header = HeapNew<NavHeader>();
    if (!visits) visits = HeapArray<NavVisit>(kNavNodeCount);
    if (!header || !visits) return false;
    *header = {.built = 1, .nodeCount = kNavNodeCount, .nodes = nodes_.data()};
    ResetVisits();

    size_t edgeAt = 0;
    size_t lineAt = 0;
    for (size_t i = 0; i < kNavNodeCount; ++i) {
        NavNode& node = nodes_[i];
        node.visit = &visits[i];

        // Each list in the table is a count followed by that many entries: a count of 3 at
        // position 0 has its entries at 1 to 3, and the next node's count is at 4. The nodes must
        // be walked in order for this.
        const uint8_t edgeCount = kNavEdgeLists[edgeAt];
        if (!node.edges) node.edges = HeapArray<const NavEdge*>(edgeCount);
        if (!node.edges) return false;
        // Set only once the array exists, so the count never promises edges that aren't there.
        node.edgeCount = edgeCount;
        for (size_t k = 0; k < edgeCount; ++k)
            node.edges[k] = &kNavEdges[kNavEdgeLists[edgeAt + 1 + k]];
        edgeAt += 1 + edgeCount;

        node.straightLineCount = kNavStraightLines[lineAt];
        node.straightLines = &kNavStraightLines[lineAt + 1];
        lineAt += 1 + node.straightLineCount;
    }
    return true;
}

int16_t NavGraph::ZoneOf(int slot) const {
    const WrestlerSlot* wrestler = Match().wrestlers.Live(slot);
    if (!wrestler) return -1;
    const WrestlerStatus& status = *wrestler->status;
    // A side outside 0..3 means none, negative ones included.
    const auto side = static_cast<uint8_t>(status.apronSide);
    // Apron sides 0 to 3 answer as nodes 1 to 4, whatever the body point says.
    if (OnApron(status.action) && side < 4) return static_cast<int16_t>(side + 1);
    return NodeAt(wrestler->bodyPoint.x, wrestler->bodyPoint.z);
}

int16_t NavGraph::NodeAt(float x, float z) const {
    for (const NavNode& node : nodes_) {
        // The first match wins, so table order decides who owns a shared border.
        if (Holds(node, x, z)) return static_cast<int16_t>(node.id);
    }
    return -1;
}

const NavEdge* NavGraph::RouteStep(int node, int next) const {
    if (node < 0 || node >= static_cast<int>(kNavNodeCount)) return nullptr;
    const NavNode& from = nodes_[node];
    for (size_t i = 0; i < from.edgeCount; ++i) {
        if (from.edges[i]->target == next) return from.edges[i];
    }
    return nullptr;
}

bool NavGraph::IsAdjacent(int a, int b) const {
    // Comes before the range check, so two equal values count as adjacent even when both are -1.
    if (a == b) return true;
    if (a < 0 || a >= static_cast<int>(kNavNodeCount) || b < 0) return false;
    const NavNode& from = nodes_[a];
    for (size_t i = 0; i < from.straightLineCount; ++i) {
        // Looks in a's list only; the answer for b to a depends on b's own list.
        if (from.straightLines[i] == b) return true;
    }
    return false;
}

}  // namespace bex
