/*
 * Tests the plain readers of a save block and of the records in it, which return stored values
 * without judging their range. The first three tests read bytes that TaggedBlock puts at literal
 * offsets, some of them damaged first; the last reads a block laid out by the kit, so that two
 * independent layouts must agree. The tag starts at 4, the slot statuses at 13, the names at 29
 * and the 452-byte records at 462. Block and record are views, so the bytes must outlive them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "SaveWriter.h"
#include "frontend/menu/EditedSuperstarBlock.h"

namespace bex {
namespace {

using Bytes = std::array<uint8_t, EditedSuperstarBlock::kBytes>;

// Writes the text without an ending zero and checks no bounds; the zero comes from the cleared
// array.
void Put(Bytes& bytes, size_t offset, const std::string& text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

// A block tagged, with slot 2 used (face 7) and its record filled field by field.
Bytes TaggedBlock() {
    Bytes bytes{};
    // The length is given because a string built from the literal alone would stop at the zero;
    // with it the tag is nine bytes.
    Put(bytes, 4, std::string("KOFD1130\0", 9));
    for (int k = 0; k < 16; ++k)
        bytes[13 + static_cast<size_t>(k)] = 100;
    bytes[13 + 2] = 7;
    Put(bytes, 29 + 21 * 2, "SLOT TWO");
    // Slot 2's record starts at 462 + 904 = 1366. For most arrays only the first and last elements
    // are set below, which is enough to fix both ends.
    const size_t r = 462 + 452 * 2;
    Put(bytes, r + 0, "FULL NAME");
    Put(bytes, r + 21, "SHORT");
    Put(bytes, r + 32, "THE NICK");
    bytes[r + 58] = 200;
    bytes[r + 59] = 2;
    bytes[r + 60] = 33;
    bytes[r + 61] = 4;
    bytes[r + 64] = 49;
    bytes[r + 65] = 1;
    bytes[r + 68] = 2;
    Put(bytes, r + 69, "c012");
    bytes[r + 76] = 11;
    bytes[r + 82] = 14;
    bytes[r + 83] = 2;
    bytes[r + 84] = 9;
    bytes[r + 86] = 1;
    // Part codes come in threes from offset 88, so part 1 is at 88 + 3 = 91.
    bytes[r + 91] = 32;
    bytes[r + 142] = 0xCE;  // -50
    bytes[r + 195] = 50;
    bytes[r + 196] = 5;
    // 15 and the -6 feet below are values CheckedEditRecord would replace; this reader must hand
    // them over unchanged.
    bytes[r + 209] = 15;
    bytes[r + 210] = 0xFA;  // -6
    bytes[r + 211] = 11;
    bytes[r + 212] = 0x5B;  // 603
    bytes[r + 213] = 0x02;
    bytes[r + 216] = 0x34;
    bytes[r + 217] = 0x12;
    bytes[r + 382] = 0xFF;
    bytes[r + 383] = 0xFF;
    bytes[r + 384] = 1;
    bytes[r + 432] = 48;
    for (size_t i = 0; i < 6; ++i)
        bytes[r + 433 + i] = static_cast<uint8_t>(250 + i);
    return bytes;
}

TEST(EditedSuperstarBlockTest, ReadsTheSlotsAndEveryRecordField) {
    const Bytes bytes = TaggedBlock();
    const EditedSuperstarBlock block(bytes);
    EXPECT_TRUE(block.HasTag());
    EXPECT_TRUE(block.SlotUsed(2));
    EXPECT_FALSE(block.SlotUsed(1));
    EXPECT_EQ(block.SlotStatus(2), 7);
    EXPECT_EQ(block.SlotName(2), "SLOT TWO");
    EXPECT_EQ(EditedSuperstarBlock::RecordOffset(15) + EditedSuperstarRecord::kBytes, 7694u);

    const EditedSuperstarRecord record = block.Record(2);
    // The same address, not just equal bytes: the record points into the caller's array and is no
    // copy.
    EXPECT_EQ(record.Bytes().data(), bytes.data() + 462 + 452 * 2);
    EXPECT_EQ(record.Name(), "FULL NAME");
    EXPECT_EQ(record.ShortName(), "SHORT");
    EXPECT_EQ(record.Nickname(), "THE NICK");
    EXPECT_EQ(record.NicknameIndex(), 200);
    EXPECT_EQ(record.Gender(), 2);
    EXPECT_EQ(record.PictureId(), 33);
    EXPECT_EQ(record.Related(0), 4);
    EXPECT_EQ(record.Related(3), 49);
    EXPECT_EQ(record.Relation(0), 1);
    EXPECT_EQ(record.Relation(3), 2);
    EXPECT_EQ(record.SceneName(), "c012");
    EXPECT_EQ(record.ScreenPicture(0), 11);
    EXPECT_EQ(record.ScreenPicture(3), 0x20E) << "a 16-bit word";
    EXPECT_EQ(record.VoiceType(), 9);
    EXPECT_EQ(record.BodyPartCodes()[0], 1);
    EXPECT_EQ(record.PartModelCode(1), 32);
    EXPECT_EQ(record.Scale(0), -50);
    EXPECT_EQ(record.Scale(53), 50);
    EXPECT_EQ(record.Ability(0), 5);
    EXPECT_EQ(record.Ability(13), 15);
    EXPECT_EQ(record.HeightFeet(), -6);
    EXPECT_EQ(record.HeightInches(), 11);
    EXPECT_EQ(record.Weight(), 603);
    EXPECT_EQ(record.MoveId(0), 0x1234);
    EXPECT_EQ(record.MoveId(83), 0xFFFF);
    EXPECT_EQ(record.Entrance(0), 1);
    EXPECT_EQ(record.Entrance(48), 48);
    EXPECT_EQ(record.ItemSet(), (std::array<uint8_t, 6>{250, 251, 252, 253, 254, 255}));
}

TEST(EditedSuperstarBlockTest, TextsStopAtTheirFieldAndIndexesOutsideReadNothing) {
    Bytes bytes = TaggedBlock();
    // Names without their zero run into the next field; they end before the byte of their zero.
    std::memset(bytes.data() + 29, 'A', 21 * 16);
    const size_t r = 462;
    // With no zero anywhere in the record, each text runs to its limit. Name leaves out its last
    // byte, 21 - 1 = 20; the other three use their whole widths of 11, 26 and 7 bytes.
    std::memset(bytes.data() + r, 'N', 452);
    const EditedSuperstarBlock block(bytes);
    EXPECT_EQ(block.SlotName(0), std::string(20, 'A'));
    EXPECT_EQ(block.SlotName(15), std::string(20, 'A'));
    const EditedSuperstarRecord record = block.Record(0);
    EXPECT_EQ(record.Name().size(), 20u);
    EXPECT_EQ(record.ShortName().size(), 11u);
    EXPECT_EQ(record.Nickname().size(), 26u);
    EXPECT_EQ(record.SceneName().size(), 7u);

    EXPECT_EQ(block.SlotName(16), "");
    EXPECT_EQ(block.SlotName(-1), "");
    // Outside the block the status is the unused value 100 and not 0, so a caller that tests the
    // status sees an empty slot.
    EXPECT_EQ(block.SlotStatus(16), 100);
    EXPECT_FALSE(block.SlotUsed(-1));
    EXPECT_EQ(block.Record(16).Name(), "");
    EXPECT_EQ(block.Record(-1).Gender(), 0);
    // Every byte of this record is 'N', so a 0 cannot have been read from it. Without the index
    // check, Related(4) would give the byte at 61 + 4 = 65.
    EXPECT_EQ(record.Related(4), 0);
    EXPECT_EQ(record.MoveId(84), 0);
    EXPECT_EQ(record.Entrance(49), 0);
    EXPECT_EQ(record.PartModelCode(18), 0);
    EXPECT_EQ(record.Scale(-1), 0);
}

TEST(EditedSuperstarBlockTest, WithoutItsTagNoSlotIsUsed) {
    for (const char* tag : {"KOFD1131", "KOFD1130", ""}) {
        Bytes bytes = TaggedBlock();
        std::memset(bytes.data() + 4, 0, 9);
        std::memcpy(bytes.data() + 4, tag, std::strlen(tag));
        // 12 is the tag's ninth byte, 4 + 8. For KOFD1130 it is the only difference from a valid
        // tag; the empty text skips this step.
        if (std::strlen(tag) == 8) bytes[12] = 'X';  // no terminating zero
        const EditedSuperstarBlock block(bytes);
        EXPECT_FALSE(block.HasTag()) << tag;
        // Slot 2 still has its status 7 here, so the bad tag alone makes it unused.
        EXPECT_FALSE(block.SlotUsed(2)) << tag;
    }
}

// Every field of a record and of the directory set to a value of its own by the kit, which
// lays the record out from its own offset table: the readers find each at its place.
TEST(EditedSuperstarBlockTest, AKitBlockWithEveryFieldSetReadsBackFieldByField) {
    datakit::EditedSuperstarDescription d;
    // The three texts are 20, 10 and 25 characters long, the longest that leave one byte for the
    // zero in fields of 21, 11 and 26.
    d.name = "TWENTY CHARACTERS OK";
    d.shortName = "TEN CHARS.";
    d.nickname = "THE TWENTY-FIVE CHARACTER";
    d.nicknameIndex = 17;
    d.gender = 3;
    d.pictureId = 61;
    d.relatedIds = {4, 5, 6, 255};
    d.relationKinds = {0, 1, 2, 1};
    d.faction = "FACT5";
    d.reserved75 = 0x75;
    d.signBoards = {1, 0x102, 229, 256};
    d.voice = 8;
    d.reserved85 = 0x85;
    d.bodyGender = 1;
    d.skinType = 2;
    for (uint8_t t = 0; t < 18; ++t)
        d.partTriples[t] = {static_cast<uint8_t>(t + 1), static_cast<uint8_t>(t + 40),
                            static_cast<uint8_t>(t % 10)};
    for (int i = 0; i < 54; ++i)
        d.boneScales[static_cast<size_t>(i)] = static_cast<int8_t>(i - 27);
    for (uint8_t i = 0; i < 14; ++i)
        d.abilities[i] = static_cast<uint8_t>(i % 11);
    d.heightFeet = 5;
    d.heightInches = 7;
    d.weightLbs = 0x1A3;
    // Deliberately free of the budget rule: the abilities add up to 55 + 3 = 58, so a budget of 80
    // would leave 22. The reader must still return the stored 9.
    d.remainingPoints = 9;
    d.pointBudget = 80;
    // The high byte is the slot and the low byte is 3, so swapped bytes or a neighbour's value
    // show up. Slot 83 gives 0x5303, which still fits a word.
    for (uint16_t i = 0; i < 84; ++i)
        d.moveIds[i] = static_cast<uint16_t>(0x100 * i + 3);
    for (uint8_t i = 0; i < 49; ++i)
        d.entranceBytes[i] = static_cast<uint8_t>(i + 100);
    for (uint8_t i = 0; i < 18; ++i)
        d.headAndExtras[i] = static_cast<uint8_t>(200 + i);
    d.reserved451 = 0x51;

    datakit::EditSaveDescription save;
    save.leadingBytes = {1, 2, 3, 4};
    save.Place(9, d);
    save.slotDates[9] = {26, 12, 14, 19, 5, 59};
    save.reserved461 = 0x61;
    save.trailingBytes = {0x94, 0x95};
    const std::vector<uint8_t> image = datakit::EditSaveBytes(save);
    // A span of fixed length made from a shorter vector would reach past its end, so a wrong size
    // has to stop the test here.
    ASSERT_EQ(image.size(), EditedSuperstarBlock::kBytes);
    const EditedSuperstarBlock block(std::span<const uint8_t, EditedSuperstarBlock::kBytes>(
        image.data(), EditedSuperstarBlock::kBytes));

    EXPECT_EQ(block.LeadingReserved(), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(block.HasTag());
    // Nothing above sets a status; the 61 expected here is the placed superstar's pictureId.
    EXPECT_EQ(block.SlotStatus(9), 61);
    EXPECT_EQ(block.SlotName(9), "TWENTY CHARACTERS OK");
    EXPECT_EQ(block.SlotDate(9), (std::array<uint8_t, 6>{26, 12, 14, 19, 5, 59}));
    EXPECT_EQ(block.SlotDate(8), (std::array<uint8_t, 6>{}));
    EXPECT_EQ(block.Reserved461(), 0x61);
    EXPECT_EQ(block.TrailingReserved(), (std::array<uint8_t, 2>{0x94, 0x95}));
    EXPECT_EQ(block.Directory().data(), image.data() + 4);

    const EditedSuperstarRecord r = block.Record(9);
    EXPECT_EQ(r.Name(), "TWENTY CHARACTERS OK");
    EXPECT_EQ(r.ShortName(), "TEN CHARS.");
    EXPECT_EQ(r.Nickname(), "THE TWENTY-FIVE CHARACTER");
    EXPECT_EQ(r.NicknameIndex(), 17);
    EXPECT_EQ(r.Gender(), 3);
    EXPECT_EQ(r.PictureId(), 61);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.Related(i), d.relatedIds[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(r.Relation(i), d.relationKinds[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(r.ScreenPicture(i), d.signBoards[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(r.Faction(), "FACT5");
    EXPECT_EQ(r.Reserved75(), 0x75);
    EXPECT_EQ(r.VoiceType(), 8);
    EXPECT_EQ(r.Reserved85(), 0x85);
    EXPECT_EQ(r.BodyGenderFlag(), 1);
    EXPECT_EQ(r.SkinType(), 2);
    const BodyPartCodes codes = r.PartCodes();
    // Taken from bodyGender, which is 1, and not from gender, which is 3.
    EXPECT_EQ(codes.gender, 1);
    EXPECT_EQ(codes.bodyType, 2);
    for (int t = 0; t < 18; ++t) {
        EXPECT_EQ(r.PartTriple(t), d.partTriples[static_cast<size_t>(t)]) << t;
        EXPECT_EQ(codes.parts[static_cast<size_t>(t)], d.partTriples[static_cast<size_t>(t)]);
    }
    // The 54 scales form 18 groups of three: scale 53 is bones[17][2], with the value 53 - 27 =
    // 26.
    const BoneScaleRecord scales = r.BoneScales();
    for (int i = 0; i < 54; ++i)
        EXPECT_EQ(scales.bones[static_cast<size_t>(i / 3)][static_cast<size_t>(i % 3)], i - 27);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(r.Ability(i), i % 11) << i;
    EXPECT_EQ(r.HeightFeet(), 5);
    EXPECT_EQ(r.HeightInches(), 7);
    EXPECT_EQ(r.Weight(), 0x1A3);
    EXPECT_EQ(r.RemainingPoints(), 9);
    EXPECT_EQ(r.PointBudget(), 80);
    for (int i = 0; i < 84; ++i)
        EXPECT_EQ(r.MoveId(i), 0x100 * i + 3) << i;
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(r.Entrance(i), i + 100) << i;
    const HeadAndExtrasRecord extras = r.HeadAndExtras();
    EXPECT_EQ(extras.accessories, (std::array<uint8_t, 6>{200, 201, 202, 203, 204, 205}));
    EXPECT_EQ(extras.partModels, (std::array<uint8_t, 4>{206, 207, 208, 209}));
    EXPECT_EQ(extras.partTextures, (std::array<uint8_t, 4>{210, 211, 212, 213}));
    EXPECT_EQ(extras.colours, (std::array<uint8_t, 4>{214, 215, 216, 217}));
    EXPECT_EQ(r.Reserved451(), 0x51);
    EXPECT_EQ(r.PartTriple(18), (std::array<uint8_t, 3>{}));
}

}  // namespace
}  // namespace bex
