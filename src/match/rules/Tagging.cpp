#include "match/rules/MatchRules.h"

namespace bex {

// Seam: the legal flag, the tag window and the controllers do not change yet; the call is only
// recorded, and no tag is made.
bool MatchRules::Tag(int slot, int tagged) {
    tagCalls.push_back({slot, tagged});
    return false;
}

}  // namespace bex
