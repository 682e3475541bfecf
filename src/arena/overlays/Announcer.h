#pragma once
#include "match/flow/OverlayStage.h"

namespace bex {

// The ring announcer's voice queue. Not built yet: the queue stays empty and silent.
class Announcer : public AnnouncerStage {
public:
    void Clear();
    void AnnounceEntrance();
    void Play(int delay) override;
    void Stop() override;
};

}  // namespace bex
