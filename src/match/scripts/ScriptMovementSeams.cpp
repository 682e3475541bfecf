#include "match/scripts/ScriptOpcodes.h"

namespace bex {

// Stand-ins: movement, going home and target cells finish at once, pressing nothing.
bool RunMovementOpcode(AiScriptRunner&, const AiScriptCell&) {
    return true;
}

bool RunHomeOpcode(AiScriptRunner&, const AiScriptCell&) {
    return true;
}

bool RunTargetOpcode(AiScriptRunner&, const AiScriptCell&) {
    return true;
}

}  // namespace bex
