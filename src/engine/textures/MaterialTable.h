#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderRecords.h"

namespace bex {

// The materials of loaded models, interned so that equal materials share one record. The
// table only grows; when it is full every new material maps to the first record.
class MaterialTable {
public:
    static constexpr int kCapacity = 255;

    // Interns the eight default materials: grey, white, red, green, blue, yellow, magenta, cyan.
    MaterialTable();

    // The record equal to the staging material (colours compared as bit patterns, the power
    // as a float), added when new.
    Material* Intern();
    int Count() const { return count_; }
    const Material& Record(int index) const { return records_[index]; }

    // Filled by the caller before Intern.
    Material staging;

private:
    std::array<Material, kCapacity> records_{};
    uint8_t count_ = 0;
};

}  // namespace bex
