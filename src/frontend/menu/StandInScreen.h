#pragma once
#include <cstdint>
#include <deque>

#include "frontend/menu/MenuScreen.h"

namespace bex {

// What a screen does until its own issue builds it: it loads nothing, draws nothing and keeps
// its index, unless a test has scripted the values its next frames report. It counts what
// GameMenu asked of it so that tests can see the protocol being followed.
class StandInScreen : public MenuScreen {
public:
    explicit StandInScreen(uint8_t ownIndex) : index(ownIndex), nextMode(ownIndex) {}

    bool Init() override {
        ++inits;
        return true;
    }
    void Release() override { ++releases; }
    void Frame() override {
        ++frames;
        if (!scriptedReports.empty()) {
            nextMode = scriptedReports.front();
            scriptedReports.pop_front();
        } else {
            nextMode = UnscriptedReport();
        }
    }
    uint8_t NextMode() const override { return nextMode; }
    void Reenter() override {
        ++reenters;
        nextMode = index;
    }

    // The reports of the next frames, in order; once used up the screen reports its default.
    std::deque<uint8_t> scriptedReports;
    uint8_t index;
    uint8_t nextMode;
    int inits = 0;
    int releases = 0;
    int frames = 0;
    int reenters = 0;

protected:
    // The report of a frame nothing was scripted for.
    virtual uint8_t UnscriptedReport() const { return nextMode; }
};

}  // namespace bex
