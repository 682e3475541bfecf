#include "arena/crowd/Audience.h"

// Owner: crowd-draw.
namespace bex {

void Audience::CullBlocks() {}
void Audience::DrawBlocks() {}
void Audience::DrawGroups() {}

}  // namespace bex
