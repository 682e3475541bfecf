/*
 * Checks how a texture name becomes a list of pictures, one for each mip level, before any device
 * texture exists. The pictures come from a small texture archive or, with the direct-file option
 * set, from loose files under Tex. Each test builds its own game folder, calls ReadTexturePicture
 * and tells by size and colour which file was read. Options are set on the running game just
 * before the read that depends on them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataWriter.h"
#include "PictureWriter.h"
#include "common/OptionFlags.h"
#include "engine/EngineTestSupport.h"
#include "engine/textures/TextureSource.h"

namespace bex::test {
namespace {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

std::vector<uint8_t> FlatSource(uint32_t width, uint32_t height, uint32_t colour) {
    return datakit::BmpBytes(datakit::CheckerPicture(width, height, 1, colour, colour), 32);
}

// Clears the size word of every texture archive entry that carries the given one.
void ClearSizeWord(const std::filesystem::path& root, uint32_t sizeWord) {
    const std::filesystem::path table = root / "XPKT" / datakit::FileTableName("TEX.XPK");
    std::ifstream in(table, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    // Closed before the same path is written again below.
    in.close();
    // Passes over the first 12 bytes, then visits the word at offset 8 of each 12-byte record:
    // bytes 20, 32, 44 and so on. The bound stops before a word that would run past the end.
    for (size_t at = 12 + 8; at + 4 <= bytes.size(); at += 12) {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= uint32_t{bytes[at + i]} << (8 * i);
        if (word == sizeWord) std::fill(bytes.begin() + at, bytes.begin() + at + 4, 0);
    }
    datakit::WriteFile(root, "XPKT/" + datakit::FileTableName("TEX.XPK"), bytes);
}

TEST(ReadTexturePicture, QualityLevelsFollowTheSizeWord) {
    EngineGame game({{"TEXFILES\\Q\\WITHWORD.BMP", FlatSource(64, 32, kRed)},
                     {"TEXFILES\\Q\\NOWORD.DDS",
                      datakit::DdsBytes(datakit::CheckerPicture(32, 64, 4, kRed, kBlue),
                                        datakit::DdsFormat::A8R8G8B8)},
                     {"TEXFILES\\Q\\TINY.BMP", FlatSource(2, 2, kBlue)}},
                    [](const std::filesystem::path& root) { ClearSizeWord(root, 0x80200040u); });
    struct Case {
        const char* name;
        uint32_t options;
        uint32_t width, height;
    };
    // With its size word cleared, noword stays 32 x 64 under either option, while withword is
    // divided by 4 or 2. The sides of tiny do not go below 1: a quarter of 2 would otherwise be 0.
    const Case cases[] = {
        {"Q\\withword", 0, 64, 32},
        {"Q\\withword", GameOption::kTextureQuality1, 16, 8},
        {"Q\\withword", GameOption::kTextureQuality2, 32, 16},
        {"Q\\withword", GameOption::kTextureQuality1 | GameOption::kTextureQuality2, 32, 16},
        {"Q\\noword", GameOption::kTextureQuality1, 32, 64},
        {"Q\\noword", GameOption::kTextureQuality2, 32, 64},
        {"Q\\tiny", GameOption::kTextureQuality1, 1, 1},
        {"Q\\tiny", GameOption::kTextureQuality2, 1, 1},
    };
    ASSERT_TRUE(game.archiveReady);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " options " << std::hex << c.options);
        game.game->app.flags.gameOptions = c.options;
        std::vector<std::shared_ptr<const Picture>> levels;
        ASSERT_TRUE(ReadTexturePicture(*game.game, c.name, 0, levels));
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0]->width, c.width);
        EXPECT_EQ(levels[0]->height, c.height);
    }
}

TEST(ReadTexturePicture, NamesAreExtensionBlindInTheArchive) {
    EngineGame game({{"TEXFILES\\Menu\\CURSOR1.BMP", FlatSource(4, 4, kRed)},
                     {"TEXFILES\\Menu\\CURSOR10.BMP", FlatSource(8, 8, kBlue)}});
    // CURSOR10 begins with the same letters, and its width of 8 would show a match by prefix. Case
    // and the kind of slash make no difference.
    for (const char* name : {"Menu\\cursor1", "Menu\\cursor1.png", "menu/CURSOR1.bmp"}) {
        SCOPED_TRACE(name);
        std::vector<std::shared_ptr<const Picture>> levels;
        ASSERT_TRUE(ReadTexturePicture(*game.game, name, 0, levels));
        EXPECT_EQ(levels[0]->width, 4u);
        EXPECT_EQ(levels[0]->At(0, 0), kRed);
    }
    std::vector<std::shared_ptr<const Picture>> levels;
    EXPECT_FALSE(ReadTexturePicture(*game.game, "Menu\\cursor", 0, levels));
    EXPECT_FALSE(ReadTexturePicture(*game.game, "TEXFILES\\Menu\\cursor1", 0, levels))
        << "the texture archive is opened by index: a name carries no archive component";
    // Checked after two misses, so the switch has to be restored when nothing is found as well as
    // after a hit.
    EXPECT_TRUE(game.game->app.archive.namesWithExtensions) << "switched back on";
}

TEST(ReadTexturePicture, MipChainDownToOneTexel) {
    EngineGame game({{"TEXFILES\\M\\SQUARE.BMP", FlatSource(64, 64, kRed)},
                     {"TEXFILES\\M\\WIDE.BMP", FlatSource(16, 4, kRed)}});
    struct Case {
        const char* name;
        uint32_t flags;
        size_t levels;
    };
    // The chain goes on until both sides are 1: 16 x 4, 8 x 2, 4 x 1, 2 x 1, 1 x 1 makes five
    // levels. Flags 0x31 include the lowest bit and give a chain, while 0x10 alone does not.
    for (const Case& c : {Case{"M\\square", TextureFlag::kMipChain, 7}, Case{"M\\square", 0, 1},
                          Case{"M\\square", 0x10, 1}, Case{"M\\wide", 0x31, 5}}) {
        std::vector<std::shared_ptr<const Picture>> levels;
        ASSERT_TRUE(ReadTexturePicture(*game.game, c.name, c.flags, levels));
        ASSERT_EQ(levels.size(), c.levels) << c.name << " " << c.flags;
        EXPECT_EQ(levels.back()->width, c.levels == 1 ? levels[0]->width : 1u);
        EXPECT_EQ(levels.back()->At(0, 0), kRed);
    }
}

TEST(ReadTexturePicture, LooseFilesUnderTexDirectFile) {
    EngineGame game({{"TEXFILES\\Menu\\BOTH.BMP", FlatSource(2, 2, kBlue)}});
    game.game->app.flags.debugOptions |= DebugOption::kTexDirectFile;
    const std::filesystem::path root = game.folder.Path();
    datakit::WriteFile(root, "Tex/Menu/both.dds",
                       datakit::DdsBytes(datakit::CheckerPicture(2, 2, 1, kRed, kRed),
                                         datakit::DdsFormat::A8R8G8B8));
    datakit::WriteFile(root, "Tex/Menu/both.bmp", FlatSource(4, 4, kBlue));
    datakit::WriteFile(root, "Tex/Menu/onlybmp.bmp", FlatSource(4, 4, kBlue));
    // The .dds is tried first but cannot be decoded, and the reader then goes on to the .bmp, so
    // the expected width is 8.
    datakit::WriteFile(root, "Tex/Menu/bad.dds", TextBytes("DDS damaged"));
    datakit::WriteFile(root, "Tex/Menu/bad.bmp", FlatSource(8, 8, kBlue));
    struct Case {
        const char* name;
        bool found;
        uint32_t width;
        uint32_t colour;
    };
    const Case cases[] = {
        {"Menu\\both", true, 2, kRed},       {"Menu\\both.tga", true, 2, kRed},
        {"menu\\ONLYBMP.x", true, 4, kBlue}, {"Menu\\bad", true, 8, kBlue},
        {"Menu\\nothing", false, 0, 0},
    };
    int progress = 0;
    game.game->models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); },
                                          &progress);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DebugCapture debug;
        std::vector<std::shared_ptr<const Picture>> levels;
        ASSERT_EQ(ReadTexturePicture(*game.game, c.name, 0, levels), c.found);
        if (!c.found) continue;
        EXPECT_EQ(levels[0]->width, c.width);
        EXPECT_EQ(levels[0]->At(0, 0), c.colour);
    }
    // The two names found as .dds take one try and the other three take two, 8 in all. The bound
    // asks for at least 7 calls.
    EXPECT_GE(progress, 2 * 5 - 3) << "progress before each try";
}

TEST(ReadTexturePicture, ADamagedPictureIsRefusedByName) {
    std::vector<uint8_t> cut = FlatSource(8, 8, kRed);
    // The 8 x 8 picture needs 256 bytes of pixels, so 100 bytes keep the headers and lose most of
    // the pixels. The file is found but not decoded, and the debug output must give the name as it
    // was asked for.
    cut.resize(100);
    EngineGame game({{"TEXFILES\\D\\BROKEN.BMP", cut}});
    DebugCapture debug;
    std::vector<std::shared_ptr<const Picture>> levels;
    EXPECT_FALSE(ReadTexturePicture(*game.game, "D\\broken", 0, levels));
    EXPECT_TRUE(debug.Mentions("D\\broken"));
}

}  // namespace
}  // namespace bex::test
