#pragma once

namespace bex {

struct DescB;
struct WrestlerSlot;

// Base move n of the slot's motion headers: none without headers or past the first table.
const DescB* BaseMove(const WrestlerSlot& slot, int n);

}  // namespace bex
