#pragma once
#include <array>
#include <vector>

#include "FmhWriter.h"

namespace datakit {

// Turns the kit's synthetic tables, in which only the neutral strike lands and every standing
// reaction floors, into a move set a match can last with: strikes of their own weight for every
// direction, the running and the downed-opponent strikes, and light blows that stagger a fresh
// wrestler instead of flooring it.
void GiveSampleMoveSet(std::array<std::vector<FmhRecord>, 3>& tables);

}  // namespace datakit
