#pragma once
#include <array>

#include "game/GameContext.h"
#include "match/hits/HitCalls.h"

namespace bex::test {

// Counts the blows that land, by attacker and defender, on their way to the match's own
// damage; installed on a game's hit responses while it lives.
class HitTally : public HitCalls {
public:
    explicit HitTally(GameContext& game)
        : calls_(game.hitResponses.calls), previous_(game.hitResponses.calls) {
        calls_ = this;
    }
    ~HitTally() override { calls_ = previous_; }
    HitTally(const HitTally&) = delete;
    HitTally& operator=(const HitTally&) = delete;

    bool ResolveHit(int attacker, int defender, const DescB& record, ItemInstance* item) override {
        if (attacker >= 0 && attacker < 6 && defender >= 0 && defender < 6)
            ++landed[static_cast<size_t>(attacker)][static_cast<size_t>(defender)];
        return HitCalls::ResolveHit(attacker, defender, record, item);
    }

    // landed[a][d]: blows of a that landed on d.
    std::array<std::array<int, 6>, 6> landed{};

private:
    HitCalls*& calls_;
    HitCalls* previous_;
};

}  // namespace bex::test
