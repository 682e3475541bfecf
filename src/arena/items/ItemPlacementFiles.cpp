/*
 * Decodes layout files and box files from bytes in memory into plain records. Each list is a count
 * followed by records of fixed size, and the count is checked before the list is resized, so a
 * damaged count can't cause a huge allocation. Fields are read strictly in file order, so moving
 * one read shifts all that follow. On failure the output may already hold some records.
 */
#include "arena/items/ItemPlacementFiles.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "common/ByteReader.h"

namespace bex {

namespace {

constexpr size_t kNameBytes = 16;
constexpr size_t kBoxPlacementBytes = 32;
// 16 bytes of id text, four 4-byte fields and one flag byte; it must match what the item loop
// reads, or the count check lets through the wrong number.
constexpr size_t kFixedItemBytes = 33;
constexpr size_t kIdTextBytes = 16;
constexpr size_t kIdTextStart = 4;
constexpr size_t kBoxContentBytes = 20;

// A zero-terminated name in a fixed field; one that fills the field is read to its end.
std::string FieldName(std::span<const uint8_t> field) {
    // Without a zero byte the search returns the field's end, so a full 16-character name stays
    // whole.
    const auto end = std::find(field.begin(), field.end(), uint8_t{0});
    return std::string(field.begin(), end);
}

std::string CountFault(const char* what, int32_t count, size_t left, size_t recordBytes) {
    char text[128];
    std::snprintf(text, sizeof text, "%s %d does not fit the %zu bytes left (%zu each)", what,
                  count, left, recordBytes);
    return text;
}

// The count read next, checked against what is left of the file.
bool ReadCount(ByteReader& in, const char* what, size_t recordBytes, size_t& count,
               std::string& fault) {
    const int32_t read = in.I32();
    if (in.Failed()) {
        fault = std::string("the file ends before the ") + what;
        return false;
    }
    // The sign is tested before the cast, which would turn -1 into a huge number. Dividing the
    // bytes left avoids an overflowing product: with 100 bytes left and 32 per record, 3 passes
    // and 4 is refused.
    if (read < 0 || static_cast<size_t>(read) > in.Left() / recordBytes) {
        fault = CountFault(what, read, in.Left(), recordBytes);
        return false;
    }
    count = static_cast<size_t>(read);
    return true;
}

}  // namespace

int32_t ItemIdText(std::span<const uint8_t> text) {
    int64_t value = 0;
    for (size_t i = kIdTextStart; i < text.size(); ++i) {
        const uint8_t c = text[i];
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value far from overflow, however long the text
        // is.
        if (value > std::numeric_limits<int32_t>::max()) return -1;
    }
    return static_cast<int32_t>(value);
}

bool ParseLayoutFile(std::span<const uint8_t> bytes, LayoutFileRecords& out, std::string& fault) {
    ByteReader in(bytes);
    size_t boxes = 0;
    if (!ReadCount(in, "box placement count", kBoxPlacementBytes, boxes, fault)) return false;
    out.boxes.resize(boxes);
    for (BoxPlacementRecord& box : out.boxes) {
        uint8_t name[kNameBytes] = {};
        in.Take(name, sizeof name);
        box.boxFile = FieldName(name);
        box.at.x = in.F32();
        box.at.y = in.F32();
        box.at.z = in.F32();
        box.angleRadians = in.F32();
    }
    size_t items = 0;
    // This count sits right behind the last box record, so it can only be read once all boxes are
    // consumed.
    if (!ReadCount(in, "fixed item count", kFixedItemBytes, items, fault)) return false;
    out.items.resize(items);
    for (FixedItemRecord& item : out.items) {
        uint8_t idText[kIdTextBytes] = {};
        in.Take(idText, sizeof idText);
        item.id = ItemIdText(idText);
        item.x = in.F32();
        in.Skip(4);  // y: items stand on the floor
        item.z = in.F32();
        item.angleDegrees = in.F32();
        item.falls = in.U8() != 0;
    }
    return !in.Failed();
}

bool ParseBoxFile(std::span<const uint8_t> bytes, BoxFileRecords& out, std::string& fault) {
    ByteReader in(bytes);
    uint8_t model[kNameBytes] = {};
    in.Take(model, sizeof model);
    out.model = FieldName(model);
    // Passes over 17 bytes between the model name and the content count.
    in.Skip(kNameBytes + 1);
    size_t count = 0;
    if (!ReadCount(in, "content count", kBoxContentBytes, count, fault)) return false;
    out.contents.resize(count);
    for (BoxContentRecord& content : out.contents) {
        uint8_t idText[kIdTextBytes] = {};
        in.Take(idText, sizeof idText);
        // The content list keeps ids as 16-bit numbers.
        content.id = static_cast<uint16_t>(ItemIdText(idText));
        content.weight = in.F32();
    }
    return !in.Failed();
}

}  // namespace bex
