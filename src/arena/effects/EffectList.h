#pragma once
#include <cstdint>

#include "match/events/WrestlerEffects.h"
#include "match/flow/ArenaStage.h"

namespace bex {

class EffectNode;
struct ModelData;
struct WrestlerSlot;

// The short-lived effects that hang on wrestlers: updated once a tick, drawn once a frame,
// deleted when their update reports the end. New nodes go right after the head.
class EffectList : public EffectListStage, public WrestlerEffects {
public:
    static constexpr int kFogHold = 1;
    static constexpr int kModelParticles = WrestlerEffects::kModelParticles;
    static constexpr int kSpray = WrestlerEffects::kSpray;
    static constexpr int kStreaks = 4;
    static constexpr int kFineStreaks = 5;

    EffectList() = default;
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;
    ~EffectList() override;

    void Frame() override;
    void Draw() override;
    void Clear() override;
    // Types outside 1..5 spawn nothing and return kNone; so does type 1 (it holds the fog).
    uint8_t Spawn(WrestlerSlot& anchor, int type, int strength) override;
    uint8_t SpawnDefault(WrestlerSlot& anchor, int type) override;
    void Kill(uint8_t id) override;
    void ResetForMatch() override;
    // The first node from the head with the id, or none.
    EffectNode* FindByKind(uint8_t id) const;
    // Loads the shared model once; a failure is kept as no model.
    void LoadModel();

    uint8_t modelLoaded = 0;
    ModelData* model = nullptr;
    EffectNode* head = nullptr;

private:
    // Takes the next id and links the node right after the head.
    uint8_t Link(EffectNode* node);
};

}  // namespace bex
