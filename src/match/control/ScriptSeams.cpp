#include "match/MatchObjects.h"
#include "match/scripts/AiScript.h"

namespace bex {

// Stand-in: behaviour scripts press nothing yet, so a scripted wrestler stands still.
void AiScriptRunner::Run() {
    Match().wrestlers.Trace("AiScriptRunner::Run", slot);
}

}  // namespace bex
