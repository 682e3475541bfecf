#include "arena/crowd/Audience.h"
#include "arena/crowd/CrowdParts.h"

// Owner: crowd-draw.
namespace bex {

void CrowdBlock::Draw(Audience&, QuadBatcher&, float, int) {}
void CrowdBlock::StartCheer(CrowdCycle&, const Vec3&, int) {}
void CrowdGroup::Draw(Audience&, QuadBatcher&) {}
void CrowdBanks::Draw(const Audience&) {}
void CrowdCards::Draw(const Audience&) {}

}  // namespace bex
