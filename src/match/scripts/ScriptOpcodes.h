#pragma once

namespace bex {

class AiScriptRunner;
struct AiScriptCell;

// The opcode families of the behaviour-script cells. An action answers true when it has
// finished (the cursor steps on) and false while it keeps its cell; a condition answers its
// truth (the next or the alternative direction).

// 4, 5, 6 (waits), 8 (variable step), 9 (variable test), 64 (chance).
bool RunFlowOpcode(AiScriptRunner& runner, const AiScriptCell& cell);
// 16, 19 (directions), 36, 38, 39 (buttons).
bool RunPressOpcode(AiScriptRunner& runner, const AiScriptCell& cell);
// 32 to 35: commands weighted by the personality.
bool RunChoiceOpcode(AiScriptRunner& runner, const AiScriptCell& cell);
// 17, 18, 20, 21, 22: routes over the navigation graph and steering.
bool RunMovementOpcode(AiScriptRunner& runner, const AiScriptCell& cell);
// 23 (go home) and 37 (tag coordination).
bool RunHomeOpcode(AiScriptRunner& runner, const AiScriptCell& cell);
// 48 to 53: target selection.
bool RunTargetOpcode(AiScriptRunner& runner, const AiScriptCell& cell);
// 80 to 111: the wrestler's own state.
bool RunWrestlerCondition(AiScriptRunner& runner, const AiScriptCell& cell);
// 144 to 175 and 192 to 197: the partner's state.
bool RunPartnerCondition(AiScriptRunner& runner, const AiScriptCell& cell);
// 224 to 234: the match rules.
bool RunRulesCondition(AiScriptRunner& runner, const AiScriptCell& cell);

}  // namespace bex
