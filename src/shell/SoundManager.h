#pragma once

namespace bex {

// The game's sound layer.
class SoundManager {
public:
    void Update() {}
};

}  // namespace bex
