/*
 * Feeds the two list parsers with byte images from datakit's writers, first whole and then damaged
 * in one way for each case. A whole list must parse and keep its rows in file order. A damaged one
 * must return false and leave a message in the error string, and the effect parser must also leave
 * its row vector empty.
 */
#include <gtest/gtest.h>

#include "SoundTables.h"
#include "shell/sound/SoundTableFiles.h"

namespace bex {

namespace {
// Shortens the image from its end, so the header goes last. The drop must not exceed the size,
// since the unsigned subtraction would wrap to a huge length.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}
}  // namespace

TEST(SoundTableFiles, TheStandardEffectListReadsWhole) {
    std::vector<SeRecord> rows;
    std::string error;
    std::vector<uint8_t> bytes = datakit::SeInfoBytes(datakit::StandardSeInfoRows());
    bytes.resize(bytes.size() + 7);  // trailing bytes are not read
    // ASSERT stops the test here and at the row count, because the lines below index rows that a
    // failed parse would not have filled.
    ASSERT_TRUE(ParseSeInfo(bytes, rows, error)) << error;
    ASSERT_EQ(rows.size(), 284u);
    EXPECT_EQ(rows[2].id, 2);
    EXPECT_EQ(rows[2].chainedId, 80);
    EXPECT_EQ(rows[2].stem, "se_punch01");
    // An id is not a row index: row 2 has id 2, but row 126 has id 255 and row 246 has id 1911.
    EXPECT_EQ(rows[126].id, 255);
    EXPECT_EQ(rows[127].stem, "vo_m1_gethit1");
    EXPECT_EQ(rows[246].id, 1911);
    EXPECT_EQ(rows[246].stem, "vo_r2_gasping1");
    EXPECT_EQ(rows[247].chainedId, 162);
    EXPECT_EQ(rows[283].stem, "vo_qhx_option");
}

TEST(SoundTableFiles, TheMusicListReadsWithItsVolumes) {
    std::vector<BgmRecord> rows;
    std::string error;
    const auto bytes = datakit::BgmVolBytes({{"mu_main_menu", 0}, {"mu_game_0", -50}, {"x", 1}});
    ASSERT_TRUE(ParseBgmVol(bytes, rows, error)) << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].stem, "mu_main_menu");
    EXPECT_FLOAT_EQ(rows[0].Volume(), 1.0f);
    // An offset of 0 is full volume, and -50 comes to 499 * 0.001001001, about 0.4995.
    EXPECT_FLOAT_EQ(rows[1].Volume(), 499.0f * 0.001001001f);
    EXPECT_EQ(rows[2].volumeOffset, 1);
}

TEST(SoundTableFiles, DamagedEffectListsAreRefused) {
    using datakit::SoundTableHeader;
    const auto standard = datakit::StandardSeInfoRows();
    auto unterminated = standard;
    // Twenty characters fill the stem field to its last byte, so no terminating zero is left in
    // it.
    unterminated[40].stem = std::string(20, 's');
    const std::vector<datakit::SeInfoRow> few(standard.begin(), standard.begin() + 126);
    // One row beyond the standard 284, which alone must get the list refused.
    auto many = standard;
    many.push_back({3000, 0, "extra"});
    // The 284 rows take 136 bytes each, so dropping 38624 + 4 bytes removes them all and the last
    // 4 bytes of the header. The two false counts sit over intact rows: 0x7FFFFFFF times 136 does
    // not fit in 32 bits, so the count has to be refused without such a product wrapping to a
    // small size.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header cut short", Cut(datakit::SeInfoBytes(standard), 284 * 136 + 4)},
        {"wrong magic", datakit::SeInfoBytes(standard, SoundTableHeader(kBgmVolMagic))},
        {"wrong version",
         datakit::SeInfoBytes(standard, SoundTableHeader(kSeInfoMagic, 0x00010002))},
        {"rows cut short", Cut(datakit::SeInfoBytes(standard), 1)},
        {"fewer rows than the voice threshold", datakit::SeInfoBytes(few)},
        {"more rows than the built-in table", datakit::SeInfoBytes(many)},
        {"negative count",
         datakit::SeInfoBytes(standard, SoundTableHeader(kSeInfoMagic, 0x00010001, -1))},
        {"huge count",
         datakit::SeInfoBytes(standard, SoundTableHeader(kSeInfoMagic, 0x00010001, 0x7FFFFFFF))},
        {"stem without an end", datakit::SeInfoBytes(unterminated)},
    };
    for (const auto& c : cases) {
        std::vector<SeRecord> rows;
        std::string error;
        EXPECT_FALSE(ParseSeInfo(c.bytes, rows, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(rows.empty()) << c.what;
    }
}

TEST(SoundTableFiles, DamagedMusicListsAreRefused) {
    using datakit::SoundTableHeader;
    const std::vector<datakit::BgmVolRow> rows = {{"mu_main_menu", 0}, {"mu_game_0", 0}};
    const std::vector<datakit::BgmVolRow> many(68, datakit::BgmVolRow{"mu", 0});
    // A music row takes 24 bytes, so dropping 2 * 24 + 1 leaves the header one byte short. An
    // empty list is refused too, even with a good header.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"header cut short", Cut(datakit::BgmVolBytes(rows), 2 * 24 + 1)},
        {"wrong magic", datakit::BgmVolBytes(rows, SoundTableHeader(kSeInfoMagic))},
        {"wrong version", datakit::BgmVolBytes(rows, SoundTableHeader(kBgmVolMagic, 0x00020001))},
        {"no rows", datakit::BgmVolBytes({})},
        {"rows cut short", Cut(datakit::BgmVolBytes(rows), 3)},
        {"more rows than the loop table", datakit::BgmVolBytes(many)},
        {"negative count",
         datakit::BgmVolBytes(rows, SoundTableHeader(kBgmVolMagic, 0x00010001, -5))},
        {"stem without an end", datakit::BgmVolBytes({{std::string(20, 'm'), 0}})},
    };
    for (const auto& c : cases) {
        std::vector<BgmRecord> out;
        std::string error;
        EXPECT_FALSE(ParseBgmVol(c.bytes, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace bex
