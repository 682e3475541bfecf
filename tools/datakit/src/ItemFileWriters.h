#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// A debris entry of an item header: the item it leaves behind, placed in the item's own frame.
struct ItemDebris {
    int32_t id = 0xFFFF;  // none
    float x = 0, z = 0;
    float angleDegrees = 0;
};

// One 776-byte record of the item header file. Values are written as given (readers get
// their hostile cases from here); only texts that do not fit their fields are refused.
struct ItemHeaderRecord {
    int32_t id = 0;
    std::string displayName = {};
    std::string secondName = {};
    std::string model0 = "null";
    std::string model1 = "null";
    uint8_t holdClass = 0;
    uint8_t kind = 0;
    uint8_t hitDurability = 0;
    uint8_t wearDurability = 0;
    uint8_t mass = 1;
    uint8_t power = 0;
    uint8_t hitValue = 0;
    uint8_t ruleMarker = 0;
    uint8_t holdStyle = 0;
    float size1 = 0, size2 = 0, size3 = 0;
    uint8_t flags = 0;
    std::array<ItemDebris, 4> debris = {};
    float minThrowSpeed = 0, maxThrowSpeed = 0, throwLift = 0;
    std::array<uint8_t, 8> sounds = {};
};
constexpr size_t kItemHeaderBytes = 776;
std::vector<uint8_t> ItemHeaderRecordBytes(const ItemHeaderRecord& record);
// The header file: the record count, then the records.
std::vector<uint8_t> ItemHeaderFileBytes(const std::vector<ItemHeaderRecord>& records);

struct BoxPlacement {
    std::string boxFile;
    float x = 0, y = 0, z = 0;
    float angleRadians = 0;
};
struct FixedItemPlacement {
    int32_t id = 0;
    float x = 0, y = 0, z = 0;
    float angleDegrees = 0;
    // Not 0: the item starts falling.
    uint8_t falls = 0;
};
// A layout file: box placements of 32 bytes, then fixed items of 33.
struct ItemLayout {
    std::vector<BoxPlacement> boxes = {};
    std::vector<FixedItemPlacement> items = {};
};
std::vector<uint8_t> LayoutBytes(const ItemLayout& layout);

struct BoxContent {
    int32_t id = 0;
    float weight = 1;
};
// A box file: the box model name, a second name, a reserved byte, then the weighted contents
// (the count unaligned at 33).
struct BoxFile {
    std::string model;
    std::string secondName = {};
    std::vector<BoxContent> contents = {};
};
std::vector<uint8_t> BoxBytes(const BoxFile& box);

// The chair (id 20) and the bin (id 32), the two items that small header files start from.
std::vector<ItemHeaderRecord> ChairAndBinHeaders();
// The sample install's item headers: ids 0..62, each at the header index of its id, the
// chair and the bin among them: four pages of the museum's item grid, and an item's icon cell,
// mask bit and header index agree.
constexpr int32_t kSampleItemCount = 63;
std::vector<ItemHeaderRecord> SampleItemHeaders();
// The chair the default layout leaves on the floor by a corner of the ring, in every match; the
// wrestlers can pick it up, and a blow with it in the ring disqualifies where the rules say so.
constexpr int32_t kSampleChairId = 20;
constexpr int32_t kSampleChairX = 40;
constexpr int32_t kSampleChairZ = 40;
// Where the hardcore layouts' first letter leaves a bin the wrestlers can pick up.
constexpr int32_t kSampleHardcoreItemX = -40;
constexpr int32_t kSampleHardcoreItemZ = 40;
// The sample headers, the default layout with the chair and one box, the box file, the sixteen
// random layouts (those of matches whose falls count anywhere with the bin in each of the first
// letter's, the others empty) and the item models.
std::vector<ArchiveFile> SampleItemFiles();

}  // namespace datakit
