#pragma once
#include <cstdint>

namespace bex {

// The Spirit a move of this class and rank letter costs to start; 0 for the others.
float SpiritCost(uint8_t classByte, uint8_t rank);

}  // namespace bex
