#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct ModelData;

// The hall's models, with the vertex copies their tints start from.
class HallModelList {
public:
    static constexpr int kMaxEntries = 100;
    // Flag bits of an entry.
    static constexpr int kKeepVertices = 0x1;
    static constexpr int kNotInApplyAll = 0x2;

    struct Entry {
        ModelData* model = nullptr;
        std::vector<ColouredVertex> vertices;
        int flags = 0;
        float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    };

    // Null when the list is full or the model does not load.
    Entry* Load(const char* file, const char* textureFolder, int flags);
    void ApplyColour(Entry& entry);
    void ApplyAll();
    void SetColour(float r, float g, float b, float a);
    void Release();

    std::array<Entry, kMaxEntries> entries{};
    uint16_t count = 0;
};

// One model of the hall, loaded through the list from "Ruvex\HALL\".
struct HallModelSlot {
    bool Load(HallModelList& list, const char* file, int flags);
    HallModelList::Entry* entry = nullptr;
};

}  // namespace bex
