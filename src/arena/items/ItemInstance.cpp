/*
 * Sets up a live item from a header slot and switches it between states. Init copies what may
 * change per item, such as durability and debris, while header and models stay shared with the
 * slot, which must therefore outlive the item. Each part with a usable model gets a morph frame, a
 * clone of the first look that the destructor frees. SetState prepares a blend by choosing looks
 * and resetting the progress, but does not advance it.
 */
#include "arena/items/ItemInstance.h"

#include <cmath>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The first look of the model: the first child of its first root frame.
const FrameNode* FirstLook(const ModelData* model) {
    if (!model || model->frames.empty() || !model->frames[0]) return nullptr;
    const FrameNode& root = *model->frames[0];
    return root.children.empty() ? nullptr : root.children[0].get();
}

const Matrix* FrameMatrix(ModelData* model, const char* name) {
    ModelManager& models = Engine().models;
    // FindFrame takes no model and searches the manager's current one, so that is swapped for the
    // call and restored.
    ModelData* saved = models.model;
    models.model = model;
    const FrameNode* frame = models.FindFrame(name, false);
    models.model = saved;
    return frame ? &frame->matrix : nullptr;
}

// Size 1 decides whether there is a footprint at all; size 3 then makes it a box. Flags 0x27 give
// a circle, 0xA7 a box.
int FootprintOf(uint8_t flags) {
    if (!(flags & ItemFlag::kSize1)) return ItemInstance::kNoFootprint;
    return (flags & ItemFlag::kSize3) ? ItemInstance::kBox : ItemInstance::kCircle;
}

}  // namespace

ItemInstance::~ItemInstance() {
    for (ItemPart& part : parts) {
        if (part.hasMorphFrame) FreeFrame(part.morphFrame);
        part.hasMorphFrame = false;
    }
}

void ItemInstance::Init(ItemHeaderSlot& headerSlot, ItemInstance* nextItem, uint8_t newState,
                        const Vec3& at, const Vec3& speed, float newAngle) {
    slot = &headerSlot;
    header = &headerSlot.header;
    pushed = hitBroken = thrown = false;
    visible = true;
    state = newState;
    position = at;
    velocity = speed;
    travelled = 0.0f;
    push = {};
    previous = nullptr;
    next = nextItem;
    // The old predecessor of nextItem is not relinked, so nextItem has to be the list's first item
    // or null.
    if (nextItem) nextItem->previous = this;
    holderScale = 1.0f;
    handOffset = 0.0f;
    // The item needs its own copy because boxes of one model share a slot whose header is
    // rewritten for each box: after boxes with contents 12 and 30 the slot says 30, but the first
    // box still holds 12.
    debris = header->debris;
    footprint = FootprintOf(header->flags);
    SetAngle(newAngle);
    for (int i = 0; i < 2; ++i) {
        ItemPart& part = parts[static_cast<size_t>(i)];
        part.model = ItemHeader::GetModel(headerSlot, i);
        part.progress = 1.0f;
        part.frameA = part.frameB = newState;
        part.lastFrame = -1;
        part.scale = holderScale;
        if (const FrameNode* look = FirstLook(part.model)) {
            part.hasMorphFrame = CloneFrame(part.morphFrame, *look);
            // A failed clone is freed at once, since the destructor frees just the parts marked as
            // having one.
            if (!part.hasMorphFrame) FreeFrame(part.morphFrame);
            part.rightNull = FrameMatrix(part.model, "R_NULL");
            part.leftNull = FrameMatrix(part.model, "L_NULL");
        }
    }
    const ModelData* model0 = parts[0].model;
    shadowFrame = model0 && model0->frames.size() > 1 ? model0->frames[1].get() : nullptr;
    hitDurability = header->hitDurability;
    wearDurability = header->wearDurability;
    const SoundManager& sound = Shell().sound;
    for (size_t i = 0; i < header->sounds.size(); ++i)
        sounds[i] = sound.FindSe(header->sounds[i]);
    UpdateMatrices();
    UpdateParts();
}

void ItemInstance::SetAngle(float newAngle) {
    angle = newAngle;
    sinAngle = std::sin(angle);
    cosAngle = std::cos(angle);
}

void ItemInstance::SetState(uint8_t newState) {
    if (newState == state) return;
    ItemPart& part = parts[0];
    part.progress = 0.0f;
    state = newState;
    if (newState == kBreaking) {
        PlaySound(3);
        PlaySound(4);
        const uint8_t kind = header ? header->kind : 0;
        if (kind == 0) {
            part.lastFrame = 3;
            part.frameB = 1;
        } else if (kind == ItemKind::kBox) {
            part.frameA = 0;
            part.frameB = 1;
            // A box without a model has nothing to animate: it is gone at the next tick.
            const FrameNode* root =
                part.model && !part.model->frames.empty() ? part.model->frames[0].get() : nullptr;
            const size_t looks = root ? root->children.size() : 0;
            // The last child is the last look: five looks end at 4, while one or none ends at 0.
            part.lastFrame = static_cast<int16_t>(looks > 1 ? looks - 1 : 0);
        } else {
            part.lastFrame = 3;
            part.frameB = 3;
        }
    } else {
        part.frameB = newState;
    }
    if (newState != kHeld) {
        holderScale = 1.0f;
        handOffset = 0.0f;
    }
    ItemPart& second = parts[1];
    // Part 1 runs in step with part 0, even though the looks were counted on model 0.
    second.progress = part.progress;
    second.frameA = part.frameA;
    second.frameB = part.frameB;
    second.lastFrame = part.lastFrame;
}

}  // namespace bex
