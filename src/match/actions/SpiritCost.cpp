#include "match/actions/SpiritCost.h"

#include <array>
#include <cstring>

namespace bex {

namespace {

constexpr char kRanks[] = "SABCDE";

struct CostRow {
    std::array<uint8_t, 8> classes;
    uint8_t classCount;
    std::array<float, 6> costs;
};

// Costs by rank S, A, B, C, D, E. In the last row rank A costs more than rank S.
constexpr CostRow kCosts[] = {
    {{0, 1, 3}, 3, {5000, 4000, 3000, 2000, 1500, 1000}},
    {{2, 66}, 2, {6000, 5000, 4500, 4000, 3500, 3000}},
    {{6, 7, 32, 35, 64, 67, 128, 131}, 8, {5000, 7000, 4500, 3000, 2000, 1500}},
};

}  // namespace

float SpiritCost(uint8_t classByte, uint8_t rank) {
    const char* letter = rank ? std::strchr(kRanks, rank) : nullptr;
    if (!letter) return 0.0f;
    const size_t column = static_cast<size_t>(letter - kRanks);
    for (const CostRow& row : kCosts) {
        for (uint8_t i = 0; i < row.classCount; ++i) {
            if (row.classes[i] == classByte) return row.costs[column];
        }
    }
    return 0.0f;
}

}  // namespace bex
