/*
 * Places items and boxes from layout files. Fixed items go straight to Spawn, while each box names
 * a further file whose weighted contents decide what the box leaves when it breaks. Boxes are
 * built on slots of their own, one per model name, and join the list through Link. Layout names
 * and box contents draw from one random sequence, so the order of draws affects the outcome.
 * Headers must be loaded first, or nothing is placed.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "arena/items/ItemManager.h"
#include "arena/items/ItemPlacementFiles.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

// For fixed items, whose angles are stored in degrees: 90 becomes about 1.5708. Box angles arrive
// in radians.
constexpr float kItemLayoutsDegreesToRadians = 0.017453289f;
constexpr int kRandomLayouts = 4;
constexpr int kRandomLayoutVariants = 4;
constexpr int kChoiceRange = 32767;

const char* RandomLayoutPrefix() {
    return (Match().rules.ruleWord & RuleFlag::kFallsAnywhere) ? "layoutH" : "layoutN";
}

std::string RandomLayoutName(const char* prefix, int letter) {
    char name[32];
    // Prefix layoutN, letter 1 and a draw of 6 give layoutNB02.bsh, as 6 % 4 is 2 and the number
    // is padded to two digits.
    std::snprintf(name, sizeof name, "%s%c%.2d.bsh", prefix, 'A' + letter,
                  Shell().random.Next() % kRandomLayoutVariants);
    return name;
}

// The running sum of the weights reaches g at the chosen entry; float error never carries the
// choice past the last entry.
size_t ChooseContent(const std::vector<BoxContentRecord>& contents) {
    float total = 0.0f;
    for (const BoxContentRecord& content : contents)
        total += content.weight;
    const int roll = Shell().random.Next() % kChoiceRange;
    // The roll is at most 32766, so g stays below the total. With weights 1 and 3, roll 16384
    // gives about 2; taking off 1 leaves 1, so the loop moves to entry 1, and taking off 3 ends
    // it. Roll 4096 gives 0.5 and stays at entry 0.
    float g = static_cast<float>(roll) * total * (1.0f / kChoiceRange);
    size_t chosen = 0;
    g -= contents[0].weight;
    while (g > 0.0f && chosen + 1 < contents.size()) {
        ++chosen;
        g -= contents[chosen].weight;
    }
    return chosen;
}

}  // namespace

void ItemManager::LoadDefaultLayout() {
    LoadDefaultLayoutFile();
}

void ItemManager::LoadRandomLayouts() {
    LoadRandomLayoutFiles();
}

bool ItemManager::LoadDefaultLayoutFile() {
    const bool loaded = LoadLayout(kDefaultLayout, true);
    Shell().settings.GetUnlockBits(masks_);
    return loaded;
}

bool ItemManager::LoadRandomLayoutFiles() {
    const char* prefix = RandomLayoutPrefix();
    bool loaded = false;
    // Each name is drawn just before its load: the boxes of a layout draw from the same
    // random sequence.
    for (int i = 0; i < kRandomLayouts; ++i)
        loaded = LoadLayout(RandomLayoutName(prefix, i).c_str(), false);
    return loaded;
}

// Draws the four names in a row without loading, so it advances the random sequence too, and from
// the same seed its later names can differ from those LoadRandomLayoutFiles picks.
std::vector<std::string> ItemManager::RandomLayoutNames() {
    const char* prefix = RandomLayoutPrefix();
    std::vector<std::string> names;
    for (int i = 0; i < kRandomLayouts; ++i)
        names.push_back(RandomLayoutName(prefix, i));
    return names;
}

bool ItemManager::LoadLayout(const char* name, bool visible) {
    const std::string path = std::string(kLayoutFolder) + name;
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        LoadFailed("ItemManager::LoadLayout: Load Failed  %s", path.c_str());
        return false;
    }
    LayoutFileRecords layout;
    std::string fault;
    if (!ParseLayoutFile(bytes, layout, fault)) {
        LoadFailed("ItemManager::LoadLayout: Load Failed  %s", path.c_str());
        DebugLine("  %s", fault.c_str());
        return false;
    }
    ModelManager& models = Engine().models;
    for (const BoxPlacementRecord& box : layout.boxes) {
        // A failing box ends the layout: boxes placed before it stay, and the fixed items are not
        // placed.
        if (!LoadBoxPlacement(box.boxFile.c_str(), box.at, box.angleRadians, visible)) return false;
        models.ReportProgress();
    }
    for (const FixedItemRecord& item : layout.items) {
        // Fixed items are always shown; an id without header places nothing.
        Spawn(item.id, item.falls ? ItemInstance::kFlying : ItemInstance::kFree,
              Vec3{item.x, 0.0f, item.z}, Vec3{}, item.angleDegrees * kItemLayoutsDegreesToRadians,
              true);
        models.ReportProgress();
    }
    return true;
}

bool ItemManager::LoadBoxPlacement(const char* boxName, const Vec3& at, float angle, bool visible) {
    const std::string path = std::string(kBoxFolder) + boxName;
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        LoadFailed("ItemManager::LoadBoxPlacement: Load Failed  %s", path.c_str());
        return false;
    }
    BoxFileRecords box;
    std::string fault;
    if (!ParseBoxFile(bytes, box, fault)) {
        LoadFailed("ItemManager::LoadBoxPlacement: Load Failed  %s", path.c_str());
        DebugLine("  %s", fault.c_str());
        return false;
    }
    // An empty box, or one with nothing it could hold, places nothing and is no failure.
    if (box.contents.empty() || headers_.empty()) return true;

    const BoxContentRecord& chosen = box.contents[ChooseContent(box.contents)];
    uint8_t index = FindHeader(chosen.id);
    // A content without header is the first header.
    if (index == kNoHeader) index = 0;
    ItemHeaderSlot& content = headers_[index];
    ItemHeader::GetModel(content, 0);
    ItemHeader::GetModel(content, 1);

    ItemHeaderSlot& slot = BoxSlot(box.model);
    // Only the header is replaced, so a model already loaded for this name stays in the slot and
    // is reused.
    slot.header = ItemHeader::BoxTemplate();
    slot.header.SetModelName(0, box.model);
    // Taken from the header, not the chosen entry, as the two differ when the first header stands
    // in.
    slot.header.debris[0].id = content.header.id;

    auto item = std::make_unique<ItemInstance>();
    item->Init(slot, nullptr, ItemInstance::kFree, at, Vec3{}, angle);
    item->visible = visible;
    item->shadowFrame = nullptr;
    // Must be set before Link, which reads it to decide whether the item counts against the limit.
    item->uncounted = true;
    Link(std::move(item));
    return true;
}

ItemHeaderSlot& ItemManager::BoxSlot(const std::string& model) {
    for (const std::unique_ptr<ItemHeaderSlot>& slot : boxSlots_) {
        if (slot->header.ModelName(0) == model) return *slot;
    }
    // Slots are held by pointer so that their addresses survive growth of the vector, as items
    // keep pointers to them. The caller has to fill in the model name, or the next search would
    // miss the slot.
    boxSlots_.push_back(std::make_unique<ItemHeaderSlot>());
    return *boxSlots_.back();
}

}  // namespace bex
