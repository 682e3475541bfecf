/*
 * Pins the byte layouts produced by the sample file writers: scene headers, the firework base and
 * lists, item headers, layouts and boxes. Each test fills a record with recognisable values, has
 * it written to a byte vector and reads single fields back at fixed offsets through the small
 * helpers at the top. No game reader is involved, so a mistake shared by writer and reader would
 * still show here. An offset may change only together with the format itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "FireworkFileWriters.h"
#include "ItemFileWriters.h"
#include "SceneFileWriters.h"
#include "common/LittleEndian.h"
#include "support/DistinctFirework.h"

namespace datakit {
namespace {

// Reads a little-endian word at any offset, aligned or not. A file that came out too short raises
// an exception, which fails the test instead of reading past the buffer.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::out_of_range("a word past the end");
    return bex::LoadLe32(bytes.data() + at);
}

// Copies the bits instead of converting the number, so the float comes out exactly as it was
// stored.
float F32At(const std::vector<uint8_t>& bytes, size_t at) {
    const uint32_t bits = U32At(bytes, at);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// The reverse of F32At: it lets a table of words hold float fields beside integer ones and compare
// them bit for bit.
uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

// Stops at the first zero byte or at the end of the field, so a text that fills its field without
// a terminator is still read correctly.
std::string TextAt(const std::vector<uint8_t>& bytes, size_t at, size_t field) {
    if (at + field > bytes.size()) throw std::out_of_range("a text past the end");
    const char* begin = reinterpret_cast<const char*>(&bytes.at(at));
    return std::string(begin, strnlen(begin, field));
}

// The four name lengths share one word, the first name in the lowest nibble: lengths 2, 5, 0 and
// 15 give 0xF052. Names follow from byte 14 without padding, so all later offsets move with their
// total length. The second case has 22 letters, which puts the brightness at 96, the flags at 120
// and the file size at 122.
TEST(SceneHeaderWriter, NameLengthsPackIntoNibblesAndSizeTheFile) {
    struct Case {
        std::array<std::string, 4> names;
        uint16_t packed;
    };
    const Case cases[] = {
        {{"c000", "c000", "NULL", "c000"}, 0x4444},
        {{"c2", "movie", "", "fifteen_letters"}, 0xF052},
    };
    for (const Case& c : cases) {
        SceneHeaderFile header;
        header.names = c.names;
        SetLightField(header.light, 60, 4);
        header.flags = 0x0091;
        const std::vector<uint8_t> bytes = SceneHeaderBytes(header);
        size_t names = 0;
        for (const std::string& name : c.names)
            names += name.size();
        // The fixed part is 100 bytes: 14 before the names, 84 of light record and 2 of flags.
        // Asserted first, because the reads below index the vector directly.
        ASSERT_EQ(bytes.size(), 100 + names) << c.names[1];
        EXPECT_EQ(bex::LoadLe16(&bytes[12]), c.packed);
        EXPECT_EQ(bex::LoadLe16(&bytes[14 + names + 60]), 4) << "brightness in the light record";
        EXPECT_EQ(bex::LoadLe16(&bytes[14 + names + 84]), 0x0091) << "flag word after it";
    }
    SceneHeaderFile tooLong;
    // A nibble holds at most 15, so a name of 16 letters cannot be recorded and must be refused,
    // not cut.
    tooLong.names[0] = "sixteen_letters_";
    EXPECT_THROW(SceneHeaderBytes(tooLong), std::runtime_error);
}

// Here each name has a fixed field of 16 bytes, so nothing moves with the name lengths: 2 + 4 x 16
// + 84 + 2 = 152. The third name starts at 34 and the flags take the last two bytes.
TEST(SceneHeaderWriter, InlineHeaderIsTheFixedRecord) {
    SceneHeaderFile header;
    header.names = {"c000", "c000", "NULL", "c000"};
    header.flags = 0x0201;
    const std::vector<uint8_t> bytes = InlineSceneHeaderBytes(header);
    ASSERT_EQ(bytes.size(), 152u);
    EXPECT_EQ(TextAt(bytes, 2 + 2 * 16, 16), "NULL");
    EXPECT_EQ(bex::LoadLe16(&bytes[150]), 0x0201);
}

TEST(FireworkWriters, EveryDefinitionFieldAtItsOffset) {
    const FireworkDefinition d = bex::test::DistinctFireworkDefinition();

    FireworkBase base;
    // The first and last position and the last definition are filled, so a table of the wrong
    // length shows up as a shifted value or a wrong size.
    base.positions[0] = {0, 20, 300};
    base.positions[53] = {-1, -2, -3};
    base.definitions[109] = d;
    const std::vector<uint8_t> bytes = FireworkBaseBytes(base);
    // 54 positions of 12 bytes make 648, and 110 definitions of 208 bytes make 22880; together
    // that is 23528.
    ASSERT_EQ(bytes.size(), 23528u);
    EXPECT_EQ(F32At(bytes, 8), 300.0f);
    EXPECT_EQ(F32At(bytes, 53 * 12 + 8), -3.0f);

    // The definitions start right after the 648 bytes of positions, which puts number 109 at
    // 23320, the last 208 bytes of the file.
    const size_t at = 648 + 208 * 109;
    struct Field {
        size_t offset;
        uint32_t value;
    };
    // The offsets count from the start of the definition. From 60 to 92 the listed value n sits at
    // 56 + 4n, for example 3 at 68 and 9 at 92, so a slip by one float is visible.
    const Field fields[] = {
        {0, Bits(0.5f)},
        {4, 6},
        {8, Bits(1.5f)},
        {12, Bits(2.5f)},
        {16, Bits(3.5f)},
        {20, 98},
        {24, Bits(0.25f)},
        {28, 1},
        {32, 5},
        {36, 0xFFFFFFFFu},
        {40, 50},
        {44, 200},
        {48, Bits(4.5f)},
        {52, 0xFFFFFFFEu},
        {56, 0x00FF8000u},
        {60, Bits(1)},
        {68, Bits(3)},
        {72, Bits(4)},
        {84, Bits(7)},
        {92, Bits(9)},
        {96, Bits(10.5f)},
        {100, Bits(11.5f)},
        {104, 2},
        {108, 4},
        {112, 3},
        {116, 0x80402010u},
        {120, Bits(12.5f)},
        {124, Bits(13.5f)},
        {128, Bits(14.5f)},
        {132, Bits(15.5f)},
        {136, Bits(16.5f)},
        {140, 17},
        {144, 4},
        {148, 8},
        {152, 18},
        {156, Bits(19.5f)},
        {160, Bits(20.5f)},
        {164, Bits(21.5f)},
        {168, Bits(22.5f)},
        {172, Bits(23.5f)},
        {176, 2},
        {180, 5},
        {184, 0x11223344u},
        {188, 0x55667788u},
        {192, 0x99AABBCCu},
        {196, Bits(24.5f)},
        {200, Bits(25.5f)},
        {204, 3},
    };
    for (const Field& f : fields)
        EXPECT_EQ(U32At(bytes, at + f.offset), f.value) << "definition offset " << f.offset;
    // Shows that the filled definition did not spill into the one before it.
    EXPECT_EQ(U32At(bytes, at - 208), 0u) << "definition 108 stays zero";
}

// A count word, then 12 bytes per entry: 4 + 2 x 12 = 28, with the second entry starting at 16.
// That entry uses 109 and 53, the last definition and position of the base file.
TEST(FireworkWriters, ListEntriesAreThreeWords) {
    const std::vector<uint8_t> bytes = FireworkListBytes({{15, 0, 0}, {600, 109, 53}});
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(U32At(bytes, 0), 2u);
    EXPECT_EQ(U32At(bytes, 4), 15u);
    EXPECT_EQ(U32At(bytes, 16), 600u);
    EXPECT_EQ(U32At(bytes, 20), 109u);
    EXPECT_EQ(U32At(bytes, 24), 53u);
}

// The chair is written as the second record, after a default one, so its place also proves the
// record size of 776. Most fields get values of their own, which makes two swapped fields visible.
TEST(ItemWriters, HeaderRecordFieldsAtTheirOffsets) {
    ItemHeaderRecord chair;
    chair.id = 20;
    chair.displayName = "Chair";
    chair.secondName = "\x83\x60\x83\x46\x83\x41";
    chair.model0 = "chair.fml";
    chair.holdClass = 2;
    chair.kind = 5;
    chair.hitDurability = 3;
    chair.wearDurability = 4;
    chair.mass = 60;
    chair.power = 6;
    chair.hitValue = 7;
    chair.ruleMarker = 1;
    chair.holdStyle = 6;
    chair.size1 = 3.0f;
    chair.size2 = -1.0f;
    chair.size3 = 2.5f;
    chair.flags = 0x07;
    chair.debris[0] = {32, 1.5f, -2.5f, 90.0f};
    chair.minThrowSpeed = 0.5f;
    chair.maxThrowSpeed = 2.0f;
    chair.throwLift = 1.0f;
    chair.sounds = {10, 11, 12, 13, 14, 15, 16, 17};

    const std::vector<uint8_t> file = ItemHeaderFileBytes({ItemHeaderRecord{}, chair});
    ASSERT_EQ(file.size(), 4 + 2 * 776u);
    EXPECT_EQ(U32At(file, 0), 2u);
    // Cuts out the second record, from byte 4 + 776 = 780, so that the offsets below count from
    // the start of a record.
    const std::vector<uint8_t> r(file.begin() + 4 + 776, file.end());
    EXPECT_EQ(U32At(r, 0), 20u);
    EXPECT_EQ(TextAt(r, 4, 256), "Chair");
    EXPECT_EQ(TextAt(r, 260, 256), chair.secondName);
    EXPECT_EQ(TextAt(r, 516, 16), "chair.fml");
    // The name field after model0 was not set, and the writer stores the word null there instead
    // of leaving it blank.
    EXPECT_EQ(TextAt(r, 532, 16), "null");
    const std::vector<uint8_t> bytes548(r.begin() + 548, r.begin() + 560);
    // The bytes follow the file's order, not that of the assignments above: hold class, kind, the
    // two durabilities, mass, power, a zero, hit value, rule marker, hold style and two zeros.
    EXPECT_EQ(bytes548, (std::vector<uint8_t>{2, 5, 3, 4, 60, 6, 0, 7, 1, 6, 0, 0}));
    EXPECT_EQ(F32At(r, 560), 3.0f);
    EXPECT_EQ(F32At(r, 564), -1.0f);
    EXPECT_EQ(F32At(r, 568), 2.5f);
    EXPECT_EQ(r[572], 0);
    EXPECT_EQ(r[573], 0x07);
    EXPECT_EQ(U32At(r, 608), 32u);
    EXPECT_EQ(F32At(r, 612), 1.5f);
    EXPECT_EQ(F32At(r, 616), -2.5f);
    EXPECT_EQ(F32At(r, 620), 90.0f);
    // Debris entries are 48 bytes apart, so the second one, never set, starts at 608 + 48 = 656.
    EXPECT_EQ(U32At(r, 656), 0xFFFFu) << "an unset debris entry names no item";
    EXPECT_EQ(F32At(r, 756), 0.5f);
    EXPECT_EQ(F32At(r, 760), 2.0f);
    EXPECT_EQ(F32At(r, 764), 1.0f);
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 768, r.end()),
              (std::vector<uint8_t>{10, 11, 12, 13, 14, 15, 16, 17}));

    ItemHeaderRecord overlong;
    // The model field has 16 bytes, which a name of 16 letters would fill without leaving room for
    // a terminator.
    overlong.model0 = "sixteen_letters_";
    EXPECT_THROW(ItemHeaderRecordBytes(overlong), std::runtime_error);
}

// A layout is a count and 32 bytes per box, then a count and 33 bytes per item, so the items start
// at 40 and 73. The odd item size comes from the single falling byte at the end of each, and it
// leaves the second item's numbers unaligned.
TEST(ItemWriters, LayoutAndBoxFiles) {
    ItemLayout layout;
    layout.boxes = {{"box0.bsh", 0, 0, 60, 1.5f}};
    layout.items = {{20, 40, 0, 40, 90}, {147, -1, 0, -2, 0, 1}};
    const std::vector<uint8_t> l = LayoutBytes(layout);
    ASSERT_EQ(l.size(), 4 + 32 + 4 + 2 * 33u);
    EXPECT_EQ(U32At(l, 0), 1u);
    EXPECT_EQ(TextAt(l, 4, 16), "box0.bsh");
    EXPECT_EQ(F32At(l, 28), 60.0f);
    EXPECT_EQ(F32At(l, 32), 1.5f);
    EXPECT_EQ(U32At(l, 36), 2u);
    EXPECT_EQ(TextAt(l, 40 + 4, 12), "20") << "the id from byte 4, then a terminator";
    EXPECT_EQ(F32At(l, 40 + 16), 40.0f);
    EXPECT_EQ(F32At(l, 40 + 24), 40.0f);
    EXPECT_EQ(F32At(l, 40 + 28), 90.0f);
    EXPECT_EQ(l[40 + 32], 0);
    EXPECT_EQ(TextAt(l, 73 + 4, 12), "147");
    EXPECT_EQ(l[73 + 32], 1) << "a falling item";

    const std::vector<uint8_t> b = BoxBytes({"box.fml", "", {{20, 1.0f}, {32, 0.5f}}});
    // 37 bytes come before the entries, and each entry takes 20: a text field of 16 and a float.
    // The second entry therefore starts at 57.
    ASSERT_EQ(b.size(), 37 + 2 * 20u);
    EXPECT_EQ(TextAt(b, 0, 16), "box.fml");
    EXPECT_EQ(U32At(b, 33), 2u) << "the unaligned entry count";
    // The four bytes before the digits are spaces, so the id again starts at byte 4 of its field,
    // as in a layout item.
    EXPECT_EQ(TextAt(b, 37, 16), "    20");
    EXPECT_EQ(F32At(b, 37 + 16), 1.0f);
    EXPECT_EQ(TextAt(b, 57 + 4, 12), "32");
    EXPECT_EQ(F32At(b, 57 + 16), 0.5f);

    EXPECT_THROW(LayoutBytes({{}, {{-20}}}), std::runtime_error) << "no digits for the reader";
}

}  // namespace
}  // namespace datakit
