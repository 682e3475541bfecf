#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "FdaWriter.h"

namespace datakit {

// A motion-header record; which fields a table writes follows its record size (232, 276 or
// 248 bytes).
struct FmhRecord {
    uint8_t kind = 0;
    // Bytes 4..27: the name the editor lists an edit move by; the engine does not read it.
    std::string displayName;
    std::string name;
    std::string motionFolder;
    std::string motionName;
    std::string next = "NULL";
    uint32_t mask1 = 0;
    uint32_t mask2 = 0;
    std::array<uint16_t, 4> times4 = {};
    std::array<uint16_t, 3> times3 = {};
    uint32_t motionFlags = 0;
    std::array<uint8_t, 3> shapeCodes = {};
    std::array<uint16_t, 3> shapeStarts = {};
    std::array<uint16_t, 3> shapeEnds = {};
    std::array<uint8_t, 3> impactStrengths = {};
    std::array<uint16_t, 3> impactTimes = {};
    std::array<uint16_t, 10> soundIds = {};
    std::array<uint16_t, 10> soundTimes = {};
    std::array<uint8_t, 3> eventBytes3 = {};
    std::array<uint16_t, 3> eventTimes3 = {};
    std::array<uint8_t, 10> eventBytes10 = {};
    std::array<uint16_t, 10> eventTimes10 = {};
    // Second and third tables.
    uint8_t classByte = 0;
    uint8_t rank = 'A';
    // From byte 234: eight words in the second table, six in the third.
    std::array<uint16_t, 8> values = {};
    // Second table.
    std::string next2 = "NULL";
    uint8_t bleedChance = 0;
    float jump = 0.0f;
    uint16_t reaction = 0;
    // Third table: the byte at 246.
    uint8_t extraByte = 0;
};

// table 0, 1 or 2.
std::vector<uint8_t> FmhRecordBytes(const FmhRecord& record, int table);

// A ".fmh" file of three tables.
std::vector<uint8_t> FmhBytes(const std::array<std::vector<FmhRecord>, 3>& tables);

// One edit move: its second-table records, then its third-table records.
struct EditMoveEntry {
    std::vector<FmhRecord> second = {};
    std::vector<FmhRecord> third = {};
};

// Records per entry of each of the 35 edit tables (second, third).
extern const std::array<std::array<uint8_t, 2>, 35> kEditEntryRecords;

// An EditHeader file for edit table `table`. Throws std::runtime_error when an entry's record
// counts are not the table's.
std::vector<uint8_t> EditHeaderBytes(int table, const std::vector<EditMoveEntry>& entries);

// EditHeaderList.fda: one STRING column naming the file of each table in order.
FdaTable EditHeaderList(const std::vector<std::string>& files);

}  // namespace datakit
