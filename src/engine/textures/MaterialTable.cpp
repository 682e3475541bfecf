/*
 * Stores each distinct material once and hands out pointers to the shared records. Callers fill
 * staging and then call Intern, and the constructor enters its defaults the same way. The records
 * sit in a fixed array, so the pointers hold as long as the table does.
 */
#include "engine/textures/MaterialTable.h"

#include <cstring>

namespace bex {

namespace {

// Comparing bits makes 0.0 and -0.0 differ, while identical NaNs match.
bool SameBits(const ColourValue& a, const ColourValue& b) {
    return std::memcmp(&a, &b, sizeof(ColourValue)) == 0;
}

bool Equal(const Material& a, const Material& b) {
    return SameBits(a.diffuse, b.diffuse) && SameBits(a.ambient, b.ambient) &&
           SameBits(a.specular, b.specular) && SameBits(a.emissive, b.emissive) &&
           a.power == b.power;
}

// A default: diffuse 0.7 and ambient 0.5 of the colour's channels, specular 1 of them.
Material Tinted(float r, float g, float b) {
    Material m;
    m.diffuse = {0.7f * r, 0.7f * g, 0.7f * b, 1.0f};
    m.ambient = {0.5f * r, 0.5f * g, 0.5f * b, 1.0f};
    m.specular = {r, g, b, 1.0f};
    m.emissive = {0.0f, 0.0f, 0.0f, 0.0f};
    m.power = 1.0f;
    return m;
}

}  // namespace

MaterialTable::MaterialTable() {
    Material white;
    white.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    white.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    const Material defaults[] = {
        Tinted(1, 1, 1), white,           Tinted(1, 0, 0), Tinted(0, 1, 0),
        Tinted(0, 0, 1), Tinted(1, 1, 0), Tinted(1, 0, 1), Tinted(0, 1, 1),
    };
    // The table starts empty and the defaults all differ, so they take records 0 to 7 in this
    // order.
    for (const Material& m : defaults) {
        staging = m;
        Intern();
    }
    staging = Material{};
}

Material* MaterialTable::Intern() {
    if (count_ >= kCapacity) return &records_[0];
    for (int i = 0; i < count_; ++i) {
        if (Equal(records_[i], staging)) return &records_[i];
    }
    records_[count_] = staging;
    // The capacity of 255 is also the largest value count_ can hold.
    return &records_[count_++];
}

}  // namespace bex
