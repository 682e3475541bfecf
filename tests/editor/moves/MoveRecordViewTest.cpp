/*
 * Checks how MoveRecordView decodes one entry of a move group's table: type, class letter, power,
 * flag, step kind and the motions of its preview. A test alters the records of a blank entry,
 * OneEntry writes them out and parses them back, and the view is read from the resulting bytes.
 * Which record and field a value comes from depends on the group and on the type, where 1 is a
 * single wrestler and 2 a pair. Fixed byte offsets are compared as well, so that a writer and a
 * reader sharing the same mistake would not pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoveEditorFixture.h"
#include "editor/moves/MoveRecordView.h"

namespace bex::test {
namespace {

// The first entry of a one-entry table of the group.
struct OneEntry {
    // A failed assertion inside SetGroup returns from that helper only. The constructor then goes
    // on to take the view, so later failures in a test can stem from a table that was not parsed.
    OneEntry(int g, const datakit::EditMoveEntry& entry) : group(g) {
        SetGroup(headers, group, {entry});
        view = MoveRecordIn(&headers, group, 0);
    }
    // The text the entry holds at a byte offset.
    std::string TextAt(size_t offset) const {
        // Reads up to the first zero byte, with no limit by field width. That suits short names
        // such as "S1"; a stem or folder that fills its 16 bytes would run on into the next field.
        // The offset counts from the start of the table, which equals the start of the entry
        // because there is just one.
        const std::vector<uint8_t>& bytes = headers.entries[static_cast<size_t>(group)];
        return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
    }
    int group;
    EditMoveHeaders headers;
    MoveRecordView view;
};

// Empty steps are kept as empty strings, so expected lists need all three places, as in {"S0", "",
// ""}.
std::vector<std::string> Stems(const MovePreviewMotions& m) {
    std::vector<std::string> stems;
    for (const MoveMotionName& motion : m.wrestler)
        stems.push_back(motion.stem);
    return stems;
}

TEST(MoveRecordView, TwoWrestlerStatusAndStepKinds) {
    struct Case {
        const char* marker;
        // The record that gets class byte 6. For "NEXT2" it is still record 2, so the expected 0
        // also shows that the marker does not fall back to the record used by "NEXT".
        size_t kindRecord;
        uint8_t expected;
    };
    // Group 17: four 248-byte records, so "NEXT" reads byte 728 and "NEXT2" byte 1224 would be
    // past the entry.
    for (const Case& c : {Case{"NEXT", 2, 6}, Case{"NEXT2", 2, 0}, Case{"NULL", 2, 0}}) {
        SCOPED_TRACE(c.marker);
        datakit::EditMoveEntry entry = BlankEntry(17);
        Rec(entry, 0).kind = 2;
        Rec(entry, 0).rank = 'B';
        Rec(entry, 0).next = c.marker;
        // A pair keeps its power in values[4] and its flag in extraByte. For a single wrestler
        // they are in values[7] and bleedChance.
        Rec(entry, 0).values[4] = 2500;
        Rec(entry, 0).extraByte = 1;
        Rec(entry, c.kindRecord).classByte = 6;
        OneEntry e(17, entry);
        EXPECT_EQ(e.view.Type(), 2);
        EXPECT_EQ(e.view.ClassLetter(), 'B');
        EXPECT_EQ(e.view.Power(), 2500);
        EXPECT_EQ(e.view.Flag(), 1);
        EXPECT_EQ(e.view.StepKind(), c.expected);
        // Record 2 starts at 2 * 248 = 496 and the class byte lies 232 bytes into a record, which
        // gives 728.
        EXPECT_EQ(e.headers.entries[17][728], 6) << "the kind lies at the byte the format names";
    }
    // Group 19 has room for a fifth record: "NEXT2" reads 1224.
    datakit::EditMoveEntry entry = BlankEntry(19);
    Rec(entry, 0).kind = 2;
    Rec(entry, 0).next = "NEXT2";
    // Record 4 starts at 4 * 248 = 992, so its class byte is at 992 + 232 = 1224.
    Rec(entry, 4).classByte = 7;
    OneEntry e(19, entry);
    EXPECT_EQ(e.view.StepKind(), 7);
    EXPECT_EQ(e.headers.entries[19][1224], 7);
}

TEST(MoveRecordView, OneWrestlerStatusHasNoStepKind) {
    datakit::EditMoveEntry entry = BlankEntry(8);
    Rec(entry, 0).kind = 1;
    Rec(entry, 0).rank = 'S';
    Rec(entry, 0).next = "NEXT";
    Rec(entry, 0).values[7] = 1600;
    Rec(entry, 0).bleedChance = 3;
    // The marker and this byte would give a pair step kind 6. For type 1 the result must remain 0.
    Rec(entry, 2).classByte = 6;
    OneEntry e(8, entry);
    EXPECT_TRUE(e.view.Special());
    EXPECT_EQ(e.view.Power(), 1600);
    EXPECT_EQ(e.view.Flag(), 3);
    EXPECT_EQ(e.view.StepKind(), 0);
}

// Group 27 keeps type, class letter, power and flag in its second record.
TEST(MoveRecordView, CounterStatusComesFromTheSecondRecord) {
    datakit::EditMoveEntry entry = BlankEntry(27);
    // Kind 2 and rank 'S' in the first record are decoys: a view that read them would report a
    // pair and a special move.
    Rec(entry, 0).kind = 2;
    Rec(entry, 0).rank = 'S';
    Rec(entry, 1).kind = 1;
    Rec(entry, 1).rank = 'C';
    NameMotion(entry, 0);
    NameMotion(entry, 1);
    NameMotion(entry, 2);
    OneEntry e(27, entry);
    EXPECT_EQ(e.view.Type(), 1);
    EXPECT_EQ(e.view.ClassLetter(), 'C');
    EXPECT_FALSE(e.view.Special());
    const MovePreviewMotions m = e.view.PreviewMotions();
    EXPECT_TRUE(m.shown);
    // The preview is paired although the type is 1, so the type alone does not decide this. The
    // wrestler plays record 1, the partner record 2, and the motion of record 0 is in neither
    // place.
    EXPECT_TRUE(m.paired);
    EXPECT_EQ(m.wrestler[0].Path(), "F1\\S1.fmo");
    EXPECT_EQ(m.partner.Path(), "F2\\S2.fmo");
    // The first record takes 276 bytes and the second 248, with the stem 61 bytes into each: 276 +
    // 61 = 337 and 276 + 248 + 61 = 585.
    EXPECT_EQ(e.TextAt(337), "S1");
    EXPECT_EQ(e.TextAt(585), "S2");
}

struct ChainCase {
    int group;
    const char* secondMarker;
    bool secondMotion;
    std::vector<std::string> stems;
    // Where the second and third stems lie in the entry.
    size_t secondStem;
    size_t thirdStem;
};

// Each step is read from its own record: after 276-byte records at the offsets the format
// names (337, 613); group 0's third record follows one 276-byte record (585).
TEST(MoveRecordView, ChainsReadEachStepFromItsRecord) {
    // A chain ends at the first record whose marker is "NULL" or whose successor has no motion. In
    // the second and third cases S2 is still in the bytes, as the check at thirdStem shows, but it
    // must not be played.
    const ChainCase cases[] = {
        {16, "NEXT", true, {"S0", "S1", "S2"}, 337, 613},
        {16, "NULL", true, {"S0", "S1", ""}, 337, 613},
        {16, "NEXT", false, {"S0", "", ""}, 0, 613},
        {0, "NEXT", true, {"S0", "S1", "S2"}, 337, 585},
        {17, "NEXT", true, {"S0", "S1", "S2"}, 309, 557},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " " << c.secondMarker);
        datakit::EditMoveEntry entry = BlankEntry(c.group);
        Rec(entry, 0).kind = 1;
        Rec(entry, 0).next = "NEXT";
        Rec(entry, 1).next = c.secondMarker;
        NameMotion(entry, 0);
        if (c.secondMotion) NameMotion(entry, 1);
        NameMotion(entry, 2);
        OneEntry e(c.group, entry);
        const MovePreviewMotions m = e.view.PreviewMotions();
        EXPECT_TRUE(m.shown);
        EXPECT_FALSE(m.paired);
        EXPECT_TRUE(m.partner.Empty());
        EXPECT_EQ(Stems(m), c.stems);
        EXPECT_EQ(e.TextAt(61), "S0");
        if (c.secondStem) {
            EXPECT_EQ(e.TextAt(c.secondStem), "S1");
        }
        EXPECT_EQ(e.TextAt(c.thirdStem), "S2");
    }
}

TEST(MoveRecordView, TwoWrestlersPlayTheSecondRecordAsThePartner) {
    datakit::EditMoveEntry entry = BlankEntry(17);
    // The records match those of the group 17 chain above except for the type. As a pair, record 1
    // becomes the partner, and record 2 is left out of the wrestler's steps despite the "NEXT"
    // marker.
    Rec(entry, 0).kind = 2;
    Rec(entry, 0).next = "NEXT";
    NameMotion(entry, 0);
    NameMotion(entry, 1);
    NameMotion(entry, 2);
    OneEntry e(17, entry);
    const MovePreviewMotions m = e.view.PreviewMotions();
    EXPECT_TRUE(m.paired);
    EXPECT_EQ(Stems(m), (std::vector<std::string>{"S0", "", ""}));
    EXPECT_EQ(m.partner.stem, "S1");
    // The folder lies 45 bytes into a record and the stem 61, so record 1 has them at 248 + 45 =
    // 293 and 248 + 61 = 309.
    EXPECT_EQ(e.TextAt(293), "F1");
    EXPECT_EQ(e.TextAt(309), "S1");
}

TEST(MoveRecordView, OtherTypesHaveNoStatusAndNoPreview) {
    datakit::EditMoveEntry entry = BlankEntry(2);
    // Class letter, power and motion are all filled in, so the empty results below come from type
    // 3 alone.
    Rec(entry, 0).kind = 3;
    Rec(entry, 0).rank = 'S';
    Rec(entry, 0).values[7] = 9000;
    NameMotion(entry, 0);
    OneEntry e(2, entry);
    EXPECT_FALSE(e.view.HasStatus());
    EXPECT_FALSE(e.view.Special());
    EXPECT_EQ(e.view.Power(), 0);
    EXPECT_FALSE(e.view.PreviewMotions().shown);
}

// Reads stay inside the entry and inside their fields.
TEST(MoveRecordView, FieldsStopAtTheirWidthAndTheEntry) {
    datakit::EditMoveEntry entry = BlankEntry(1);
    Rec(entry, 0).kind = 1;
    Rec(entry, 0).next = "NEXT";
    // A text as wide as its field leaves no room for a closing zero, so the reader has to stop at
    // the width. The folder field ends where the stem begins (45 + 16 = 61), and reading on would
    // add the S characters to the folder.
    Rec(entry, 0).displayName = std::string(24, 'N');
    Rec(entry, 0).name = "AfterTheName";
    Rec(entry, 0).motionFolder = std::string(16, 'F');
    Rec(entry, 0).motionName = std::string(16, 'S');
    OneEntry e(1, entry);
    EXPECT_EQ(e.view.DisplayName(), std::string(24, 'N'));
    const MovePreviewMotions m = e.view.PreviewMotions();
    EXPECT_EQ(m.wrestler[0].folder, std::string(16, 'F'));
    EXPECT_EQ(m.wrestler[0].stem, std::string(16, 'S'));
    EXPECT_TRUE(m.wrestler[1].Empty()) << "group 1 has no second record";

    // A two-wrestler move of a one-record group has no partner and no step kind.
    Rec(entry, 0).kind = 2;
    OneEntry two(1, entry);
    EXPECT_TRUE(two.view.PreviewMotions().partner.Empty());
    EXPECT_EQ(two.view.StepKind(), 0);

    // An entry cut short reads what is there, and zeros past it.
    const std::vector<uint8_t>& whole = e.headers.entries[1];
    // Fifty bytes end inside the folder, which starts at 45: bytes 45 to 49 give five F
    // characters.
    const MoveRecordView cut(std::span<const uint8_t>(whole.data(), 50), 1);
    EXPECT_EQ(cut.Type(), 1);
    EXPECT_EQ(cut.PreviewMotions().wrestler[0].folder, "FFFFF");
    EXPECT_EQ(cut.Power(), 0);
    EXPECT_EQ(MoveRecordView(std::span<const uint8_t>(whole.data(), 0), 1).Type(), 0);
}

TEST(MoveRecordView, TheTableHoldsOnlyWhatItRead) {
    EditMoveHeaders headers;
    SetGroup(headers, 4, std::vector<datakit::EditMoveEntry>(2, BlankEntry(4)));
    EXPECT_EQ(MoveGroupCount(&headers, 4), 2);
    // The count is raised without adding bytes. The result must stay 2, since trusting the 9 would
    // let callers ask for entries past the end of the table.
    headers.counts[4] = 9;  // a count its entries do not back
    EXPECT_EQ(MoveGroupCount(&headers, 4), 2);
    EXPECT_FALSE(MoveRecordIn(&headers, 4, 1).Empty());
    EXPECT_TRUE(MoveRecordIn(&headers, 4, 2).Empty());
    EXPECT_EQ(MoveGroupCount(&headers, 5), 0);
    EXPECT_EQ(MoveGroupCount(&headers, -1), 0);
    // Groups outside the table, below or above it, count as empty, and so does a null table.
    // Callers get 0 or an empty view and need no check of their own.
    EXPECT_EQ(MoveGroupCount(&headers, 35), 0);
    EXPECT_EQ(MoveGroupCount(nullptr, 4), 0);
    EXPECT_TRUE(MoveRecordIn(nullptr, 4, 0).Empty());
}

}  // namespace
}  // namespace bex::test
