#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/ByteReader.h"

namespace bex::test {
namespace {

TEST(ByteReader, ReadsLittleEndianFieldsAndTexts) {
    const std::array<uint8_t, 19> bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                           0x00, 0x00, 0x80, 0x3F, 'A',  'B',  0,
                                           'Z',  'C',  'D',  'E',  'F'};
    ByteReader in(bytes);
    EXPECT_EQ(in.U8(), 0x01);
    EXPECT_EQ(in.U16(), 0x0302);
    EXPECT_EQ(in.U32(), 0x07060504u);
    EXPECT_EQ(in.F32(), 1.0f);
    // The text ends at its first zero; the bytes after it are still skipped.
    EXPECT_EQ(in.Text(4), "AB");
    // An unterminated text keeps all its characters.
    EXPECT_EQ(in.Text(4), "CDEF");
    EXPECT_EQ(in.Left(), 0u);
    EXPECT_FALSE(in.Failed());
}

TEST(ByteReader, AReadPastTheEndYieldsZerosAndStaysFailed) {
    // Three bytes are left after the first field.
    const std::array<uint8_t, 5> bytes = {1, 2, 3, 4, 5};
    struct Case {
        const char* what;
        void (*read)(ByteReader&);
    };
    const Case cases[] = {
        {"a word", [](ByteReader& in) { EXPECT_EQ(in.U32(), 0u); }},
        {"a float", [](ByteReader& in) { EXPECT_EQ(in.F32(), 0.0f); }},
        {"a text", [](ByteReader& in) { EXPECT_EQ(in.Text(16), ""); }},
        {"a skip", [](ByteReader& in) { EXPECT_FALSE(in.Skip(5)); }},
        {"a seek", [](ByteReader& in) { EXPECT_FALSE(in.Seek(7)); }},
        {"an array",
         [](ByteReader& in) {
             std::array<uint8_t, 5> out;
             out.fill(9);
             EXPECT_FALSE(in.Bytes(out));
             EXPECT_EQ(out, (std::array<uint8_t, 5>{}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteReader in(bytes);
        in.U16();
        c.read(in);
        EXPECT_TRUE(in.Failed());
        // What would still fit is not read once the reader has failed.
        EXPECT_EQ(in.U8(), 0);
        EXPECT_TRUE(in.Failed());
    }
}

TEST(ByteReader, SeekReadsFieldsByTheirOffsets) {
    const std::array<uint8_t, 6> bytes = {1, 2, 3, 4, 5, 6};
    ByteReader in(bytes);
    EXPECT_TRUE(in.Seek(4));
    EXPECT_EQ(in.U16(), 0x0605);
    EXPECT_TRUE(in.Seek(1));
    EXPECT_EQ(in.U8(), 2);
    EXPECT_TRUE(in.Seek(6));
    EXPECT_EQ(in.Left(), 0u);
    EXPECT_FALSE(in.Failed());
}

}  // namespace
}  // namespace bex::test
