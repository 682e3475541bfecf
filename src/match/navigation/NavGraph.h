#pragma once
#include <array>
#include <cstdint>

#include "match/navigation/NavTables.h"

namespace bex {

// The arena floor as a graph of rectangles, for the routes the behaviour scripts walk.
class NavGraph {
public:
    static constexpr uint16_t kNoNode = 0xFFFF;
    static constexpr uint16_t kNoCost = 0xFFFF;

    NavGraph();
    ~NavGraph();
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    // Fills the nodes' references; allocates only what an earlier run did not. False when the
    // heap is full.
    bool Build();

    // The node of a wrestler: its apron side while it stands on the apron, else the node of its
    // body point; -1 for none and for a slot without a wrestler.
    int16_t ZoneOf(int slot) const;
    // The first node whose rectangle holds the point; -1 for none.
    int16_t NodeAt(float x, float z) const;
    void ResetVisits();
    // The search's start, target, bounds, paths and slot as a fresh graph has them.
    void ResetSearch();
    // Searches from the start node (no node, depth 0, cost 0) to the target node for a route
    // cheaper than the best cost. The caller sets start, target and best cost and resets the
    // visits first; the best path's entry 1 is then the next node.
    void FindPath(uint16_t node, uint16_t depth, uint16_t cost);
    // The edge of node that leads to next; null for none.
    const NavEdge* RouteStep(int node, int next) const;
    // True when b can be walked to from a in a straight line.
    bool IsAdjacent(int a, int b) const;

    const NavNode& Node(size_t index) const { return nodes_[index]; }

    NavHeader* header = nullptr;
    NavVisit* visits = nullptr;
    uint16_t startNode = 0;
    uint16_t targetNode = 0;
    uint16_t depthLimit = 256;
    uint16_t bestCost = kNoCost;
    // Entry 0 is the start; kNoNode after the last node.
    std::array<uint16_t, kNavNodeCount> bestPath{};
    std::array<uint16_t, kNavNodeCount> currentPath{};
    // The wrestler whose state flags open the gated nodes.
    uint8_t searchingSlot = 0;

private:
    bool Enterable(const NavNode& node) const;

    std::array<NavNode, kNavNodeCount> nodes_ = kNavNodes;
};

}  // namespace bex
