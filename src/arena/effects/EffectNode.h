#pragma once
#include <cstdint>

#include "arena/effects/ParticleEmitter.h"
#include "engine/scene/FrameTree.h"

namespace bex {

struct ModelData;
struct WrestlerSlot;

// A live effect on a wrestler: a life in ticks, an update per tick and a draw per frame. The
// list owns its nodes; a node unlinks itself when it is destroyed.
class EffectNode {
public:
    EffectNode() = default;
    EffectNode(const EffectNode&) = delete;
    EffectNode& operator=(const EffectNode&) = delete;
    virtual ~EffectNode();

    virtual void Kill();
    // False when the node is done and the list should delete it.
    virtual bool Update();
    virtual void Draw() = 0;

    uint8_t id = 0;
    WrestlerSlot* anchor = nullptr;
    uint32_t life = 0;
    EffectNode* previous = nullptr;
    EffectNode* next = nullptr;
};

// The pads flying off: a morph once through the children of the effect model's first root
// frame, three ticks a pair.
class ModelParticleEffect : public EffectNode {
public:
    static constexpr uint32_t kStepTicks = 3;

    // The model must have at least two children under its first root frame.
    ModelParticleEffect(const ModelData& effectModel);
    ~ModelParticleEffect() override;
    bool Update() override;
    void Draw() override;

    const ModelData* model = nullptr;
    FrameNode clone;
    // False when the clone's buffers could not be made; such a node is not spawned.
    bool cloned = false;
    uint32_t stepLength = kStepTicks;
    uint32_t stepTick = 0;
    uint32_t stepIndex = 0;
};

// Sparks or mist from the wrestler's neck.
class EmitterEffect : public EffectNode {
public:
    void Kill() override;
    bool Update() override;
    void Draw() override;
    // False without an anchor.
    bool EmitFromNeck(WrestlerSlot* from);

    ConeEmitter emitter;
};

}  // namespace bex
