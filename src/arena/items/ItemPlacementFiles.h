#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/Vector.h"

namespace bex {

// A box placement of a layout file: the box file to fill it from, where and how it stands.
struct BoxPlacementRecord {
    std::string boxFile;
    Vec3 at;
    float angleRadians = 0.0f;
};

// A fixed item of a layout file.
struct FixedItemRecord {
    int32_t id = 0;
    float x = 0.0f;
    float z = 0.0f;
    float angleDegrees = 0.0f;
    bool falls = false;
};

struct LayoutFileRecords {
    std::vector<BoxPlacementRecord> boxes;
    std::vector<FixedItemRecord> items;
};

// One weighted content of a box file.
struct BoxContentRecord {
    uint16_t id = 0;
    float weight = 0.0f;
};

struct BoxFileRecords {
    std::string model;
    std::vector<BoxContentRecord> contents;
};

// The decimal item id of a 16-byte text: its digits from byte 4 up to the first non-digit, 0
// without any; -1 when the number does not fit an int32 (no header has it).
int32_t ItemIdText(std::span<const uint8_t> text);

// Both readers check every count against the bytes the file has before reading a record; on
// false `fault` says what is wrong.
bool ParseLayoutFile(std::span<const uint8_t> bytes, LayoutFileRecords& out, std::string& fault);
bool ParseBoxFile(std::span<const uint8_t> bytes, BoxFileRecords& out, std::string& fault);

}  // namespace bex
