#pragma once
#include "frontend/menu/MenuScreen.h"

namespace bex {

// Owner: fe-menu. Stand-in until its issue builds it.
class MainMenuScreen : public MenuScreen {
public:
    bool Init() override { return true; }
    void Release() override {}
    void Frame() override {}
    uint8_t NextMode() const override { return 0; }
    void Reenter() override {}
    void ReenterFromStart() {}
    void ResumeAfterQuit() {}
};

}  // namespace bex
