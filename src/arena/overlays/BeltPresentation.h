#pragma once

namespace bex {

// The champion's belt card of a result scene. Not built yet: it loads nothing and draws nothing.
class BeltPresentation {
public:
    bool Load(int beltType, const char* name1, const char* name2, const char* name3);
    void Start();
    void Draw();
    // Does nothing for a card that was not loaded.
    void Release();

    bool active = false;
};

}  // namespace bex
