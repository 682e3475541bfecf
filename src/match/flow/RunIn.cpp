#include "match/flow/MatchFlow.h"

namespace bex {

bool MatchFlow::CheckRunInAttack() { return false; }
bool MatchFlow::UpdateRunInApproach() { return false; }
bool MatchFlow::IsScenePerformer(int) const { return false; }

}  // namespace bex
