#pragma once

namespace bex {

// The four logical pads read by all game code.
class PadState {
public:
    bool Init() { return true; }
    void Update() {}
    // 0: every input slot uses the menu key assignment.
    void UseGameMapping(int mapping) { gameMapping_ = mapping; }
    int GameMapping() const { return gameMapping_; }

private:
    int gameMapping_ = 0;
};

}  // namespace bex
