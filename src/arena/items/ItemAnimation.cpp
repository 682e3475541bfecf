#include "arena/items/ItemInstance.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"

// Owner: frame.
namespace bex {

namespace {

// Break progress per tick by kind; kinds 1 and 3 show their broken look at once.
constexpr float kBreakSpeed[ItemKind::kCount] = {0.4f, 1.0f, 0.15f, 1.0f, 0.1f, 0.25f};
constexpr uint16_t kBrokenLook = 3;

// Look i of the model: child i of its first root frame; none beyond the looks it has.
const FrameNode* Look(const ModelData* model, uint16_t i) {
    if (!model || model->frames.empty() || !model->frames[0]) return nullptr;
    const auto& looks = model->frames[0]->children;
    return i < looks.size() ? looks[i].get() : nullptr;
}

}  // namespace

void ItemInstance::Animate() {
    ItemPart& first = parts[0];
    if (first.progress == 1.0f) return;
    const uint8_t kind = header ? header->kind : ItemKind::kCount;
    const bool breaking = state == kBreaking && kind < ItemKind::kCount;
    if (!breaking) {
        first.progress = 1.0f;
    } else {
        if (kind == 2) {
            first.frameA = 1;
            first.frameB = kBrokenLook;
        } else if (kind == 4) {
            first.frameA = 2;
            first.frameB = kBrokenLook;
        }
        first.progress = (kind == 1 || kind == 3) ? 1.0f : first.progress + kBreakSpeed[kind];
    }
    if (first.progress >= 1.0f) {
        // Only a break walks through the looks; a change of state shows the new look and stays.
        const bool stepOn =
            breaking && ((kind == 0 && first.frameB != kBrokenLook) ||
                         (kind == ItemKind::kBox && first.frameB < first.lastFrame));
        if (stepOn) {
            first.frameA = first.frameB;
            first.frameB = static_cast<uint16_t>(first.frameB + 1);
            first.progress = 0.0f;
        } else {
            first.progress = 1.0f;
            first.frameA = first.frameB;
        }
    }
    ItemPart& second = parts[1];
    second.progress = first.progress;
    second.frameA = first.frameA;
    second.frameB = first.frameB;
    UpdateParts();
}

void ItemInstance::UpdateParts() {
    parts[0].scale = parts[1].scale = holderScale;
    parts[0].offsetX = handOffset;
    parts[1].offsetX = -handOffset;
    for (ItemPart& part : parts) {
        if (part.hasMorphFrame) part.Morph();
    }
}

void ItemPart::Morph() {
    if (!hasMorphFrame) return;
    const FrameNode* a = Look(model, frameA);
    const FrameNode* b = Look(model, frameB);
    if (!a || !b || a->meshes.empty() || b->meshes.empty()) return;
    BlendFrameVertices(morphFrame, *a, *b, progress, scale, offsetX);
}

}  // namespace bex
