#pragma once
#include "match/flow/ArenaStage.h"

namespace bex {

// The wrestlers' effects and particle emitters. Not built yet: there is nothing to clear.
class EffectList : public EffectListStage {
public:
    void Clear() override;
};

}  // namespace bex
