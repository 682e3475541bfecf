/*
 * Keeps the hall's models in a fixed array and tints them with a colour stored per entry.
 * SetColour only stores the colour; ApplyColour or ApplyAll must follow before the models show it.
 * Entries with kKeepVertices are tinted from their vertex copy, the others through their diffuse
 * colour.
 */
#include "arena/hall/HallModelList.h"

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"

namespace bex {

HallModelList::Entry* HallModelList::Load(const char* file, const char* textureFolder, int flags) {
    if (count >= kMaxEntries) return nullptr;
    Engine().models.modelScale = 1.0f;
    ModelData* model = LoadFML(file, textureFolder, ModelFlag::kPreLit);
    if (!model) return nullptr;
    // The entry is claimed only by the ++count below, so a failed load uses up no place.
    Entry& entry = entries[count];
    entry = Entry{};
    entry.model = model;
    entry.flags = flags;
    if (flags & kKeepVertices) {
        uint32_t vertexCount = 0;
        // The first walk sizes the copy and the second fills it in the same order of roots.
        for (const auto& root : model->frames)
            CountFrameVertices(*root, vertexCount);
        entry.vertices.resize(vertexCount);
        uint32_t index = 0;
        for (const auto& root : model->frames)
            GatherFrameVertices(*root, entry.vertices, index);
    }
    ++count;
    return &entry;
}

void HallModelList::ApplyColour(Entry& entry) {
    if (!entry.model) return;
    // The index runs on across all roots, matching how Load filled the copy.
    uint32_t index = 0;
    for (auto& root : entry.model->frames) {
        if (entry.flags & kKeepVertices) {
            TintFrameVertices(*root, entry.vertices, index, entry.r, entry.g, entry.b);
        } else {
            SetFrameDiffuse(*root, entry.r, entry.g, entry.b);
        }
    }
}

void HallModelList::ApplyAll() {
    for (uint16_t i = 0; i < count; ++i) {
        if (!(entries[i].flags & kNotInApplyAll)) ApplyColour(entries[i]);
    }
}

void HallModelList::SetColour(float r, float g, float b, float a) {
    for (uint16_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        entry.r = r;
        entry.g = g;
        entry.b = b;
        entry.a = a;
    }
}

void HallModelList::Release() {
    for (uint16_t i = 0; i < count; ++i) {
        Engine().models.FreeFML(entries[i].model);
        // The array never moves, so a HallModelSlot still points here afterwards, but at a blank
        // entry until the place is reused.
        entries[i] = Entry{};
    }
    count = 0;
}

bool HallModelSlot::Load(HallModelList& list, const char* file, int flags) {
    entry = list.Load(file, "Ruvex\\HALL\\", flags);
    return entry != nullptr;
}

}  // namespace bex
