#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

void WrestlerSlots::PlaceWrestler(int, float, float, float) {}
void WrestlerSlots::PlaceAll() {}
void WrestlerSlots::SetItemSet(int, const ItemSet*) {}
void WrestlerSlots::PoseWrestler(int) {}

}  // namespace bex
