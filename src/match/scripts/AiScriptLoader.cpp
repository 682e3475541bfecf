#include "match/scripts/AiScript.h"

namespace bex {

AiScript* LoadFPU(const char*) {
    return nullptr;
}

AiScript* ParseFPU(std::span<const uint8_t>, std::string& error) {
    error = "not read yet";
    return nullptr;
}

void AiScriptRunner::FreeScript(AiScript*) {}

void AiScriptRunner::Rewind(AiScript*) {}

}  // namespace bex
