/*
 * Holds the arena floor as four constant tables: rectangles in x and z, directed edges between
 * them, and per node a list of its edges and a list of nodes in a straight line. The lists are
 * packed bytes without stored offsets, so a row is found by stepping over the counts before it,
 * and row order ties them to the nodes. A node's row in kNavEdgeLists gives places in kNavEdges,
 * and each edge names the node it leads to. Compile-time checks walk both packed lists.
 */
#include "match/navigation/NavTables.h"

namespace bex {

namespace {

// Headings are written in degrees.
constexpr float Degrees(double degrees) {
    // The product is worked out in double and rounded once to float, so 270 becomes about 4.712389
    // radians. The headings in the table stay between 0 and 330 degrees, with no negative angles.
    return static_cast<float>(degrees * 3.14159265358979323846 / 180.0);
}

constexpr NavNode Node(uint16_t id, float xFrom, float xTo, float zFrom, float zTo, uint8_t region,
                       uint32_t gate) {
    // Designated initialisers have to follow the order in which NavNode declares its members, so a
    // member moved there has to move here too. The references are not set at this point.
    return {.id = id,
            .region = region,
            .xFrom = xFrom,
            .xTo = xTo,
            .zFrom = zFrom,
            .zTo = zTo,
            .gate = gate};
}

// Each list is a count followed by that many entries; the lists together fill the table.
template <size_t N>
constexpr bool CountsFill(const std::array<uint8_t, N>& lists, size_t listCount) {
    // The place of the next count. In kNavEdgeLists it goes from 0 over node 0's 8 entries to 9,
    // then over node 1's 4 entries to 14.
    size_t at = 0;
    for (size_t i = 0; i < listCount; ++i) {
        // Tested before the read: a count that is too large can carry the walk past the end while
        // lists are still due, and the answer is then false instead of a read outside the array.
        if (at >= N) return false;
        at += 1 + lists[at];
    }
    // Ending short fails as well. If the last row loses an entry and its count is lowered but the
    // array size stays, the last byte is filled with zero and the walk stops one place early.
    return at == N;
}

}  // namespace

// Each id equals its row number, and both packed lists keep this order, so moving a node means
// changing them and the edges that name it. Floor neighbours meet at a border, as nodes 5 and 6 do
// at x = -35, but strips 1 to 4 start one unit beyond node 0 and overlap at their ends: the point
// (33, 33) lies in nodes 1 and 2. The layout mirrors about x = 0, for example node 31 from -120 to
// -90 and node 35 from 90 to 120.
constexpr std::array<NavNode, kNavNodeCount> kNavNodes = {{
    Node(0, -30, 30, -30, 30, 1, 3),     Node(1, -35, 35, 31, 35, 2, 2),
    Node(2, 31, 35, -35, 35, 2, 2),      Node(3, -35, 35, -35, -31, 2, 2),
    Node(4, -35, -31, -35, 35, 2, 2),    Node(5, -70, -35, 35, 70, 0, 0),
    Node(6, -35, 35, 35, 70, 0, 0),      Node(7, 35, 70, 35, 70, 0, 0),
    Node(8, 35, 70, -35, 35, 0, 0),      Node(9, 35, 70, -70, -35, 0, 0),
    Node(10, -35, 35, -70, -35, 0, 0),   Node(11, -70, -35, -70, -35, 0, 0),
    Node(12, -70, -35, -35, 35, 0, 0),   Node(13, -40, 40, -100, -70, 0, 0),
    Node(14, -25, 25, 70, 130, 0, 0),    Node(15, -40, -25, 70, 130, 0, 0),
    Node(16, 25, 40, 70, 130, 0, 0),     Node(17, -25, 25, 130, 180, 0, 0),
    Node(18, -40, -25, 130, 180, 0, 0),  Node(19, 25, 40, 130, 180, 0, 0),
    Node(20, -25, 25, 180, 260, 0, 0),   Node(21, -90, -40, 180, 260, 0, 0),
    Node(22, -120, -90, 180, 260, 0, 0), Node(23, -40, -25, 180, 260, 0, 0),
    Node(24, 40, 90, 180, 260, 0, 0),    Node(25, 90, 120, 180, 260, 0, 0),
    Node(26, 25, 40, 180, 260, 0, 0),    Node(27, -25, 25, 260, 300, 0, 0),
    Node(28, -73, -25, 260, 300, 0, 0),  Node(29, 25, 73, 260, 300, 0, 0),
    Node(30, -25, 25, 300, 330, 0, 0),   Node(31, -120, -90, 260, 280, 0, 0),
    Node(32, -90, -73, 260, 280, 0, 0),  Node(33, -120, -90, 280, 300, 0, 0),
    Node(34, -90, -73, 280, 300, 0, 0),  Node(35, 90, 120, 260, 280, 0, 0),
    Node(36, 73, 90, 260, 280, 0, 0),    Node(37, 90, 120, 280, 300, 0, 0),
    Node(38, 73, 90, 280, 300, 0, 0),
}};

// A row names the node it leads to but not its start, so nodes can share it: record 47 leads to
// node 6 from nodes 14, 15 and 16, and a change to it reaches all three. From node 0, heading 0
// goes to larger z, 90 to smaller x, 180 to smaller z and 270 to larger x. The last two values are
// 1, 2 between a strip and the ring or floor, 3, 3 between ring and floor, 2, 4 from strip to
// strip and 0, 1 elsewhere.
constexpr std::array<NavEdge, kNavEdgeCount> kNavEdges = {{
    {1, Degrees(0), 1, 2},     // 0
    {2, Degrees(270), 1, 2},   // 1
    {3, Degrees(180), 1, 2},   // 2
    {4, Degrees(90), 1, 2},    // 3
    {6, Degrees(0), 3, 3},     // 4
    {8, Degrees(270), 3, 3},   // 5
    {10, Degrees(180), 3, 3},  // 6
    {12, Degrees(90), 3, 3},   // 7
    {0, Degrees(180), 1, 2},   // 8
    {2, Degrees(270), 2, 4},   // 9
    {4, Degrees(90), 2, 4},    // 10
    {6, Degrees(0), 1, 2},     // 11
    {0, Degrees(90), 1, 2},    // 12
    {3, Degrees(180), 2, 4},   // 13
    {1, Degrees(0), 2, 4},     // 14
    {8, Degrees(270), 1, 2},   // 15
    {0, Degrees(0), 1, 2},     // 16
    {10, Degrees(180), 1, 2},  // 17
    {0, Degrees(270), 1, 2},   // 18
    {12, Degrees(90), 1, 2},   // 19
    {6, Degrees(300), 0, 1},   // 20
    {12, Degrees(150), 0, 1},  // 21
    {0, Degrees(180), 3, 3},   // 22
    {1, Degrees(180), 1, 2},   // 23
    {5, Degrees(90), 0, 1},    // 24
    {7, Degrees(270), 0, 1},   // 25
    {14, Degrees(0), 0, 1},    // 26
    {6, Degrees(60), 0, 1},    // 27
    {8, Degrees(210), 0, 1},   // 28
    {0, Degrees(90), 3, 3},    // 29
    {2, Degrees(90), 1, 2},    // 30
    {7, Degrees(0), 0, 1},     // 31
    {9, Degrees(180), 0, 1},   // 32
    {8, Degrees(330), 0, 1},   // 33
    {10, Degrees(120), 0, 1},  // 34
    {0, Degrees(0), 3, 3},     // 35
    {3, Degrees(0), 1, 2},     // 36
    {9, Degrees(270), 0, 1},   // 37
    {11, Degrees(90), 0, 1},   // 38
    {13, Degrees(180), 0, 1},  // 39
    {10, Degrees(240), 0, 1},  // 40
    {12, Degrees(30), 0, 1},   // 41
    {0, Degrees(270), 3, 3},   // 42
    {4, Degrees(270), 1, 2},   // 43
    {5, Degrees(0), 0, 1},     // 44
    {11, Degrees(180), 0, 1},  // 45
    {10, Degrees(0), 0, 1},    // 46
    {6, Degrees(180), 0, 1},   // 47
    {15, Degrees(90), 0, 1},   // 48
    {16, Degrees(270), 0, 1},  // 49
    {17, Degrees(0), 0, 1},    // 50
    {14, Degrees(270), 0, 1},  // 51
    {18, Degrees(0), 0, 1},    // 52
    {14, Degrees(90), 0, 1},   // 53
    {19, Degrees(0), 0, 1},    // 54
    {14, Degrees(180), 0, 1},  // 55
    {18, Degrees(90), 0, 1},   // 56
    {19, Degrees(270), 0, 1},  // 57
    {20, Degrees(0), 0, 1},    // 58
    {23, Degrees(45), 0, 1},   // 59
    {26, Degrees(315), 0, 1},  // 60
    {15, Degrees(180), 0, 1},  // 61
    {23, Degrees(0), 0, 1},    // 62
    {16, Degrees(180), 0, 1},  // 63
    {26, Degrees(0), 0, 1},    // 64
    {17, Degrees(180), 0, 1},  // 65
    {23, Degrees(90), 0, 1},   // 66
    {26, Degrees(270), 0, 1},  // 67
    {27, Degrees(0), 0, 1},    // 68
    {22, Degrees(90), 0, 1},   // 69
    {23, Degrees(270), 0, 1},  // 70
    {21, Degrees(270), 0, 1},  // 71
    {31, Degrees(0), 0, 1},    // 72
    {18, Degrees(180), 0, 1},  // 73
    {21, Degrees(90), 0, 1},   // 74
    {25, Degrees(270), 0, 1},  // 75
    {26, Degrees(90), 0, 1},   // 76
    {24, Degrees(90), 0, 1},   // 77
    {35, Degrees(0), 0, 1},    // 78
    {19, Degrees(180), 0, 1},  // 79
    {24, Degrees(270), 0, 1},  // 80
    {20, Degrees(180), 0, 1},  // 81
    {23, Degrees(135), 0, 1},  // 82
    {26, Degrees(225), 0, 1},  // 83
    {28, Degrees(90), 0, 1},   // 84
    {29, Degrees(270), 0, 1},  // 85
    {30, Degrees(0), 0, 1},    // 86
    {21, Degrees(180), 0, 1},  // 87
    {23, Degrees(180), 0, 1},  // 88
    {27, Degrees(270), 0, 1},  // 89
    {32, Degrees(90), 0, 1},   // 90
    {34, Degrees(90), 0, 1},   // 91
    {24, Degrees(180), 0, 1},  // 92
    {26, Degrees(180), 0, 1},  // 93
    {27, Degrees(90), 0, 1},   // 94
    {36, Degrees(270), 0, 1},  // 95
    {38, Degrees(270), 0, 1},  // 96
    {27, Degrees(180), 0, 1},  // 97
    {21, Degrees(225), 0, 1},  // 98
    {22, Degrees(180), 0, 1},  // 99
    {32, Degrees(270), 0, 1},  // 100
    {33, Degrees(0), 0, 1},    // 101
    {34, Degrees(315), 0, 1},  // 102
    {22, Degrees(135), 0, 1},  // 103
    {28, Degrees(270), 0, 1},  // 104
    {31, Degrees(90), 0, 1},   // 105
    {33, Degrees(45), 0, 1},   // 106
    {34, Degrees(0), 0, 1},    // 107
    {31, Degrees(180), 0, 1},  // 108
    {34, Degrees(270), 0, 1},  // 109
    {31, Degrees(135), 0, 1},  // 110
    {33, Degrees(90), 0, 1},   // 111
    {24, Degrees(135), 0, 1},  // 112
    {25, Degrees(180), 0, 1},  // 113
    {36, Degrees(90), 0, 1},   // 114
    {37, Degrees(0), 0, 1},    // 115
    {38, Degrees(45), 0, 1},   // 116
    {25, Degrees(225), 0, 1},  // 117
    {29, Degrees(90), 0, 1},   // 118
    {35, Degrees(270), 0, 1},  // 119
    {37, Degrees(315), 0, 1},  // 120
    {38, Degrees(0), 0, 1},    // 121
    {35, Degrees(180), 0, 1},  // 122
    {38, Degrees(90), 0, 1},   // 123
    {35, Degrees(225), 0, 1},  // 124
    {37, Degrees(270), 0, 1},  // 125
}};

// A record put into the middle of kNavEdges shifts each later index here, while one added at the
// end leaves them alone. Edges run one way: node 28 has record 87 to node 21, but node 21 has only
// records 69 and 70, to nodes 22 and 23. A new entry needs its row's count and kNavEdgeReferences
// raised by one.
constexpr std::array<uint8_t, kNavEdgeListBytes> kNavEdgeLists = {
    8, 0,   1,   2,   3,   4,   5,   6, 7,  // node 0
    4, 8,   9,   10,  11,                   // node 1
    4, 12,  13,  14,  15,                   // node 2
    4, 16,  9,   10,  17,                   // node 3
    4, 18,  14,  13,  19,                   // node 4
    2, 20,  21,                             // node 5
    5, 22,  23,  24,  25,  26,              // node 6
    2, 27,  28,                             // node 7
    4, 29,  30,  31,  32,                   // node 8
    2, 33,  34,                             // node 9
    5, 35,  36,  37,  38,  39,              // node 10
    2, 40,  41,                             // node 11
    4, 42,  43,  44,  45,                   // node 12
    1, 46,                                  // node 13
    4, 47,  48,  49,  50,                   // node 14
    3, 47,  51,  52,                        // node 15
    3, 47,  53,  54,                        // node 16
    6, 55,  56,  57,  58,  59,  60,         // node 17
    2, 61,  62,                             // node 18
    2, 63,  64,                             // node 19
    4, 65,  66,  67,  68,                   // node 20
    2, 69,  70,                             // node 21
    2, 71,  72,                             // node 22
    2, 73,  74,                             // node 23
    2, 75,  76,                             // node 24
    2, 77,  78,                             // node 25
    2, 79,  80,                             // node 26
    6, 81,  82,  83,  84,  85,  86,         // node 27
    5, 87,  88,  89,  90,  91,              // node 28
    5, 92,  93,  94,  95,  96,              // node 29
    1, 97,                                  // node 30
    5, 98,  99,  100, 101, 102,             // node 31
    6, 87,  103, 104, 105, 106, 107,        // node 32
    2, 108, 109,                            // node 33
    2, 110, 111,                            // node 34
    5, 112, 113, 114, 115, 116,             // node 35
    6, 92,  117, 118, 119, 120, 121,        // node 36
    2, 122, 123,                            // node 37
    2, 124, 125,                            // node 38
};

// Entries are node ids, not edge indices, and reach beyond direct neighbours: node 6 lists node
// 30, though no edge of node 6 leads there. Each direction is its own entry, so node 30 can list
// 15 while node 15 does not list 30. Node 27's 26 entries run over two lines but form one row.
constexpr std::array<uint8_t, kNavStraightLineBytes> kNavStraightLines = {
    4,  1,  2,  3,  4,                                                   // node 0
    2,  0,  6,                                                           // node 1
    2,  0,  8,                                                           // node 2
    2,  0,  10,                                                          // node 3
    2,  0,  12,                                                          // node 4
    2,  6,  12,                                                          // node 5
    14, 1,  5,  7,  14, 15, 16, 17, 18, 19, 20, 23, 26, 27, 30,          // node 6
    2,  6,  8,                                                           // node 7
    3,  2,  7,  9,                                                       // node 8
    2,  8,  10,                                                          // node 9
    4,  3,  9,  11, 13,                                                  // node 10
    2,  10, 12,                                                          // node 11
    3,  4,  5,  11,                                                      // node 12
    3,  3,  10, 13,                                                      // node 13
    12, 1,  6,  15, 16, 17, 18, 19, 20, 23, 26, 27, 30,                  // node 14
    6,  1,  6,  14, 16, 18, 23,                                          // node 15
    6,  1,  6,  14, 15, 19, 26,                                          // node 16
    12, 1,  6,  14, 15, 16, 18, 19, 20, 23, 26, 27, 30,                  // node 17
    2,  15, 23,                                                          // node 18
    2,  16, 26,                                                          // node 19
    16, 1,  6,  14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 30,  // node 20
    2,  22, 23,                                                          // node 21
    4,  21, 23, 31, 33,                                                  // node 22
    4,  15, 18, 21, 22,                                                  // node 23
    2,  25, 26,                                                          // node 24
    4,  24, 26, 35, 37,                                                  // node 25
    4,  16, 19, 24, 25,                                                  // node 26
    26, 1,  6,  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38,                  // node 27
    13, 21, 22, 23, 27, 29, 31, 32, 33, 34, 35, 36, 37, 38,  // node 28
    13, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38,  // node 29
    7,  1,  6,  15, 16, 17, 20, 27,                          // node 30
    5,  21, 22, 32, 33, 34,                                  // node 31
    6,  21, 22, 28, 31, 33, 34,                              // node 32
    3,  22, 31, 34,                                          // node 33
    1,  33,                                                  // node 34
    5,  24, 25, 36, 37, 38,                                  // node 35
    6,  24, 25, 29, 35, 37, 38,                              // node 36
    3,  25, 35, 38,                                          // node 37
    1,  37,                                                  // node 38
};

// 39 counts and 134 entries have to make 173 bytes. Only lengths are tested, so whoever edits the
// list has to keep each entry below kNavEdgeCount. Being constexpr lets the tables be read here,
// and the extern declarations in the header give them external linkage, which constexpr alone
// would not.
static_assert(CountsFill(kNavEdgeLists, kNavNodeCount));
// Here 39 counts and 212 entries make 251 bytes, and the entries have to stay below kNavNodeCount.
static_assert(CountsFill(kNavStraightLines, kNavNodeCount));

}  // namespace bex
