#pragma once

namespace bex {

// What the match states ask of the match's overlays: gauges, banners, the pause menu and the
// announcer. The arena's objects take these over; until then the pause menu stays closed and the
// announcer silent.

class GaugeHudStage {
public:
    virtual ~GaugeHudStage() = default;
    virtual void Draw() {}
};

// The referee's banners.
class InfoDrawStage {
public:
    virtual ~InfoDrawStage() = default;
    virtual void Show() {}
    virtual void Frame() {}
    virtual void Draw() {}
    virtual void Reset() {}
};

// The pause menu's own frame step may end the match (state 35) or quit it (37).
class PauseMenuStage {
public:
    virtual ~PauseMenuStage() = default;
    virtual void Reset() {}
    virtual void Frame() {}
    virtual void DrawOverlay() {}
    // True when play may go on: no pad of the match is missing.
    virtual bool CheckPadRemoved() { return true; }
    virtual bool IsOpen() const { return false; }
};

class AnnouncerStage {
public:
    virtual ~AnnouncerStage() = default;
    virtual void Stop() {}
    virtual void AnnounceWinner() {}
    virtual void Play(int /*delay*/) {}
    virtual bool IsBusy() const { return false; }
};

}  // namespace bex
