/*
 * Computes where things stand on the tournament board from fixed tables and small formulas, and
 * keeps no state, so equal arguments give equal places. Boxes are indexed by node, and a match
 * with k participants owns the nodes from k * match to k * match + k - 1. Callers turn these board
 * positions into camera space with the board's matrix. The face-off functions work in camera space
 * directly: their start points repeat box positions with the resting placement already added, so a
 * change to a table or a placement must be carried over to them.
 */
#include "modes/tournament/BoardLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bex::board {

namespace {

// Rounds follow one another: eight boxes, four, two and one. A later box sits at the mean height
// of the two that feed it, so node 8 at 9 lies between nodes 0 and 1 at 10.5 and 7.5.
constexpr std::array<BoardPoint, 15> kUnitBoxes = {{
    {0.0f, 10.5f},
    {0.0f, 7.5f},
    {0.0f, 4.5f},
    {0.0f, 1.5f},
    {0.0f, -1.5f},
    {0.0f, -4.5f},
    {0.0f, -7.5f},
    {0.0f, -10.5f},
    {11.3f, 9.0f},
    {11.3f, 3.0f},
    {11.3f, -3.0f},
    {11.3f, -9.0f},
    {22.6f, 6.0f},
    {22.6f, -6.0f},
    {33.9f, 0.0f},
}};

constexpr std::array<BoardPoint, 13> kTripleBoxes = {{
    {0.0f, 12.0f},
    {0.0f, 9.0f},
    {0.0f, 6.0f},
    {0.0f, 3.0f},
    {0.0f, 0.0f},
    {0.0f, -3.0f},
    {0.0f, -6.0f},
    {0.0f, -9.0f},
    {0.0f, -12.0f},
    {5.8f, 9.0f},
    {5.8f, 0.0f},
    {5.8f, -9.0f},
    {11.6f, 0.0f},
}};

// Groups of four zigzag between x 4 and 0, and their next box takes the group's mean height: 13.5,
// 12, 10.5 and 9 average 11.25, the height of node 16.
constexpr std::array<BoardPoint, 21> kFourWayBoxes = {{
    {4.0f, 13.5f},  {0.0f, 12.0f},  {4.0f, 10.5f},  {0.0f, 9.0f},   {4.0f, 6.5f},   {0.0f, 5.0f},
    {4.0f, 3.5f},   {0.0f, 2.0f},   {4.0f, -0.5f},  {0.0f, -2.0f},  {4.0f, -3.5f},  {0.0f, -5.0f},
    {4.0f, -7.5f},  {0.0f, -9.0f},  {4.0f, -10.5f}, {0.0f, -12.0f}, {9.8f, 11.25f}, {9.8f, 4.25f},
    {9.8f, -2.75f}, {9.8f, -9.75f}, {15.6f, 0.75f},
}};

template <size_t N>
BoardPoint Lookup(const std::array<BoardPoint, N>& table, int i) {
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<size_t>(i)] : BoardPoint{};
}

// Participants' places in front of the camera, by kind group (0 and 1, 2, 3).
constexpr BoardPlace kUnitPlaces[2] = {{-4.5f, 1.5f, -80.0f}, {4.5f, -3.2f, -80.0f}};
constexpr BoardPlace kTriplePlaces[3] = {
    {0.0f, 1.0f, -85.0f}, {-5.0f, -2.0f, -85.0f}, {5.0f, -2.0f, -85.0f}};
constexpr BoardPlace kFourWayPlaces[4] = {
    {-4.5f, 1.0f, -85.0f}, {4.5f, 1.0f, -85.0f}, {-4.5f, -2.0f, -85.0f}, {4.5f, -2.0f, -85.0f}};

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

}  // namespace

BoardPoint EntrantSlot(uint8_t kind, int byte) {
    const auto f = [](int v) { return static_cast<float>(v); };
    switch (kind) {
        case 0:
            if (byte < 0 || byte >= 16) break;
            // Rounding the byte down to its unit's first member keeps a unit on one line: byte 5
            // gives x 1 and y 10.5 - 1.5 * 4 = 4.5, the height of unit 2's box.
            return {2.0f * f(byte % 2) - 1.0f, 10.5f - 1.5f * f(byte - byte % 2)};
        case 1:
            if (byte < 0 || byte >= 24) break;
            return {2.0f * f(byte % 3) - 2.0f, 10.5f - f(byte - byte % 3)};
        case 2:
            if (byte < 0 || byte >= 9) break;
            return {0.0f, 12.0f - 3.0f * f(byte)};
        case 3:
            if (byte < 0 || byte >= 16) break;
            // Byte 6 is place 2 of group 1, so it lands on x 4 and y 13.5 - 7 - 3 = 3.5, the same
            // point as node 6 in kFourWayBoxes.
            return {4.0f - 4.0f * f(byte % 2), 13.5f - 7.0f * f(byte / 4) - 1.5f * f(byte % 4)};
        default:
            break;
    }
    return {};
}

