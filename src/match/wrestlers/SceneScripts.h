#pragma once
#include <array>

namespace bex {

struct AiScript;

// The walking scripts of the scenes: each slot's way home, the inter-scene brawl's four
// ("A0000", "A0001", "P0000", "P0001") and the run-ins' four. Loaded at boot and kept for every
// match after.
class SceneScriptSet {
    static constexpr int kHome = 6;
    static constexpr int kInterScene = 4;
    static constexpr int kRunIn = 4;

public:
    // A retried boot step keeps what it loaded before and loads only what is missing. True when
    // the first script of each kind is there.
    bool LoadMissing();
    void RewindAll();
    // The run-in group that came in starts its scripts from the top.
    void RewindRunIns();
    void Free();

    const std::array<AiScript*, kHome>& Home() const { return home_; }
    const std::array<AiScript*, kInterScene>& InterScene() const { return interScene_; }
    const std::array<AiScript*, kRunIn>& RunIn() const { return runIn_; }

private:
    std::array<AiScript*, kHome> home_{};
    std::array<AiScript*, kInterScene> interScene_{};
    std::array<AiScript*, kRunIn> runIn_{};
};

}  // namespace bex
