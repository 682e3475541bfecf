#pragma once
#include <cstdint>

namespace bex {

// A directed edge between two nodes of the arena floor.
struct NavEdge {
    uint16_t target = 0;
    // Radians of the direction of travel: 0 toward +z, pi / 2 toward -x.
    float heading = 0.0f;
    // 0 floor, 1 rope, 2 along the apron round a corner, 3 over the ropes.
    uint8_t kind = 0;
    uint8_t cost = 0;
};

// What a search knows of a node.
struct NavVisit {
    static constexpr uint8_t kVisited = 0x01;
    uint8_t flags = 0;
    uint8_t unused = 0;
    // The cheapest way found to the node.
    uint16_t cost = 0;
};

// Bits of a node's gate: the searching wrestler's state flags a node needs to be entered.
namespace NavGate {
constexpr uint32_t kActive = 0x1;
constexpr uint32_t kInPlay = 0x2;
}  // namespace NavGate

// One rectangle of the arena floor (bounds included); the build fills the references.
struct NavNode {
    uint16_t id = 0;
    // 1 the ring, 2 an apron strip, 0 elsewhere.
    uint8_t region = 0;
    uint8_t unused = 0;
    float xFrom = 0.0f;
    float xTo = 0.0f;
    float zFrom = 0.0f;
    float zTo = 0.0f;
    NavVisit* visit = nullptr;
    uint8_t edgeCount = 0;
    const NavEdge** edges = nullptr;
    uint8_t straightLineCount = 0;
    // The nodes that can be walked to in a straight line.
    const uint8_t* straightLines = nullptr;
    uint32_t gate = 0;
};

struct NavHeader {
    uint8_t built = 0;
    uint16_t nodeCount = 0;
    NavNode* nodes = nullptr;
};

}  // namespace bex
