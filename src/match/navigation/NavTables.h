#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "match/navigation/NavRecords.h"

namespace bex {

inline constexpr size_t kNavNodeCount = 39;
// Nodes share identical edges: 134 references name 126 records.
inline constexpr size_t kNavEdgeCount = 126;
inline constexpr size_t kNavEdgeReferences = 134;
inline constexpr size_t kNavStraightLineEntries = 212;
// Per node a count, then that many entries.
inline constexpr size_t kNavEdgeListBytes = kNavNodeCount + kNavEdgeReferences;
inline constexpr size_t kNavStraightLineBytes = kNavNodeCount + kNavStraightLineEntries;

// The arena floor: ring, apron strips, the floor round and behind the ring, the aisle, the stage
// and its wings. The build fills the nodes' references.
extern const std::array<NavNode, kNavNodeCount> kNavNodes;
extern const std::array<NavEdge, kNavEdgeCount> kNavEdges;
// Indices into kNavEdges, in the order the search tries them.
extern const std::array<uint8_t, kNavEdgeListBytes> kNavEdgeLists;
// Not symmetric (node 13 lists itself, node 34 only 33); used as given.
extern const std::array<uint8_t, kNavStraightLineBytes> kNavStraightLines;

}  // namespace bex
