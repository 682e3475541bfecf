/*
 * Pins down the 380-byte system save and the rules the settings record applies to it. The first
 * tests compare whole images byte by byte with ones built separately. The others set up an image
 * or a block, call one operation such as Apply or FixEditBlock, and check which bytes it changed
 * and which it left alone. Tests that need pads, device caps or debug lines use a SaveGame, and
 * the rest work on a bare SettingsRecord.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/OptionFlags.h"
#include "shell/SaveTestSupport.h"
#include "shell/save/SettingsRecord.h"

namespace bex::test {
namespace {

// Writes the low byte first, whatever the byte order of the machine: 4096 (0x1000) becomes 00 10
// 00 00.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(SystemSaveImage, FreshRecordIsTheDefaultImage) {
    std::vector<uint8_t> expected(380, 0);
    const uint8_t options[] = {1, 1, 15, 15, 15, 1, 1, 1, 1, 1, 1, 1, 1};
    std::copy(std::begin(options), std::end(options), expected.begin());
    const uint32_t mapping[] = {32, 64, 128, 256, 0, 0, 2048, 4096};
    for (size_t pad = 0; pad < 4; ++pad) {
        // The eight values of a pad take 32 bytes. The last one, pad 3 and entry 7, lands at 88 +
        // 96 + 28 = 212. Bytes not written here must be zero in the fresh record.
        for (size_t i = 0; i < 8; ++i)
            PutU32(expected, 88 + 32 * pad + 4 * i, mapping[i]);
    }
    SettingsRecord settings;
    const auto bytes = settings.Image().ToBytes();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
    EXPECT_FALSE(settings.Changed());
    EXPECT_EQ(settings.AutoSave(), 0);
    EXPECT_STREQ(settings.RememberedDeviceText(), "00");
}

// Gives the fields values that differ from each other and from the defaults, so a field read from
// the wrong offset shows up, then demands the identical 380 bytes on the way back.
TEST(SystemSaveImage, EveryFieldKeepsItsOffsetAndSurvivesARoundTrip) {
    datakit::SystemSaveDescription file;
    for (size_t i = 0; i < file.options.size(); ++i)
        file.options[i] = static_cast<uint8_t>(i);
    for (size_t i = 0; i < file.unlockBits.size(); ++i)
        file.unlockBits[i] = static_cast<uint8_t>(0x80 | i);
    file.reserved77 = {0xA1, 0xA2, 0xA3};
    file.keptValues = {0x11223344, 0x55667788};
    file.padMappings[3][7] = 0xCAFEF00D;
    file.autoSave = 1;
    file.reserved217 = 0x5A;
    file.rankWord = 0x8123;
    for (size_t slot = 0; slot < 4; ++slot) {
        // Runs from 0 to 3 * 38 + 37 = 151 and so fits a byte. Slot 2 therefore begins with 76.
        for (size_t i = 0; i < 38; ++i)
            file.keyRecords[slot][i] = static_cast<uint8_t>(slot * 38 + i);
    }
    file.gameOptions = 0x0000C0DE;
    file.featureOffOptions = 0x0000000E;
    const std::vector<uint8_t> bytes = datakit::SystemSaveBytes(file);
    // Has to stop the test on a mismatch, because the span below claims 380 bytes whatever the
    // vector holds.
    ASSERT_EQ(bytes.size(), 380u);

    const SystemSaveImage image =
        SystemSaveImage::FromBytes(std::span<const uint8_t, 380>(bytes.data(), 380));
    EXPECT_EQ(image.options[12], 12);
    EXPECT_EQ(image.unlockBits[63], 0x80 | 63);
    EXPECT_EQ(image.reserved77[2], 0xA3);
    EXPECT_EQ(image.keptValues[1], 0x55667788u);
    EXPECT_EQ(image.padMappings[3][7], 0xCAFEF00Du);
    // Left alone above, so it shows that the other mappings still carry their defaults.
    EXPECT_EQ(image.padMappings[0][0], 32u);
    EXPECT_EQ(image.autoSave, 1);
    EXPECT_EQ(image.reserved217, 0x5A);
    EXPECT_EQ(image.rankWord, 0x8123);
    EXPECT_EQ(image.keyRecords[2][0], 76);
    EXPECT_EQ(image.keyRecords[3][37], 151);
    EXPECT_EQ(image.gameOptions, 0xC0DEu);
    EXPECT_EQ(image.featureOffOptions, 0xEu);

    const auto written = image.ToBytes();
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), bytes);
}

// Sets `count` unlock bits from unlock byte `firstByte` on; `uncounted` also sets every bit
// of the bytes that do not count for the rank (image bytes 45 to 76).
SystemSaveImage WithUnlocks(size_t firstByte, int count, bool uncounted = false) {
    SystemSaveImage image = SystemSaveImage::Defaults();
    // Bits are filled from the lowest up: with firstByte 0 and 50 unlocks the last one, i = 49, is
    // bit 1 of byte 6. The caller has to keep the run within the 64 bytes.
    for (int i = 0; i < count; ++i)
        image.unlockBits[firstByte + i / 8] |= static_cast<uint8_t>(1 << (i % 8));
    // Unlock byte 32 is image byte 45, because 13 option bytes come first.
    if (uncounted) std::fill(image.unlockBits.begin() + 32, image.unlockBits.end(), 0xFF);
    return image;
}

// Each threshold adds one bit to those below it: 50 gives 0x0400, 70 adds 0x0800, 100 adds 0x1000,
// 110 adds 0x2000 and 178 adds 0x4000. Apply rewrites just these five, so 0xFFFF with 10 unlocks
// becomes 0xFFFF without 0x7C00, which is 0x83FF. Starting at byte 25, 50 bits end in byte 31, the
// last one that counts.
TEST(SettingsRecord, RankBitsFollowTheUnlocksOfTheFirst32Bytes) {
    struct Case {
        const char* what;
        SystemSaveImage image;
        uint16_t rankBefore;
        uint16_t rankAfter;
    };
    const Case cases[] = {
        {"49 unlocks", WithUnlocks(0, 49), 0, 0},
        {"50 unlocks", WithUnlocks(0, 50), 0, 0x0400},
        {"69 unlocks", WithUnlocks(0, 69), 0, 0x0400},
        {"70 unlocks", WithUnlocks(0, 70), 0, 0x0C00},
        {"100 unlocks", WithUnlocks(0, 100), 0, 0x1C00},
        {"110 unlocks", WithUnlocks(0, 110), 0, 0x3C00},
        {"177 unlocks", WithUnlocks(0, 177), 0, 0x3C00},
        {"178 unlocks", WithUnlocks(0, 178), 0, 0x7C00},
        {"bits only in image bytes 45 to 76", WithUnlocks(32, 256), 0, 0},
        {"49 counted and every uncounted bit", WithUnlocks(0, 49, true), 0, 0},
        {"50 counted far apart", WithUnlocks(25, 50), 0, 0x0400},
        {"stale rank bits cleared, the others kept", WithUnlocks(0, 10), 0xFFFF, 0x83FF},
    };
    SaveGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsRecord& settings = game.Settings();
        // The whole image is replaced, so the cases can share one game without seeing each other's
        // unlocks.
        settings.Image() = c.image;
        settings.Image().rankWord = c.rankBefore;
        settings.Apply();
        EXPECT_EQ(settings.Image().rankWord, c.rankAfter);
    }
}

// A saved mapping reaches the pads only when it names one of the eight buttons (or none).
TEST(SettingsRecord, PadMappingsThatNameNoButtonReadAsNone) {
    struct Case {
        uint32_t saved;
        uint32_t applied;
    };
    const Case cases[] = {
        {0x20, 0x20},      // button 0
        {0x200, 0x200},    // button 5
        {0x1000, 0x1000},  // button 7, the last
        {0, 0},            // none
        {0x2000, 0},       // one past: start
        {0x4000, 0},       // back
        {0x10, 0},         // one below: right
        {0x1, 0},          // the no-input bit
        {0x60, 0},         // two buttons at once
        {0x200000, 0},     // a repeat mark
        {0x80000000u, 0},  // start and back held long
        {0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.saved);
        SaveGame game;
        for (PadMapping& mapping : game.Settings().Image().padMappings)
            mapping.fill(c.saved);
        DebugCapture debug;
        game.Settings().Apply();
        for (int pad = 0; pad < 4; ++pad) {
            for (uint32_t bit : game.Game().pads.Pad(pad).mapping)
                ASSERT_EQ(bit, c.applied) << "pad " << pad;
        }
        // The record itself is corrected along with the pads, so a later save would no longer
        // carry the bad value.
        EXPECT_EQ(game.Settings().Image().padMappings[3][7], c.applied);
        const bool dropped = c.saved != c.applied;
        // All 32 entries are bad in such a case, yet Apply reports them in a single line.
        EXPECT_EQ(debug.lines.size(), dropped ? 1u : 0u);
        EXPECT_EQ(debug.Mentions("System.bin"), dropped);
    }
}

TEST(SettingsRecord, UnlockAllGivesEveryUnlockAndTheFullRank) {
    SaveGame game;
    game.Settings().UnlockAll();
    EXPECT_EQ(game.Settings().Image().rankWord, 0x7FFF);
    // Apply works the rank out again from the unlocks. With every bit set it finds the top rank,
    // 0x7C00, and keeps the lower ten bits, so the word stays 0x7FFF.
    game.Settings().Apply();
    EXPECT_EQ(game.Settings().Image().rankWord, 0x7FFF);
    std::array<uint8_t, 64> bits{};
    game.Settings().GetUnlockBits(bits);
    EXPECT_TRUE(std::all_of(bits.begin(), bits.end(), [](uint8_t b) { return b == 0xFF; }));
}

TEST(SettingsRecord, SettersMarkAChangeOnlyForDifferentBytes) {
    SettingsRecord settings;
    std::array<uint8_t, kOptionCount> options{};
    settings.GetOptions(options);
    settings.SetOptions(options);
    EXPECT_FALSE(settings.Changed()) << "the same 13 bytes";

    options[Option::kMusicVolume] = 7;
    settings.SetOptions(options);
    EXPECT_TRUE(settings.Changed());
    settings.SetOptions(options);
    EXPECT_TRUE(settings.Changed()) << "the same bytes again leave the flag set";
    settings.ClearChanged();

    std::array<uint8_t, kUnlockByteCount> bits{};
    // A fresh record has no unlocks, so storing zeros is storing the same bytes.
    settings.SetUnlockBits(bits);
    EXPECT_FALSE(settings.Changed());
    // Byte 40 lies outside the 32 that count for the rank, but a difference there still marks a
    // change.
    bits[40] = 0x10;
    settings.SetUnlockBits(bits);
    EXPECT_TRUE(settings.Changed());
    std::array<uint8_t, kUnlockByteCount> read{};
    settings.GetUnlockBits(read);
    EXPECT_EQ(read, bits);
}

TEST(SettingsRecord, OptionFlagsComeBackFromTheRulesFlagWord) {
    SettingsRecord settings;
    settings.StoreOptionFlags(0x4 | 0x10 | 0x8000);
    std::array<uint8_t, kOptionCount> options{};
    settings.GetOptions(options);
    const std::array<uint8_t, kOptionCount> expected = {1, 1, 15, 15, 15, 1, 0, 1, 0, 0, 1, 1, 1};
    EXPECT_EQ(options, expected);
    EXPECT_TRUE(settings.Changed());
    settings.ClearChanged();
    // Leaving out 0x8000 leads to the same 13 option bytes, so no change is marked.
    settings.StoreOptionFlags(0x4 | 0x10);
    EXPECT_FALSE(settings.Changed());
}

// The fix turns a 1 into 0 at sixteen places, 881 + 452 * n for n from 0 to 15, and only when the
// device has no shaders. The last place is 881 + 6780 = 7661, inside the 7696 bytes of a full
// block, and a block even one byte shorter is left as it is.
TEST(SettingsRecord, FixEditBlockTouchesOnlyAFullSizedBlockWithoutShaders) {
    struct Case {
        const char* what;
        size_t attached;  // 0: nothing attached
        uint32_t caps;
        bool fixed;
    };
    const Case cases[] = {
        {"full block, no shaders", 7696, 0, true},
        {"full block, shaders", 7696, DeviceCaps::kShaders, false},
        {"short block", 7695, 0, false},
        {"tiny block", 100, 0, false},
        {"nothing attached", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGame game;
        game.Game().app.flags.deviceCapsFlags = c.caps;
        // Exactly the attached size, so a write past it is caught.
        std::vector<uint8_t> block(c.attached, 1);
        // Puts a 2 at the sixth of those places, to show that values other than 1 are kept.
        if (c.attached >= 7696) block[881 + 452 * 5] = 2;
        const std::vector<uint8_t> before = block;
        if (c.attached) game.Settings().AttachEditBuffer(block);
        game.Settings().FixEditBlock();
        if (!c.fixed) {
            EXPECT_EQ(block, before);
            continue;
        }
        for (size_t i = 0; i < block.size(); ++i) {
            // Picks out the sixteen places. Every other byte was also filled with 1, so a write at
            // a wrong offset is noticed.
            const bool shaderByte = i >= 881 && (i - 881) % 452 == 0 && (i - 881) / 452 < 16;
            const uint8_t want = shaderByte && before[i] == 1 ? 0 : before[i];
            ASSERT_EQ(block[i], want) << "offset " << i;
        }
    }
}

// The record points at the caller's memory and makes no copy, so the block has to outlive the
// attachment.
TEST(SettingsRecord, DetachingForgetsTheEditBlock) {
    SettingsRecord settings;
    std::vector<uint8_t> block(7696);
    settings.AttachEditBuffer(block);
    EXPECT_EQ(settings.EditBuffer().data(), block.data());
    EXPECT_EQ(settings.EditBuffer().size(), 7696u);
    settings.DetachEditBuffer();
    EXPECT_TRUE(settings.EditBuffer().empty());
}

}  // namespace
}  // namespace bex::test
