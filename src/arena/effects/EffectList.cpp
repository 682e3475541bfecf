/*
 * Keeps the live effects in a doubly linked list that owns them. Spawn builds a node, gives it an
 * anchor and a life, and Link numbers it; Frame then updates each node and deletes those that
 * report their end, while Draw queues their quads between a begin and a flush. The shared model is
 * loaded by the first Frame unless LoadModel was called earlier, and until then a model effect
 * cannot spawn.
 */
#include "arena/effects/EffectList.h"

#include <memory>

#include "arena/ArenaObjects.h"
#include "arena/effects/EffectNode.h"
#include "arena/effects/EffectQuads.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"

namespace bex {

namespace {

constexpr char kModelName[] = "Ruvex\\misc\\elbo.fml";
constexpr char kModelTextureFolder[] = "Ruvex\\misc\\";
constexpr float kSecondsPerTick = 0.016666668f;
constexpr uint32_t kSprayRate = 1000;

// The effect model's morph needs a pair of looks under its first root frame.
bool CanMorph(const ModelData* model) {
    return model && !model->frames.empty() && model->frames[0] &&
           model->frames[0]->children.size() >= 2;
}

std::unique_ptr<EmitterEffect> MakeEmitter(int type, float seconds) {
    auto node = std::make_unique<EmitterEffect>();
    ConeEmitter& e = node->emitter;
    if (type == EffectList::kSpray) {
        e.startColour = {0.6f, 0.9f, 0.4f, 0.1f};
        e.endColour = {0.3f, 0.45f, 0.2f, 0.0f};
        e.size = 10.0f;
        e.tailMask = ParticleEmitter::kHeadMask;
        // InvSrcAlpha lays the spray over the picture by its alpha, while the One used for the
        // streaks adds to what is there and so never darkens it.
        e.destinationBlend = static_cast<uint32_t>(BlendFactor::InvSrcAlpha);
    } else {
        e.startColour = {0.0f, 0.0f, 0.0f, 1.0f};
        e.endColour = {0.4f, 0.4f, 0.4f, 0.0f};
        e.size = type == EffectList::kStreaks ? 3.0f : 2.0f;
        e.tailMask = ParticleEmitter::kTailMask;
        e.destinationBlend = static_cast<uint32_t>(BlendFactor::One);
    }
    e.rate = kSprayRate;
    e.headMask = ParticleEmitter::kHeadMask;
    e.sourceBlend = static_cast<uint32_t>(BlendFactor::SrcAlpha);
    e.Start(seconds);
    return node;
}

}  // namespace

EffectList::~EffectList() {
    // The nodes go first, because a model effect keeps a pointer to the model freed below.
    Clear();
    if (model) {
        // The model lives for the whole run; by now the shut-down may have emptied the texture
        // cache, which owns whatever textures are left, so only the model itself is freed.
        model->textures.clear();
        Engine().models.FreeFML(model);
    }
    model = nullptr;
}

void EffectList::Frame() {
    if (!modelLoaded) LoadModel();
    EffectNode* node = head;
    while (node) {
        // Read before the update, since the node may be deleted before the loop moves on.
        EffectNode* following = node->next;
        if (!node->Update()) {
            // The node's destructor relinks only its neighbours and knows nothing of head, so head
            // must move on before the delete.
            if (node == head) head = following;
            delete node;
        }
        node = following;
    }
}

void EffectList::Draw() {
    BeginEffectQuads();
    for (EffectNode* node = head; node; node = node->next)
        node->Draw();
    FlushEffectQuads();
}

void EffectList::Clear() {
    while (head) {
        EffectNode* following = head->next;
        delete head;
        head = following;
    }
}

uint8_t EffectList::Spawn(WrestlerSlot& anchor, int type, int strength) {
    const auto life = static_cast<uint32_t>(strength);
    // The strength counts ticks for the node's life and becomes seconds for the emitter: 45 ticks
    // are 0.75 seconds.
    const float seconds = static_cast<float>(strength) * kSecondsPerTick;
    std::unique_ptr<EffectNode> node;
    switch (type) {
        case kFogHold:
            // The fog hold makes no node, so there is no id to kill later.
            Arena().hallFog.hold = strength;
            return kNone;
        case kModelParticles: {
            if (!CanMorph(model)) return kNone;
            auto morph = std::make_unique<ModelParticleEffect>(*model);
            // Returning here lets the unique_ptr free the half-made node before it is ever linked.
            if (!morph->cloned) return kNone;
            node = std::move(morph);
            break;
        }
        case kSpray:
        case kStreaks:
        case kFineStreaks:
            node = MakeEmitter(type, seconds);
            break;
        default:
            return kNone;
    }
    node->anchor = &anchor;
    node->life = life;
    // Ownership passes from the unique_ptr to the list.
    return Link(node.release());
}

uint8_t EffectList::SpawnDefault(WrestlerSlot& anchor, int type) {
    switch (type) {
        case kModelParticles:
            return Spawn(anchor, type, 0);
        case kSpray:
            return Spawn(anchor, type, 45);
        case kFineStreaks:
            return Spawn(anchor, type, 40);
        default:
            // Reached by kStreaks, which lives two ticks, and by kFogHold, whose hold becomes 2.
            return Spawn(anchor, type, 2);
    }
}

void EffectList::Kill(uint8_t id) {
    // The node stays linked until a later Frame sees its Update return false. An emitter effect
    // can outlast this call while its emitter still reports itself live. An unknown id does
    // nothing.
    if (EffectNode* node = FindByKind(id)) node->Kill();
}

void EffectList::ResetForMatch() {
    // A node left from the last match would hold an id the fresh counter hands out again.
    Clear();
    Arena().effectState.ResetForMatch();
}

EffectNode* EffectList::FindByKind(uint8_t id) const {
    for (EffectNode* node = head; node; node = node->next) {
        if (node->id == id) return node;
    }
    return nullptr;
}

void EffectList::LoadModel() {
    if (modelLoaded) return;
    Engine().models.modelScale = 1.0f;
    model = LoadFML(kModelName, kModelTextureFolder, 0);
    // Set even when the load gave no model, so that Frame does not try again every tick.
    modelLoaded = 1;
}

uint8_t EffectList::Link(EffectNode* node) {
    uint8_t& counter = Arena().effectState.nextId;
    node->id = counter;
    // After 255 the count goes back to 1, so ids repeat in a long run.
    counter = counter == 255 ? 1 : static_cast<uint8_t>(counter + 1);
    if (!head) {
        head = node;
    } else {
        // With H and A in the list, a new N gives H, N, A. The old head->next must be used for
        // both links before the last line overwrites it.
        node->previous = head;
        node->next = head->next;
        if (head->next) head->next->previous = node;
        head->next = node;
    }
    return node->id;
}

}  // namespace bex
