#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "frontend/menu/EditedSuperstarBlock.h"

namespace bex {
namespace {

using Bytes = std::array<uint8_t, EditedSuperstarBlock::kBytes>;

void Put(Bytes& bytes, size_t offset, const std::string& text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

// A block tagged, with slot 2 used (face 7) and its record filled field by field.
Bytes TaggedBlock() {
    Bytes bytes{};
    Put(bytes, 4, std::string("KOFD1130\0", 9));
    for (int k = 0; k < 16; ++k)
        bytes[13 + static_cast<size_t>(k)] = 100;
    bytes[13 + 2] = 7;
    Put(bytes, 29 + 21 * 2, "SLOT TWO");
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
    bytes[r + 91] = 32;
    bytes[r + 142] = 0xCE;  // -50
    bytes[r + 195] = 50;
    bytes[r + 196] = 5;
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
    EXPECT_EQ(block.SlotStatus(16), 100);
    EXPECT_FALSE(block.SlotUsed(-1));
    EXPECT_EQ(block.Record(16).Name(), "");
    EXPECT_EQ(block.Record(-1).Gender(), 0);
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
        if (std::strlen(tag) == 8) bytes[12] = 'X';  // no terminating zero
        const EditedSuperstarBlock block(bytes);
        EXPECT_FALSE(block.HasTag()) << tag;
        EXPECT_FALSE(block.SlotUsed(2)) << tag;
    }
}

}  // namespace
}  // namespace bex
