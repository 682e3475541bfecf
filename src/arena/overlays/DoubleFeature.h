#pragma once
#include "match/flow/ArenaStage.h"

namespace bex {

// The finisher's presentation. The gauge display calls Draw while the replay plays back.
class DoubleFeature : public DoubleFeatureStage {
public:
    void Draw();
};

}  // namespace bex
