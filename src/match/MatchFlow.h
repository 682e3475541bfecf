#pragma once

namespace bex {

// The game root states that run a match from its first init to its result.
class MatchFlow {
public:
    void InitHall() {}
    void InitHall2() {}
    void PlayHall() {}
    void KillHall() {}
    void KillHall2() {}
    void KillHall3() {}
    void InitScene() {}
    void PlayScene() {}
    void KillScene() {}
    void InitInterScene() {}
    void PlayInterScene() {}
    void KillInterScene() {}
    void InitResult() {}
    void KillResult() {}
    void Result() {}
};

}  // namespace bex
