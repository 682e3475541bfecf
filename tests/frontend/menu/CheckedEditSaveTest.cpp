/*
 * Tests the checked read of one edited superstar's record from a save block. Each test has the kit
 * build a whole block with a superstar in slot 4, wraps the bytes with View and calls
 * CheckedEditRecord, which returns its own copy of the record with values out of range replaced,
 * and reports through the debug sink. Field picks values out of that copy by offset. Where lines
 * are counted, a DebugLines object must exist before the read, since it swaps in the sink that
 * gathers them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "common/DebugText.h"
#include "engine/motion/EditMoves.h"
#include "frontend/menu/CheckedEditSave.h"

namespace bex {
namespace {

using Description = datakit::EditedSuperstarDescription;
using Image = std::vector<uint8_t>;

// Takes over the debug sink for its own lifetime and then puts the previous one back. The sink's
// lambda holds this, so the object must not be copied or moved.
class DebugLines {
public:
    DebugLines()
        : previous_(SetDebugSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~DebugLines() { SetDebugSink(previous_); }
    std::vector<std::string> lines;

private:
    // Declared after lines, so lines is already built when the constructor installs the sink that
    // writes to it.
    DebugSink previous_;
};

// The kit's plain superstar (every field in range) in slot 4, with one change.
Image BlockWith(const std::function<void(Description&)>& change) {
    Description d;
    d.name = "PLAIN";
    // The change runs after the name is set and before the record is placed, so it can replace the
    // name too.
    change(d);
    datakit::EditSaveDescription save;
    save.Place(4, d);
    return datakit::EditSaveBytes(save);
}

// The span has a fixed length, so the image must hold exactly kBytes. The view keeps no copy, and
// the image must outlive it.
EditedSuperstarBlock View(const Image& image) {
    return EditedSuperstarBlock(
        std::span<const uint8_t, EditedSuperstarBlock::kBytes>(image.data(), image.size()));
}

// Words are little-endian: bytes 0x2C 0x01 give 44 + 256 = 300. Width -1 goes through int8_t, so
// 0xCE reads as -50 and not as 206.
int Field(const EditedRecordBytes& r, size_t offset, int width) {
    return width == 2 ? r[offset] | r[offset + 1] << 8
                      : (width == -1 ? static_cast<int8_t>(r[offset]) : r[offset]);
}

struct Case {
    const char* what;
    std::function<void(Description&)> change;
    size_t offset;
    int width;  // 1 byte, 2 a little-endian word, -1 a signed byte
    int expected;
    size_t lines;
};

// One group of the move set (group 0, slots 0..5) holds five moves.
EditMoveHeaders FiveMovesInGroupZero() {
    EditMoveHeaders headers;
    headers.counts[0] = 5;
    return headers;
}

TEST(CheckedEditRecordTest, ReadsEveryFieldOutOfRangeAsItsDefaultWithOneLineEach) {
    // An offset is the field's start plus the index times its width: boneScales[7] is 142 + 7 =
    // 149, signBoards[1] is 76 + 2 = 78. Many rows pair up around a limit, such as nickname 189
    // kept and 190 replaced. A default need not be 0: a related id falls back to 255, a sign board
    // to 256.
    const Case cases[] = {
        {"bone scale 60", [](Description& d) { d.boneScales[7] = 60; }, 149, -1, 0, 1},
        {"bone scale -51", [](Description& d) { d.boneScales[0] = -51; }, 142, -1, 0, 1},
        {"bone scale 50 kept", [](Description& d) { d.boneScales[53] = 50; }, 195, -1, 50, 0},
        {"voice 200", [](Description& d) { d.voice = 200; }, 84, 1, 0, 1},
        {"voice 9 kept", [](Description& d) { d.voice = 9; }, 84, 1, 9, 0},
        {"e45 150", [](Description& d) { d.entranceBytes[45] = 150; }, 429, 1, 0, 1},
        {"e45 99 kept", [](Description& d) { d.entranceBytes[45] = 99; }, 429, 1, 99, 0},
        {"e33 speed 0 kept", [](Description& d) { d.entranceBytes[33] = 0; }, 417, 1, 0, 0},
        {"e39 speed 5", [](Description& d) { d.entranceBytes[39] = 5; }, 423, 1, 0, 1},
        {"e20 1", [](Description& d) { d.entranceBytes[20] = 1; }, 404, 1, 0, 1},
        {"e47 32", [](Description& d) { d.entranceBytes[47] = 32; }, 431, 1, 0, 1},
        {"gender 0", [](Description& d) { d.gender = 0; }, 59, 1, 1, 1},
        {"gender 3 kept", [](Description& d) { d.gender = 3; }, 59, 1, 3, 0},
        {"picture 80", [](Description& d) { d.pictureId = 80; }, 60, 1, 0, 1},
        {"nickname 190", [](Description& d) { d.nicknameIndex = 190; }, 58, 1, 200, 1},
        {"nickname 189 kept", [](Description& d) { d.nicknameIndex = 189; }, 58, 1, 189, 0},
        {"related 47", [](Description& d) { d.relatedIds[2] = 47; }, 63, 1, 255, 1},
        {"related 46 kept", [](Description& d) { d.relatedIds[2] = 46; }, 63, 1, 46, 0},
        {"relation 3", [](Description& d) { d.relationKinds[3] = 3; }, 68, 1, 2, 1},
        {"sign board 300", [](Description& d) { d.signBoards[1] = 300; }, 78, 2, 256, 1},
        {"sign board 256 kept", [](Description& d) { d.signBoards[1] = 256; }, 78, 2, 256, 0},
        {"body gender flag 2", [](Description& d) { d.bodyGender = 2; }, 86, 1, 1, 1},
        {"skin type 3", [](Description& d) { d.skinType = 3; }, 87, 1, 0, 1},
        // The replaced ability changes the sum, so the remaining points are replaced too.
        {"ability 11", [](Description& d) { d.abilities[13] = 11; }, 209, 1, 3, 2},
        {"height 9'4\"",
         [](Description& d) {
             // Feet and inches are judged and replaced together: the expected word 6 is 6 feet 0
             // inches. The highest kept height, 9'3", is the word 9 + 3 * 256 = 777.
             d.heightFeet = 9;
             d.heightInches = 4;
         },
         210, 2, 6, 1},
        {"height 9'3\" kept",
         [](Description& d) {
             d.heightFeet = 9;
             d.heightInches = 3;
         },
         210, 2, 9 | 3 << 8, 0},
        {"height 8'12\"", [](Description& d) { d.heightInches = 12; }, 210, 2, 6, 1},
        {"height 3'0\"", [](Description& d) { d.heightFeet = 3; }, 210, 2, 6, 1},
        {"weight 99", [](Description& d) { d.weightLbs = 99; }, 212, 2, 300, 1},
        {"weight 604", [](Description& d) { d.weightLbs = 604; }, 212, 2, 300, 1},
        {"weight 603 kept", [](Description& d) { d.weightLbs = 603; }, 212, 2, 603, 0},
        {"abilities 100 of a budget of 70",
         [](Description& d) {
             // Seven tens and six fives make 100. Each ability is in range by itself, so the
             // single line is for the remaining points, which read as 0.
             d.abilities = {10, 10, 10, 10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 0};
             d.remainingPoints = 226;  // 70 - 100 as a byte
         },
         214, 1, 0, 1},
        {"remaining points not budget less sum", [](Description& d) { d.remainingPoints = 5; }, 214,
         1, 0, 1},
        {"remaining points of a larger budget",
         [](Description& d) {
             // The plain abilities add up to 70, so a budget of 80 leaves 80 - 70 = 10 and the
             // stored value agrees.
             d.pointBudget = 80;
             d.remainingPoints = 10;
         },
         214, 1, 10, 0},
        {"move 5 without headers", [](Description& d) { d.moveIds[3] = 5; }, 222, 2, 5, 0},
    };
    for (const Case& c : cases) {
        const Image image = BlockWith(c.change);
        const Image before = image;
        DebugLines debug;
        const EditedRecordBytes r = CheckedEditRecord(View(image), 4);
        EXPECT_EQ(Field(r, c.offset, c.width), c.expected) << c.what;
        EXPECT_EQ(debug.lines.size(), c.lines) << c.what;
        for (const std::string& line : debug.lines)
            EXPECT_NE(line.find("slot 4"), std::string::npos) << c.what << ": " << line;
        EXPECT_EQ(image, before) << c.what << ": the block stays as read";
    }
}

TEST(CheckedEditRecordTest, MoveIdsAreCheckedAgainstTheirGroupWhenTheHeadersAreGiven) {
    const EditMoveHeaders headers = FiveMovesInGroupZero();
    const Image image = BlockWith([](Description& d) {
        // Ids count from 0, so 4 is the last of five moves and 5 is already outside.
        d.moveIds[0] = 4;
        d.moveIds[5] = 5;  // the group's count
        d.moveIds[6] = 5;  // group 1, loaded empty
    });
    DebugLines debug;
    const EditedRecordBytes r = CheckedEditRecord(View(image), 4, &headers);
    EXPECT_EQ(Field(r, 216, 2), 4);
    EXPECT_EQ(Field(r, 216 + 10, 2), 0);
    EXPECT_EQ(Field(r, 216 + 12, 2), 0);
    EXPECT_EQ(debug.lines.size(), 2u);
}

// The loaders scale the stored bone values by 2.54, truncated: what the checked read keeps
// reaches the body scaler whole.
TEST(CheckedEditRecordTest, KeptBoneScalesGiveTheScalerItsWholeRange) {
    const Image image = BlockWith([](Description& d) {
        d.boneScales[0] = 50;
        d.boneScales[1] = -50;
        d.boneScales[2] = 1;
        d.boneScales[3] = 10;
    });
    const EditedRecordBytes r = CheckedEditRecord(View(image), 4);
    // 50 * 2.54 = 127 is the most a signed byte holds; 51 would already give 129. Truncation goes
    // toward zero: 2.54 becomes 2 and 25.4 becomes 25.
    const int expected[] = {127, -127, 2, 25};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(Field(r, 142 + i, -1) * 2.54), expected[i]) << i;
}

TEST(CheckedEditRecordTest, ATwentyOneByteNameReadsAsItsFirstTwentyCharacters) {
    const Image image = BlockWith([](Description& d) {
        // Both texts fill their fields and leave no room for the ending zero, so each read drops
        // the last character and writes a line.
        d.name = std::string(21, 'N');
        d.faction = "SIXSIX";
    });
    DebugLines debug;
    const EditedRecordBytes r = CheckedEditRecord(View(image), 4);
    const EditedSuperstarRecord record(r);
    EXPECT_EQ(record.Name(), std::string(20, 'N'));
    EXPECT_EQ(record.Faction(), "SIXSI");
    EXPECT_EQ(debug.lines.size(), 2u);
}

TEST(CheckedEditRecordTest, ASlotOutsideTheBlockReadsAllZero) {
    const Image image = BlockWith([](Description&) {});
    DebugLines debug;
    EXPECT_EQ(CheckedEditRecord(View(image), 16), EditedRecordBytes{});
    EXPECT_EQ(CheckedEditRecord(View(image), -1), EditedRecordBytes{});
    EXPECT_EQ(debug.lines.size(), 2u);
}

// A slot never saved holds the fresh file's zeros: it reads as a new superstar quietly, while the
// saved slot beside it is still checked aloud.
TEST(CheckedEditRecordTest, ASlotNeverSavedReadsAsANewSuperstarWithoutALine) {
    const Image image = BlockWith([](Description& d) { d.gender = 9; });
    ASSERT_FALSE(View(image).SlotUsed(0));
    DebugLines debug;
    const EditedRecordBytes r = CheckedEditRecord(View(image), 0);
    EXPECT_EQ(Field(r, edit_record::kGender, 1), 1);
    EXPECT_EQ(Field(r, edit_record::kWeightLbs, 2), 300);
    // front() is evaluated only when the check fails, and then there is a line to show.
    EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
    CheckedEditRecord(View(image), 4);
    ASSERT_EQ(debug.lines.size(), 1u);
    EXPECT_NE(debug.lines[0].find("slot 4 gender 9"), std::string::npos) << debug.lines[0];
}

}  // namespace
}  // namespace bex
