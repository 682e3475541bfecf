/*
 * Checks the navigation graph that wrestlers use to find their way between zones. Build turns
 * constant tables into nodes with shared edge records, FindPath searches them for the cheapest
 * route, and ZoneOf, RouteStep and IsAdjacent answer single questions. The search takes its inputs
 * from fields of the graph and from the status of the searching wrestler, so the fixture sets
 * these before each call. Expected values are those of the real tables, so a change to the tables
 * must be matched here.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "common/MathConstants.h"
#include "engine/EngineTestSupport.h"
#include "match/navigation/NavGraph.h"
#include "shell/memory/GameHeap.h"
#include "support/BootedGame.h"

namespace bex::test {
namespace {

// Bits of the searching wrestler's flags2 that decide which nodes a route may enter.
constexpr uint32_t kActive = 0x800;
constexpr uint32_t kInPlay = 0x1000;
constexpr uint16_t kNone = NavGraph::kNoNode;

// A game whose graph is built, with a wrestler in slot 0 that does the searching.
class NavFixture {
public:
    NavFixture() {
        EXPECT_TRUE(graph.Build());
        WrestlerSlot& s = game.game->wrestlers.slots[0];
        s.controller = 5;
        s.loaded = 1;
        s.status = HeapNew<WrestlerStatus>();
        graph.searchingSlot = 0;
    }

    WrestlerSlot& Wrestler() { return game.game->wrestlers.slots[0]; }

    // The nodes of the best path, in order.
    std::vector<uint16_t> Route(uint16_t start, uint16_t target) {
        graph.startNode = start;
        graph.targetNode = target;
        graph.bestCost = NavGraph::kNoCost;
        graph.ResetVisits();
        graph.FindPath(kNone, 0, 0);
        std::vector<uint16_t> path;
        for (uint16_t node : graph.bestPath) {
            if (node == kNone) break;
            path.push_back(node);
        }
        return path;
    }

    EngineGame game;
    // Declared after the game because it refers into it, and members are initialised in order of
    // declaration.
    NavGraph& graph = game.game->navGraph;
};

// Cost follows from an edge's kind through the small table, and each node points at the visit
// record with its own index. The second Build must reuse the memory of the first and leave a graph
// that can still be searched.
TEST(NavGraph, BuildsEveryNodeFromTheTablesAndAgainWithoutAllocating) {
    NavFixture f;
    ASSERT_NE(f.graph.header, nullptr);
    EXPECT_EQ(f.graph.header->nodeCount, kNavNodeCount);

    constexpr uint8_t kCostOfKind[] = {1, 2, 4, 3};
    size_t references = 0;
    std::set<const NavEdge*> records;
    for (size_t i = 0; i < kNavNodeCount; ++i) {
        const NavNode& node = f.graph.Node(i);
        EXPECT_EQ(node.id, i);
        EXPECT_EQ(node.visit, &f.graph.visits[i]);
        for (size_t k = 0; k < node.edgeCount; ++k) {
            const NavEdge& edge = *node.edges[k];
            EXPECT_LT(edge.target, kNavNodeCount) << "node " << i;
            // Fatal on failure, because the kind indexes the four costs on the next line.
            ASSERT_LT(edge.kind, 4) << "node " << i;
            EXPECT_EQ(edge.cost, kCostOfKind[edge.kind]) << "node " << i;
            records.insert(&edge);
        }
        references += node.edgeCount;
    }
    // Nodes hold 134 edge references but only 126 distinct records, since identical edges are
    // shared. Changing a record through one node would therefore change it for the others too.
    EXPECT_EQ(references, 134u);
    EXPECT_EQ(records.size(), 126u);

    const uint32_t used = f.game.HeapUsed();
    EXPECT_TRUE(f.graph.Build());
    EXPECT_EQ(f.game.HeapUsed(), used);
    EXPECT_EQ(f.Route(5, 7), (std::vector<uint16_t>{5, 6, 7}));
}

TEST(NavGraph, TheThirdInitChainBuildsIt) {
    BootedGame booted;
    const NavGraph& graph = booted.Game().navGraph;
    ASSERT_NE(graph.header, nullptr);
    EXPECT_EQ(graph.header->built, 1);
    EXPECT_TRUE(graph.IsAdjacent(6, 30));
}

// In the apron actions tested, sides 0 to 3 give zone side + 1 whatever the position, so side 3 at
// (50, 50) gives 4. Another action or a side outside that range falls back to the rectangles,
// whose edges count as inside. A point in none of them gives -1, as does the slot that was not
// filled.
TEST(NavGraph, ZoneIsTheApronSideOnTheApronElseTheFirstRectangle) {
    NavFixture f;
    WrestlerSlot& s = f.Wrestler();
    struct Case {
        int32_t action;
        int8_t apronSide;
        float x, z;
        int16_t zone;
    };
    const Case cases[] = {
        {48, 2, 0, 0, 3},    {248, 0, 0, 0, 1},     {51, 3, 50, 50, 4},   {49, 1, 0, 0, 2},
        {0, 2, 0, 0, 0},     {52, 2, 0, 0, 0},      {48, 4, 0, 0, 0},     {48, -1, 50, 50, 7},
        {48, -128, 0, 0, 0}, {0, 0, 30.5f, 0, -1},  {0, 0, 0, 35, 1},     {0, 0, 30, -30, 0},
        {0, 0, 0, 330, 30},  {0, 0, -120, 300, 33}, {0, 0, 500, 500, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " side " << int{c.apronSide}
                                        << " at " << c.x << ", " << c.z);
        s.status->action = c.action;
        s.status->apronSide = c.apronSide;
        s.bodyPoint = {c.x, 12, c.z};
        EXPECT_EQ(f.graph.ZoneOf(0), c.zone);
    }
    EXPECT_EQ(f.graph.ZoneOf(1), -1);
}

// The flags are checked on entering a node, not on leaving one: 0 to 6 works with no flags, yet 6
// to 0 fails with kInPlay alone. From 1 to 3 the way through 0 costs 4, but without kActive node 0
// is closed and the detour through 2 costs 8. A start equal to its target costs 0.
TEST(NavGraph, FindsTheCheapestRouteThroughTheNodesTheWrestlerMayEnter) {
    NavFixture f;
    struct Case {
        uint16_t start, target;
        uint32_t state;
        std::vector<uint16_t> path;
        uint16_t cost;
    };
    // In order: a short route after a long one must not keep the long one's tail.
    const Case cases[] = {
        {13, 30, 0, {13, 10, 9, 8, 7, 6, 14, 17, 20, 27, 30}, 10},
        {0, 6, kActive | kInPlay, {0, 6}, 3},
        {0, 6, kInPlay, {0, 6}, 3},
        {0, 6, 0, {0, 6}, 3},
        {5, 7, 0, {5, 6, 7}, 2},
        {6, 10, kActive | kInPlay, {6, 5, 12, 11, 10}, 4},
        {1, 3, kActive | kInPlay, {1, 0, 3}, 4},
        {1, 3, kInPlay, {1, 2, 3}, 8},
        {6, 1, kActive | kInPlay, {6, 1}, 2},
        {6, 6, 0, {6}, 0},
        {6, 1, kActive, {}, NavGraph::kNoCost},
        {6, 0, kInPlay, {}, NavGraph::kNoCost},
        {12, 2, kActive, {}, NavGraph::kNoCost},
        {0, 39, kActive | kInPlay, {}, NavGraph::kNoCost},
        {39, 0, kActive | kInPlay, {}, NavGraph::kNoCost},
        {kNone, 6, kActive | kInPlay, {}, NavGraph::kNoCost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start << " to " << c.target << " state 0x" << std::hex << c.state);
        f.Wrestler().status->flags2 = c.state;
        EXPECT_EQ(f.Route(c.start, c.target), c.path);
        // A failed search leaves the cost at kNoCost, and the path must be empty even right after
        // a successful one.
        EXPECT_EQ(f.graph.bestCost, c.cost);
    }
}

TEST(NavGraph, RouteStepsAndStraightLinesFollowTheTablesAsGiven) {
    NavFixture f;
    const NavEdge* overRopes = f.graph.RouteStep(0, 6);
    ASSERT_NE(overRopes, nullptr);
    EXPECT_EQ(overRopes->kind, 3);
    EXPECT_EQ(overRopes->cost, 3);
    EXPECT_FLOAT_EQ(overRopes->heading, 0.0f);
    const NavEdge* back = f.graph.RouteStep(6, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->heading, kPi);
    EXPECT_FLOAT_EQ(f.graph.RouteStep(12, 0)->heading, 3 * kPi / 2);
    // Identical edges of different nodes are one record.
    EXPECT_EQ(f.graph.RouteStep(14, 6), f.graph.RouteStep(15, 6));
    // Missing edges and indexes outside the graph both give null, so a caller can test the result
    // without checking the range first.
    const std::pair<int, int> noEdges[] = {{1, 8}, {6, 30}, {-1, 0}, {39, 0}, {0, -1}};
    for (auto [node, next] : noEdges) {
        EXPECT_EQ(f.graph.RouteStep(node, next), nullptr) << node << " to " << next;
    }

    struct Case {
        int a, b;
        bool adjacent;
    };
    // Adjacency is not the same as having an edge: 0 to 6 has one but is not adjacent, while 6 and
    // 30 are adjacent without one. It can also hold in one direction only, as from 31 to 34. Equal
    // arguments count as adjacent, even -1 with -1.
    const Case cases[] = {
        {6, 30, true},  {30, 14, false}, {13, 13, true}, {10, 13, true},  {13, 10, true},
        {34, 33, true}, {33, 34, true},  {31, 34, true}, {34, 31, false}, {-1, 5, false},
        {5, -1, false}, {-1, -1, true},  {39, 5, false}, {5, 39, false},  {0, 6, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.graph.IsAdjacent(c.a, c.b), c.adjacent) << c.a << ", " << c.b;
    }
}

}  // namespace
}  // namespace bex::test
