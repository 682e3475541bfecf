/*
 * Turns 776-byte records into item headers and loads the models they name. Parse takes the fields
 * in stream order, so its reads and skips together define the record layout; BoxTemplate fills the
 * same structure without a file. Models belong to the slot, not the header: GetModel loads one on
 * first request and keeps it there, and ReleaseModel frees it and empties the place.
 */
#include "arena/items/ItemHeader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"

namespace bex {

namespace {

constexpr const char* kModelFolder = "Ruvex\\Item\\Model\\";
constexpr const char* kTextureFolder = "Ruvex\\item\\";
constexpr uint32_t kItemModelFlags = 0;

template <size_t N>
void TakeText(ByteReader& in, std::array<char, N>& out) {
    in.Take(out.data(), N);
}

template <size_t N>
std::string FieldText(const std::array<char, N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

// A text that fills the whole field is kept without terminator, as the readers take it.
template <size_t N>
void SetFieldText(std::array<char, N>& field, const std::string& text) {
    field.fill('\0');
    std::memcpy(field.data(), text.data(), std::min(text.size(), N));
}

}  // namespace

ItemHeader ItemHeader::Parse(std::span<const uint8_t, kBytes> bytes) {
    ByteReader in(bytes);
    ItemHeader h;
    h.id = in.I32();
    TakeText(in, h.displayName);
    TakeText(in, h.secondName);
    TakeText(in, h.model0);
    TakeText(in, h.model1);
    h.holdClass = in.U8();
    h.kind = in.U8();
    h.hitDurability = in.U8();
    h.wearDurability = in.U8();
    h.mass = in.U8();
    h.power = in.U8();
    // Skipped bytes still count towards the layout: this one is offset 554, which puts hitValue at
    // 555. Reads and skips must add up to 776.
    in.Skip(1);
    h.hitValue = in.U8();
    h.ruleMarker = in.U8();
    h.holdStyle = in.U8();
    in.Skip(2);
    h.size1 = in.F32();
    h.size2 = in.F32();
    h.size3 = in.F32();
    in.Skip(1);
    h.flags = in.U8();
    in.Skip(34);
    for (ItemDebrisEntry& d : h.debris) {
        d.id = in.I32();
        d.x = in.F32();
        d.z = in.F32();
        d.angleDegrees = in.F32();
    }
    in.Skip(84);
    h.minThrowSpeed = in.F32();
    h.maxThrowSpeed = in.F32();
    h.throwLift = in.F32();
    in.Take(h.sounds.data(), h.sounds.size());
    return h;
}

std::string ItemHeader::ModelName(int i) const {
    return FieldText(i == 0 ? model0 : model1);
}

void ItemHeader::SetModelName(int i, const std::string& name) {
    SetFieldText(i == 0 ? model0 : model1, name);
}

ItemHeader ItemHeader::BoxTemplate() {
    ItemHeader h;
    h.id = 254;
    SetFieldText(h.displayName, "ItemBox");
    // The second display name is Shift-JIS text for "item box".
    SetFieldText(h.secondName, "\x83\x41\x83\x43\x83\x65\x83\x80\x83\x7B\x83\x62\x83\x4E\x83\x58");
    // GetModel takes this name as no model, so boxes have just model 0.
    SetFieldText(h.model1, "null");
    h.kind = ItemKind::kBox;
    h.wearDurability = 1;
    h.mass = 120;
    h.holdStyle = 6;
    h.size1 = 7.0f;
    h.size2 = 5.0f;
    h.size3 = 5.0f;
    // 0x07 for both collisions and pushing plus 0xE0 for the three sizes, set by hand because box
    // headers do not pass through the size step of the header file load.
    h.flags = 0xE7;
    // Sounds 3 and 4 are the pair SetState plays when an item starts to break.
    h.sounds[3] = 82;
    h.sounds[4] = 84;
    return h;
}

ModelData* ItemHeader::GetModel(ItemHeaderSlot& slot, int i) {
    if (i < 0 || i >= 2) return nullptr;
    if (slot.models[static_cast<size_t>(i)]) return slot.models[static_cast<size_t>(i)];
    const std::string name = slot.header.ModelName(i);
    if (name == "null") return nullptr;
    ModelManager& models = Engine().models;
    const float savedScale = models.modelScale;
    // The scale is shared state of the model manager, so the old value is put back after the load,
    // failed or not.
    models.modelScale = 1.0f;
    const std::string path = std::string(kModelFolder) + name;
    ModelData* model = LoadFML(path.c_str(), kTextureFolder, kItemModelFlags);
    models.modelScale = savedScale;
    if (!model) DebugLine("ITEMHEADER:could not found:QuibFiles\\Fml\\%s", path.c_str());
    // A failed load stores null, so the next request tries the file again.
    slot.models[static_cast<size_t>(i)] = model;
    return model;
}

void ItemHeader::ReleaseModel(ItemHeaderSlot& slot, int i) {
    if (i < 0 || i >= 2) return;
    // Live items copy this pointer into their parts, so they must be gone or stop using it before
    // the release.
    ModelData*& model = slot.models[static_cast<size_t>(i)];
    if (model) Engine().models.FreeFML(model);
    model = nullptr;
}

}  // namespace bex