BoardPoint NodeBox(uint8_t kind, int node) {
    switch (kind) {
        case 0:
        case 1:
            return Lookup(kUnitBoxes, node);
        case 2:
            return Lookup(kTripleBoxes, node);
        case 3:
            return Lookup(kFourWayBoxes, node);
        default:
            return {};
    }
}

int UnitMembers(uint8_t kind) {
    return kind == 0 ? 2 : kind == 1 ? 3 : 1;
}

float MemberOffset(uint8_t kind, int member) {
    if (kind == 0) return member == 0 ? -1.0f : 1.0f;
    if (kind == 1) return 2.0f * static_cast<float>(member) - 2.0f;
    return 0.0f;
}

// The steps of 11.25 nearly equal the 11.3 between box columns, so the current round stands close
// to x -12 in whichever round it is. PlaceBoard's scroll between rounds covers the same 11.25.
float ColumnX(int match) {
    if (match <= 3) return -12.0f;
    if (match <= 5) return -23.25f;
    return -34.5f;
}

BoardPlacement RestingPlacement(uint8_t kind, int match) {
    if (kind == 2) return {-5.8f, 0.0f, 5.0f, 0.0f};
    if (kind == 3) return {-7.8f, -1.0f, 6.0f, 0.0f};
    return {ColumnX(match), 0.0f, 0.0f, 0.0f};
}

float RowY(uint8_t kind, int32_t row) {
    const float offset = kind == 2 ? -6.0f : kind == 3 ? -7.25f : -4.6f;
    return static_cast<float>(row) * 9.2f / 3.0f + offset;
}

// A pop of 0 has no width and so shows nothing. At 3 the strip is 0.6 wide and 0.2 high, and at 8
// it has full width and 0.8 of its height.
BoardPlace PopInScale(float pop) {
    if (pop < 6.0f) return {0.2f * pop, 0.2f, 1.0f};
    if (pop < 10.0f) return {1.0f, 0.2f * (pop - 4.0f), 1.0f};
    return {1.0f, 1.0f, 1.0f};
}

BoardPlace VersusStart(uint8_t kind, int match, int k) {
    const float m = static_cast<float>(match);
    const float fk = static_cast<float>(k);
    if (kind < 2) {
        constexpr float kLaterRounds[3][2] = {{9.0f, 3.0f}, {-3.0f, -9.0f}, {6.0f, -6.0f}};
        const int side = k == 0 ? 0 : 1;
        // Match 2, side 1 gives 10.5 - 3 - 12 = -4.5, the height of node 5. Matches past 6 use the
        // last row, which keeps the index inside kLaterRounds.
        const float y = match <= 3 ? 10.5f - 3.0f * static_cast<float>(side) - 6.0f * m
                                   : kLaterRounds[std::min(match, 6) - 4][side];
        return {-12.0f, y, -60.0f};
    }
    if (kind == 2) {
        if (match < 3) return {-5.8f, 12.0f - 9.0f * m - 3.0f * fk, -55.0f};
        return {0.0f, 9.0f - 9.0f * fk, -55.0f};
    }
    if (match < 4) {
        constexpr BoardPoint kGroup[4] = {
            {-3.8f, 12.5f}, {-7.8f, 11.0f}, {-3.8f, 9.5f}, {-7.8f, 8.0f}};
        // These are the first group's boxes moved by the resting placement: node 0 at (4, 13.5)
        // plus (-7.8, -1) is (-3.8, 12.5). Later groups lie 7 lower.
        const BoardPoint p = kGroup[k & 3];
        return {p.x, p.y - 7.0f * m, -54.0f};
    }
    return {2.0f, 10.25f - 7.0f * fk, -54.0f};
}

BoardPlace VersusPlace(uint8_t kind, int k) {
    if (kind < 2) return kUnitPlaces[k == 0 ? 0 : 1];
    if (kind == 2) return kTriplePlaces[k >= 0 && k < 3 ? k : 0];
    return kFourWayPlaces[k & 3];
}

BoardPlace VersusPosition(uint8_t kind, int match, int k, float t) {
    float s = 1.0f;
    if (t < 330.0f) {
        s = 0.0f;
    } else if (t < 360.0f) {
        // A quarter of a sine wave leaves fast and arrives gently: at 340 the angle is 30 degrees,
        // which is half way, and at 360 it reaches 1.
        s = std::sin(3.0f * (t - 330.0f) * kDegrees);
    }
    const BoardPlace from = VersusStart(kind, match, k);
    const BoardPlace to = VersusPlace(kind, k);
    return {(1.0f - s) * from.x + s * to.x, (1.0f - s) * from.y + s * to.y,
            from.z + (to.z - from.z) * s};
}

}  // namespace bex::board
