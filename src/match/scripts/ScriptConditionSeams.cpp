#include "match/scripts/ScriptOpcodes.h"

namespace bex {

// Stand-ins: every condition answers true.
bool RunWrestlerCondition(AiScriptRunner&, const AiScriptCell&) {
    return true;
}

bool RunPartnerCondition(AiScriptRunner&, const AiScriptCell&) {
    return true;
}

bool RunRulesCondition(AiScriptRunner&, const AiScriptCell&) {
    return true;
}

}  // namespace bex
