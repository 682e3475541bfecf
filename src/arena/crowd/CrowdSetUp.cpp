#include "arena/crowd/CrowdParts.h"

// Owner: crowd-core.
namespace bex {

bool CrowdBlock::Init(const Vec3&, int, int, float) {
    return true;
}
void CrowdBlock::Step(int, int) {}
void CrowdGroup::Init(const Vec3&, const Vec3&, uint8_t) {}
void CrowdGroup::Step(int, int) {}
bool CrowdBanks::Init(uint32_t) {
    return true;
}
void CrowdBanks::Release() {}
void CrowdBanks::SetColour(uint32_t) {}
void CrowdBanks::Step(int, int) {}
bool CrowdCards::Init() {
    return true;
}
void CrowdCards::Release() {}
void CrowdCards::Animate(int) {}

}  // namespace bex
