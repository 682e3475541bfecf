#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

WrestlerSlots::WrestlerSlots() = default;
WrestlerSlots::~WrestlerSlots() = default;

}  // namespace bex
