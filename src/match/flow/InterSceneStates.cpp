#include "match/flow/MatchFlow.h"

namespace bex {

void MatchFlow::InitInterScene() {}
void MatchFlow::PlayInterScene() {}
void MatchFlow::KillInterScene() {}

}  // namespace bex
