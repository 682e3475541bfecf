#pragma once
#include "match/flow/OverlayStage.h"

namespace bex {

// The referee's calls as banners that zoom in at the middle of the screen, with the counts.
class InfoDraw : public InfoDrawStage {
public:
    bool Load();
    void Show() override;
    void Frame() override;
    void Draw() override;
    void Reset() override;
};

}  // namespace bex
