/*
 * Writes motion-header records and the two kinds of file that hold them. One record writer serves
 * all three tables: it emits a common part of 232 bytes and then a tail chosen by the table
 * number. The ".fmh" file stores its three tables one after another, while an edit file
 * interleaves second-table and third-table records entry by entry. The list of edit files is
 * returned as an .fda table for the other writer to turn into text.
 */
#include "FmhWriter.h"

#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {

template <size_t N>
void Words(ByteWriter& out, const std::array<uint16_t, N>& words) {
    for (uint16_t w : words)
        out.U16(w);
}

template <size_t N>
void Bytes(ByteWriter& out, const std::array<uint8_t, N>& bytes) {
    for (uint8_t b : bytes)
        out.U8(b);
}

}  // namespace

// The header's extern declaration gives this const array external linkage; without it the array
// would be private to this source file. Table 16, for example, takes 4 second-table and 12
// third-table records per entry.
const std::array<std::array<uint8_t, 2>, 35> kEditEntryRecords = {
    {{1, 2}, {1, 0},  {1, 0},  {2, 2},  {2, 2},  {2, 2},  {2, 2},  {1, 0},  {2, 2},
     {1, 0}, {2, 2},  {2, 2},  {2, 2},  {3, 2},  {1, 0},  {1, 0},  {4, 12}, {0, 4},
     {0, 4}, {0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
     {1, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}}};

// The zero bytes written between fields are part of the layout and keep later fields at their
// offsets. The common part ends at byte 232; table 1 adds 44 bytes for 276, and table 2 adds 16
// for 248. Any other table number gives the common part alone.
std::vector<uint8_t> FmhRecordBytes(const FmhRecord& r, int table) {
    ByteWriter out;
    out.U8(r.kind);
    for (int i = 0; i < 3; ++i)
        out.U8(0);
    out.FixedText(r.displayName, 24);
    out.U8(0);
    out.FixedText(r.name, 16);
    out.FixedText(r.motionFolder, 16);
    out.FixedText(r.motionName, 16);
    out.FixedText(r.next, 19);
    out.U32(r.mask1);
    out.U32(r.mask2);
    Words(out, r.times4);
    Words(out, r.times3);
    out.U16(0);
    out.U32(r.motionFlags);
    // Code, start and end are stored together for each shape, six bytes at a time, although the
    // record keeps them in three separate arrays.
    for (int s = 0; s < 3; ++s) {
        out.U8(r.shapeCodes[s]);
        out.U8(0);
        out.U16(r.shapeStarts[s]);
        out.U16(r.shapeEnds[s]);
    }
    Bytes(out, r.impactStrengths);
    out.U8(0);
    Words(out, r.impactTimes);
    Words(out, r.soundIds);
    Words(out, r.soundTimes);
    Bytes(out, r.eventBytes3);
    out.U8(0);
    Words(out, r.eventTimes3);
    Bytes(out, r.eventBytes10);
    Words(out, r.eventTimes10);
    if (table == 1) {
        out.U8(r.classByte);
        out.U8(r.rank);
        Words(out, r.values);
        out.FixedText(r.next2, 16);
        out.U8(r.bleedChance);
        out.U8(0);
        out.F32(r.jump);
        out.U16(r.reaction);
        out.U16(0);
    } else if (table == 2) {
        out.U8(r.classByte);
        out.U8(r.rank);
        // Only the first six of the eight words are stored here, so the last two are dropped for
        // this table. They fill bytes 234 to 245 and put extraByte at 246.
        for (int v = 0; v < 6; ++v)
            out.U16(r.values[v]);
        out.U8(r.extraByte);
        out.U8(0);
    }
    return std::move(out.Data());
}

std::vector<uint8_t> FmhBytes(const std::array<std::vector<FmhRecord>, 3>& tables) {
    ByteWriter out;
    out.U32(0);
    out.U32(0);
    // All three counts come before the first record, so the records start at byte 14 whatever the
    // tables hold. Counts are cut to 16 bits, which limits a table to 65535 records.
    for (const auto& records : tables)
        out.U16(static_cast<uint16_t>(records.size()));
    for (int t = 0; t < 3; ++t) {
        for (const FmhRecord& record : tables[t])
            out.Bytes(FmhRecordBytes(record, t));
    }
    return std::move(out.Data());
}

std::vector<uint8_t> EditHeaderBytes(int table, const std::vector<EditMoveEntry>& entries) {
    ByteWriter out;
    out.U32(0);
    out.U32(0);
    // The file counts entries, not records, and does not store how many records an entry has.
    // Those numbers come from kEditEntryRecords, so an entry of another shape would shift
    // everything after it.
    out.U16(static_cast<uint16_t>(entries.size()));
    for (const EditMoveEntry& entry : entries) {
        // The at() call throws std::out_of_range for a table number outside 0 to 34, but it is
        // reached only when there is at least one entry.
        if (entry.second.size() != kEditEntryRecords.at(table)[0] ||
            entry.third.size() != kEditEntryRecords.at(table)[1]) {
            throw std::runtime_error("edit table " + std::to_string(table) +
                                     ": an entry has the wrong record counts");
        }
        for (const FmhRecord& record : entry.second)
            out.Bytes(FmhRecordBytes(record, 1));
        for (const FmhRecord& record : entry.third)
            out.Bytes(FmhRecordBytes(record, 2));
    }
    return std::move(out.Data());
}

FdaTable EditHeaderList(const std::vector<std::string>& files) {
    FdaTable table{{"STRING"}};
    for (const std::string& file : files)
        table.rows.push_back({file});
    return table;
}

}  // namespace datakit
