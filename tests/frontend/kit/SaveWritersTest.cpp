/*
 * Pins the byte layout of the two save blocks the datakit writes. The edit save test fills a
 * description with DistinctRecord, turns it into bytes once, and cuts out each field with Slice to
 * compare it with bytes worked out by hand or padded by Text. Because neighbouring fields hold
 * different values, a shifted or swapped field shows up under its own name. The other tests cover
 * the block of an empty description and one word of the system save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SaveWriter.h"

namespace bex::test {
namespace {

// The range must lie inside the bytes, as nothing is checked here. The casts give the signed
// offsets that iterator arithmetic works with.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
    return {bytes.begin() + static_cast<long>(offset),
            bytes.begin() + static_cast<long>(offset + size)};
}

// Pads with zeros up to the field size and cuts what is longer. A text as long as its field gets
// no terminator: 21 letters in 21 bytes leave no room for a zero.
std::vector<uint8_t> Text(const std::string& text, size_t field) {
    std::vector<uint8_t> bytes(field, 0);
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), field));
    return bytes;
}

// A record whose every field holds a value of its own.
datakit::EditedSuperstarDescription DistinctRecord() {
    datakit::EditedSuperstarDescription r;
    r.name = "Edited Name";
    r.shortName = "Short";
    r.nickname = "The Nickname";
    r.nicknameIndex = 7;
    r.gender = 2;
    r.pictureId = 52;
    r.relatedIds = {1, 2, 3, 255};
    r.relationKinds = {0, 1, 2, 0};
    r.faction = "Fact";
    r.signBoards = {0x0102, 0x0304, 17, 256};
    r.voice = 9;
    r.bodyGender = 1;
    r.skinType = 2;
    // The first two bytes follow the part number, so a triple written in another part's place is
    // noticed.
    for (size_t k = 0; k < 18; ++k)
        r.partTriples[k] = {static_cast<uint8_t>(k), static_cast<uint8_t>(k + 100), 3};
    r.partTriples[1][0] = 32;
    // Runs from -27 to 26, so negative scales are covered too.
    for (size_t k = 0; k < 54; ++k)
        r.boneScales[k] = static_cast<int8_t>(static_cast<int>(k) - 27);
    for (size_t k = 0; k < 14; ++k)
        r.abilities[k] = static_cast<uint8_t>(k % 11);
    r.heightFeet = 9;
    r.heightInches = 3;
    r.weightLbs = 601;
    r.remainingPoints = 4;
    r.pointBudget = 70;
    // The high byte is the index and the low byte is 1, so move 83 is 0x5301; swapped bytes or a
    // shifted entry would show.
    for (size_t k = 0; k < 84; ++k)
        r.moveIds[k] = static_cast<uint16_t>(0x100 * k + 1);
    for (size_t k = 0; k < 49; ++k)
        r.entranceBytes[k] = static_cast<uint8_t>(k + 1);
    for (size_t k = 0; k < 18; ++k)
        r.headAndExtras[k] = static_cast<uint8_t>(200 + k);
    return r;
}

TEST(EditSaveWriter, BlockHoldsTagSlotsAndEveryRecordFieldAtItsOffset) {
    datakit::EditSaveDescription save;
    save.leadingBytes = {9, 8, 7, 6};
    // Slot 15 is the last of the sixteen, so its record also checks the far end of the block.
    save.Place(3, DistinctRecord());
    save.Place(15, DistinctRecord());
    save.slotDates[3] = {3, 2, 1, 4, 5, 6};
    save.slotNames[15] = std::string(25, 'L');
    save.shaderRecords = {15};
    const std::vector<uint8_t> bytes = datakit::EditSaveBytes(save);
    // 462 bytes stand ahead of the records, sixteen records of 452 take 7232, and two more bytes
    // close the block.
    ASSERT_EQ(bytes.size(), 7696u);

    EXPECT_EQ(Slice(bytes, 0, 4), (std::vector<uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(Slice(bytes, 4, 9), Text("KOFD1130", 9)) << "the tag with its zero";
    EXPECT_EQ(bytes[13 + 3], 52) << "the status is the picture id";
    // Slot 0 was given no record, and an empty slot has the status 100.
    EXPECT_EQ(bytes[13 + 0], 100);
    // No slot name was set for slot 3, so the one in the header comes from the record placed
    // there.
    EXPECT_EQ(Slice(bytes, 29 + 21 * 3, 21), Text("Edited Name", 21));
    EXPECT_EQ(Slice(bytes, 29 + 21 * 15, 21), Text(std::string(21, 'L'), 21))
        << "a long slot name fills its field, as given";
    EXPECT_EQ(Slice(bytes, 365 + 6 * 3, 6), (std::vector<uint8_t>{3, 2, 1, 4, 5, 6}));

    const datakit::EditedSuperstarDescription r = DistinctRecord();
    std::vector<uint8_t> triples, scales, moves;
    for (const auto& t : r.partTriples)
        triples.insert(triples.end(), t.begin(), t.end());
    for (int8_t s : r.boneScales)
        scales.push_back(static_cast<uint8_t>(s));
    // Words are stored low byte first, whatever the byte order of the machine that runs the test.
    for (uint16_t m : r.moveIds) {
        moves.push_back(static_cast<uint8_t>(m));
        moves.push_back(static_cast<uint8_t>(m >> 8));
    }
    struct Field {
        const char* name;
        size_t offset;
        std::vector<uint8_t> expected;
    };
    // Offsets count from the start of a record. The sign boards follow a zero byte, so their first
    // word stands at 76, and 256 reads as 0, 1; the weight 601 is 0x0259 and reads as 0x59, 0x02.
    const Field fields[] = {
        {"name", 0, Text("Edited Name", 21)},
        {"short name", 21, Text("Short", 11)},
        {"nickname", 32, Text("The Nickname", 26)},
        {"nickname index, gender, picture", 58, {7, 2, 52}},
        {"related and relations", 61, {1, 2, 3, 255, 0, 1, 2, 0}},
        {"faction", 69, Text("Fact", 6)},
        {"sign boards", 75, {0, 0x02, 0x01, 0x04, 0x03, 17, 0, 0, 1}},
        {"voice", 84, {9, 0}},
        {"body gender and skin", 86, {1, 2}},
        {"part triples, part 1's model at 91", 88, triples},
        {"bone scales", 142, scales},
        {"abilities", 196, std::vector<uint8_t>(r.abilities.begin(), r.abilities.end())},
        {"height and weight", 210, {9, 3, 0x59, 0x02}},
        {"points", 214, {4, 70}},
        {"move ids", 216, moves},
        {"head and extras, the item set first", 433,
         std::vector<uint8_t>(r.headAndExtras.begin(), r.headAndExtras.end())},
    };
    for (int slot : {3, 15}) {
        // Slot 3 starts at 462 + 1356 = 1818 and slot 15 at 7242.
        const size_t record = 462 + 452 * static_cast<size_t>(slot);
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(f.name) + " of slot " + std::to_string(slot));
            EXPECT_EQ(Slice(bytes, record + f.offset, f.expected.size()), f.expected);
        }
        EXPECT_EQ(bytes[record + 91], 32);
        std::vector<uint8_t> entrance(r.entranceBytes.begin(), r.entranceBytes.end());
        // Only slot 15 is listed in shaderRecords. Slot 3 must keep the 36 that DistinctRecord put
        // in this byte, so the switch is shown to touch no other record.
        if (slot == 15) entrance[35] = 1;  // the shader switch
        EXPECT_EQ(Slice(bytes, record + 384, 49), entrance) << "slot " << slot;
    }
    // Slots without a record are zero.
    EXPECT_EQ(Slice(bytes, 462, 452), std::vector<uint8_t>(452, 0));
}

TEST(EditSaveWriter, AnEmptyDescriptionIsTheTaggedEmptyBlock) {
    const std::vector<uint8_t> bytes = datakit::EditSaveBytes({});
    std::vector<uint8_t> expected(7696, 0);
    // Nine bytes take the terminating zero of the literal along; the sixteen status bytes follow
    // directly at 13.
    std::memcpy(expected.data() + 4, "KOFD1130", 9);
    std::memset(expected.data() + 13, 100, 16);
    EXPECT_EQ(bytes, expected);
}

TEST(SystemSaveWriter, ProgressWordStandsAt218) {
    datakit::SystemSaveDescription save;
    save.rankWord = 0x1234;
    const std::vector<uint8_t> bytes = datakit::SystemSaveBytes(save);
    ASSERT_EQ(bytes.size(), 380u);
    // The word is stored low byte first.
    EXPECT_EQ(bytes[218], 0x34);
    EXPECT_EQ(bytes[219], 0x12);
}

}  // namespace
}  // namespace bex::test
