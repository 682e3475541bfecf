#include "match/flow/MatchFlow.h"

namespace bex {

void MatchFlow::InitScene() {}
void MatchFlow::PlayScene() {}
void MatchFlow::KillScene() {}

}  // namespace bex
