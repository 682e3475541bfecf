/*
 * Runs the texture manager in a headless game and checks what it caches and what it hands to the
 * device. TextureGame writes the given files into the texture archive, starts the manager on it
 * and reads textures back by locking their levels. The tests then load, reload and release by
 * name, and compare the entry, its reference count, its device texture and the handle table. An
 * entry and its texture have separate lives: the texture can be dropped or replaced while the
 * entry stays cached. A separate test packs single texels into each format without a game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataWriter.h"
#include "PictureWriter.h"
#include "common/OptionFlags.h"
#include "engine/EngineTestSupport.h"
#include "engine/textures/TextureManager.h"
#include "engine/textures/TexturePixels.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The alphas are full, half and zero, so formats with eight, four or no alpha bits each treat the
// four texels differently, and no two colours are alike.
constexpr uint32_t kA = 0xFF102030u, kB = 0x80405060u, kC = 0xFF708090u, kD = 0x00A0B0C0u;

std::vector<uint8_t> TwoByTwo() {
    Picture p;
    p.width = p.height = 2;
    p.texels = {kA, kB, kC, kD};
    return datakit::DdsBytes(p, datakit::DdsFormat::A8R8G8B8);
}

// A checker of one colour twice is a flat picture, which stays the same colour at any size or mip
// level. The colour needs a non-zero alpha, because a 32-bit BMP with only zero alpha bytes is
// read as opaque.
std::vector<uint8_t> Flat(uint32_t width, uint32_t height, uint32_t colour) {
    return datakit::BmpBytes(datakit::CheckerPicture(width, height, 1, colour, colour), 32);
}

// A started headless game (recording device) whose texture archive holds the given files.
class TextureGame {
public:
    // The order matters: the device's formats are set before Start, the archive set is written
    // before InitArchive, and the manager's Init comes last. The checks are EXPECT because the
    // fatal ASSERT macros return from the function, which a constructor does not allow.
    explicit TextureGame(const std::vector<datakit::ArchiveFile>& textures,
                         Format textureFormat = Format::Unknown) {
        // Leaves the device a single texture format, so the manager has no other to choose.
        // Unknown keeps the device's own list.
        if (textureFormat != Format::Unknown) {
            headless.Platform().graphics.adapters[0].devices[0].textureFormats = {textureFormat};
        }
        EXPECT_TRUE(headless.Start());
        // Keeps the other sample archives and replaces only the files of the texture archive.
        std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
        set[datakit::kTextureArchiveIndex].files = textures;
        datakit::WriteArchiveSet(headless.Install().Path(), set);
        EXPECT_TRUE(InitArchive(Game()));
        EXPECT_TRUE(Game().textures.Init());
    }

    GameContext& Game() { return headless.Game(); }
    TextureManager& Textures() { return Game().textures; }
    HandleTable& Table() { return Game().app.textures; }

    // Level 0 of the entry's texture as 0xAARRGGBB rows.
    std::vector<uint32_t> Texels(TextureEntry* entry, uint32_t level = 0) {
        SurfaceDesc desc;
        EXPECT_EQ(entry->texture->GetLevelDesc(level, desc), DeviceResult::Ok);
        LockedRect rect;
        EXPECT_EQ(entry->texture->LockRect(level, rect, LockFlag::kReadOnly), DeviceResult::Ok);
        std::vector<uint32_t> texels;
        const uint32_t bytes = BytesPerPixel(desc.format);
        for (uint32_t y = 0; y < desc.height; ++y) {
            // Rows are stepped by the pitch from the lock, since a row in memory may be longer
            // than width times bytes per pixel.
            const auto* row = static_cast<const uint8_t*>(rect.bits) + ptrdiff_t{rect.pitch} * y;
            for (uint32_t x = 0; x < desc.width; ++x)
                texels.push_back(ReadTexel(desc.format, row + x * bytes));
        }
        entry->texture->UnlockRect(level);
        return texels;
    }
    SurfaceDesc Desc(TextureEntry* entry, uint32_t level = 0) {
        SurfaceDesc desc;
        entry->texture->GetLevelDesc(level, desc);
        return desc;
    }

    HeadlessGame headless;
};

TEST(TextureManager, CacheIsKeyedByTheFileStem) {
    TextureGame game({{"A\\X.BMP", Flat(4, 4, kA)}, {"Menu\\CURSOR1.BMP", Flat(8, 8, kC)}});
    TextureManager& textures = game.Textures();
    // Counted before the first load, so that the checks below measure only the nodes this test
    // adds.
    const uint32_t nodes = game.Table().Count();

    TextureEntry* first = textures.LoadTexture("A\\x.bmp", 0);
    ASSERT_NE(first, nullptr);
    // No B\x.tga exists, yet the load succeeds: folder and extension are not part of the key, and
    // x is already cached. The flags are not looked at on such a hit, so the texture keeps its
    // single level. Two pictures with the same stem in different folders therefore share one
    // entry.
    TextureEntry* second = textures.LoadTexture("B\\x.tga", TextureFlag::kMipChain);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->refCount, 2u);
    EXPECT_EQ(first->texture->LevelCount(), 1u) << "the first load decides";
    EXPECT_EQ(textures.FindTexture("x"), first);
    // The lookup is case-sensitive, and the key keeps the case of the name that was loaded.
    EXPECT_EQ(textures.FindTexture("X"), nullptr);
    ASSERT_NE(game.Table().FindById(first->id), nullptr);
    EXPECT_STREQ(game.Table().FindById(first->id)->Name(), "x");
    EXPECT_EQ(game.Table().Count(), nodes + 1);

    // Each load needs its own release. The count goes from 2 to 1 with the entry still cached, and
    // only the second release removes it and its node. Releasing null is allowed.
    textures.ReleaseTexture(first);
    EXPECT_EQ(textures.FindTexture("x"), first);
    textures.ReleaseTexture(first);
    EXPECT_EQ(textures.FindTexture("x"), nullptr);
    EXPECT_EQ(game.Table().Count(), nodes);
    textures.ReleaseTexture(nullptr);

    // With and without an extension the stored picture is the same, and so is the entry.
    TextureEntry* plain = textures.LoadTexture("Menu\\cursor1", 0x10);
    TextureEntry* dotted = textures.LoadTexture("Menu\\cursor1.png", 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dotted, plain);
    EXPECT_EQ(plain->refCount, 2u);
    EXPECT_EQ(game.Texels(plain)[0], kC);
}

TEST(TextureManager, TexturesAreMadeThroughTheDevice) {
    struct Case {
        const char* what;
        const char* name;
        uint32_t flags;
        uint32_t options;
        uint32_t width, height, levels;
    };
    // The quality options divide both sides by 4 or by 2, and the half wins when both are set: 64
    // x 32 becomes 32 x 16. A quarter of 2 would be 0 and is raised to 1. Mirroring doubles 2 x 2
    // to 4 x 4 and drops the mip chain, which would otherwise have three levels.
    const Case cases[] = {
        {"own size", "Q\\wide", 0, 0, 64, 32, 1},
        {"quarter size", "Q\\wide", 0, GameOption::kTextureQuality1, 16, 8, 1},
        {"half size", "Q\\wide", 0, GameOption::kTextureQuality2, 32, 16, 1},
        {"half size wins", "Q\\wide", 0,
         GameOption::kTextureQuality1 | GameOption::kTextureQuality2, 32, 16, 1},
        {"a 2 x 2 picture at a quarter", "Q\\tiny", 0, GameOption::kTextureQuality1, 1, 1, 1},
        {"mip chain of 64 x 64", "Q\\square", TextureFlag::kMipChain, 0, 64, 64, 7},
        {"mirrored copy has one level", "Q\\tiny", TextureFlag::kMipChain | TextureFlag::kMirrored,
         0, 4, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, because a cached Q\wide would be returned at the size of an
        // earlier case.
        TextureGame game({{"Q\\WIDE.BMP", Flat(64, 32, kA)},
                          {"Q\\TINY.DDS", TwoByTwo()},
                          {"Q\\SQUARE.BMP", Flat(64, 64, kC)}});
        game.Game().app.flags.gameOptions = c.options;
        TextureEntry* entry = game.Textures().LoadTexture(c.name, c.flags);
        ASSERT_NE(entry, nullptr);
        const SurfaceDesc desc = game.Desc(entry);
        EXPECT_EQ(desc.width, c.width);
        EXPECT_EQ(desc.height, c.height);
        EXPECT_EQ(desc.format, game.Textures().TextureFormat());
        EXPECT_EQ(desc.pool, Pool::Managed);
        EXPECT_EQ(desc.usage, 0u);
        EXPECT_EQ(entry->texture->LevelCount(), c.levels);
        if (c.levels > 1) {
            const SurfaceDesc last = game.Desc(entry, c.levels - 1);
            EXPECT_EQ(last.width * last.height, 1u);
            // Averaging a flat picture keeps its colour, so even the last 1 x 1 level must still
            // be kC.
            EXPECT_EQ(game.Texels(entry, c.levels - 1)[0], kC);
        }
    }
}

TEST(TextureManager, MirroredCopyInEachTextureFormat) {
    // [a b / c d] becomes a b b a / c d d c / c d d c / a b b a.
    const std::vector<uint32_t> layout = {kA, kB, kB, kA, kC, kD, kD, kC,
                                          kC, kD, kD, kC, kA, kB, kB, kA};
    for (Format format : {Format::A8R8G8B8, Format::X8R8G8B8, Format::R8G8B8, Format::R5G6B5,
                          Format::X1R5G5B5, Format::A4R4G4B4}) {
        SCOPED_TRACE(FormatName(format));
        TextureGame game({{"M\\PAIR.DDS", TwoByTwo()}}, format);
        ASSERT_EQ(game.Textures().TextureFormat(), format);
        TextureEntry* entry = game.Textures().LoadTexture("M\\pair", TextureFlag::kMirrored);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(game.Desc(entry).width, 4u);
        const std::vector<uint32_t> texels = game.Texels(entry);
        // Each texel comes back as the format keeps it.
        std::vector<uint32_t> expected;
        for (uint32_t t : layout) {
            // Each expected texel takes the same way through WriteTexels and ReadTexel as the
            // texture did. What the format loses, such as alpha in R5G6B5, is then lost on both
            // sides, and the comparison tests only where the texels are placed.
            Picture one;
            one.width = one.height = 1;
            one.texels = {t};
            uint8_t pixel[4] = {};
            WriteTexels(one, format, LockedRect{4, pixel});
            expected.push_back(ReadTexel(format, pixel));
        }
        EXPECT_EQ(texels, expected);
    }
}

TEST(TexturePixels, PacksEachTextureFormat) {
    struct Case {
        Format format;
        uint32_t texel;
        std::vector<uint8_t> bytes;
    };
    // Bytes are listed in memory order, lowest first. Full red in R5G6B5 is 0xF800, stored as 00
    // F8. An unused alpha part is filled with ones: green in X1R5G5B5 is 0x03E0 with the top bit
    // set, 0x83E0. One-bit alpha switches at 0x80, so 0x7F gives 0 and 0x80 gives 1.
    const Case cases[] = {
        {Format::A8R8G8B8, 0x80402010u, {0x10, 0x20, 0x40, 0x80}},
        {Format::X8R8G8B8, 0x00402010u, {0x10, 0x20, 0x40, 0xFF}},
        {Format::R8G8B8, 0x80402010u, {0x10, 0x20, 0x40}},
        {Format::R5G6B5, 0xFFFF0000u, {0x00, 0xF8}},
        {Format::X1R5G5B5, 0x0000FF00u, {0xE0, 0x83}},
        {Format::A1R5G5B5, 0x7F0000FFu, {0x1F, 0x00}},
        {Format::A1R5G5B5, 0x800000FFu, {0x1F, 0x80}},
        {Format::A4R4G4B4, 0x80FF8000u, {0x80, 0x8F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << FormatName(c.format) << " " << std::hex << c.texel);
        Picture one;
        one.width = one.height = 1;
        one.texels = {c.texel};
        uint8_t pixel[4] = {};
        ASSERT_TRUE(WriteTexels(one, c.format, LockedRect{4, pixel}));
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + c.bytes.size()), c.bytes);
    }
    Picture one;
    one.width = one.height = 1;
    one.texels = {0};
    uint8_t pixel[4] = {};
    // A depth format has no colour layout to write, so it is refused.
    EXPECT_FALSE(WriteTexels(one, Format::D16, LockedRect{4, pixel}));
}

TEST(TextureManager, LooseFilesAndMisses) {
    TextureGame game({{"Menu\\ARCHIVED.BMP", Flat(2, 2, kA)}});
    game.Game().app.flags.debugOptions |= DebugOption::kTexDirectFile;
    const std::filesystem::path root = game.headless.Install().Path();
    // The two files differ in width, 2 against 8, so the width of the loaded texture tells which
    // one was read.
    datakit::WriteFile(root, "Tex/Menu/dual.dds", TwoByTwo());
    datakit::WriteFile(root, "Tex/Menu/dual.bmp", Flat(8, 8, kC));
    datakit::WriteFile(root, "Tex/Menu/plain.bmp", Flat(8, 8, kC));
    TextureManager& textures = game.Textures();
    const uint32_t nodes = game.Table().Count();

    TextureEntry* dual = textures.LoadTexture("Menu\\dual.png", 0);
    ASSERT_NE(dual, nullptr);
    EXPECT_EQ(game.Desc(dual).width, 2u) << ".dds is tried first";
    TextureEntry* plain = textures.LoadTexture("Menu\\plain", 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(game.Desc(plain).width, 8u);
    EXPECT_EQ(textures.LoadTexture("Menu\\archived", 0), nullptr)
        << "loose mode does not look in the archive";
    EXPECT_EQ(textures.FindTexture("archived"), nullptr);
    EXPECT_EQ(game.Table().Count(), nodes + 2) << "a miss makes no cache entry";
}

TEST(TextureManager, ReloadKeepsTheEntry) {
    TextureGame game({{"Ring\\MAT1.BMP", Flat(4, 4, kA)}, {"Ring\\MAT2.BMP", Flat(8, 8, kC)}});
    TextureManager& textures = game.Textures();
    TextureEntry* entry = textures.LoadTexture("Ring\\mat1", 0);
    ASSERT_NE(entry, nullptr);
    // Raises the reference count to 2, so a reload that made a fresh entry or reset the count
    // would be noticed.
    textures.LoadTexture("Ring\\mat1", 0);
    const uint32_t id = entry->id;
    entry->surface = entry->texture->GetSurfaceLevel(0);
    // A weak pointer, so that the test itself does not keep the old texture alive.
    const std::weak_ptr<Texture> old = entry->texture;

    ASSERT_TRUE(textures.ReloadTexture(entry, "Ring\\mat2", 0));
    EXPECT_EQ(entry->id, id);
    EXPECT_EQ(entry->refCount, 2u);
    EXPECT_EQ(entry->surface, nullptr);
    EXPECT_TRUE(old.expired()) << "the old texture and its surface are released";
    EXPECT_EQ(game.Texels(entry)[0], kC);
    EXPECT_EQ(textures.FindTexture("mat1"), entry) << "still cached under its first stem";

    // A failed reload still drops the old texture and leaves the entry cached without one. Code
    // that holds an entry has to expect a null texture after this.
    EXPECT_FALSE(textures.ReloadTexture(entry, "Ring\\missing", 0));
    EXPECT_EQ(entry->texture, nullptr);
    EXPECT_EQ(textures.FindTexture("mat1"), entry);
}

TEST(TextureManager, DestroyStepFreesRemainingEntries) {
    TextureGame game({{"Q\\ONE.BMP", Flat(2, 2, kA)}, {"Q\\TWO.BMP", Flat(2, 2, kB)}});
    TextureEntry* one = game.Textures().LoadTexture("Q\\one", 0);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(game.Textures().LoadTexture("Q\\two", 0), nullptr);
    // Taken before Clear, because the entry is freed there although its reference count is still
    // 1. From then on the pointer one must not be used.
    const std::weak_ptr<Texture> texture = one->texture;
    game.Table().Clear(TextureManager::DestroyNode);
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(game.Textures().FindTexture("one"), nullptr);
    // Entries left in the cache at the end are freed with the game (the leak checker watches).
    ASSERT_NE(game.Textures().LoadTexture("Q\\one", 0), nullptr);
}

TEST(TextureManager, ReleasingDeviceTexturesKeepsTheEntries) {
    TextureGame game({{"Q\\ONE.BMP", Flat(2, 2, kA)}});
    TextureEntry* one = game.Textures().LoadTexture("Q\\one", 0);
    ASSERT_NE(one, nullptr);
    one->surface = one->texture->GetSurfaceLevel(0);
    const std::weak_ptr<Texture> texture = one->texture;
    // Drops the texture and the surface taken from it but keeps entry, key and count. Pointers
    // held elsewhere stay valid, and a reload by name gives the entry a texture again.
    game.Textures().ReleaseDeviceTextures();
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(one->surface, nullptr);
    EXPECT_EQ(game.Textures().FindTexture("one"), one);
    EXPECT_EQ(one->refCount, 1u);
    EXPECT_TRUE(game.Textures().ReloadTexture(one, "Q\\one", 0));
    EXPECT_NE(one->texture, nullptr);
}

TEST(TextureManager, GameInitTakesTheApplicationsTextureFormat) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    // Here the game's own frames set up the manager, without the direct Init call that TextureGame
    // makes.
    headless.RunFrames(2);
    EXPECT_EQ(headless.Game().textures.TextureFormat(), headless.Game().app.TextureFormat().format);
    TextureEntry* checker = headless.Game().textures.LoadTexture("Sample\\checker", 1);
    ASSERT_NE(checker, nullptr);
    // Flag 1 asks for the mip chain. Seven levels mean a larger side of at least 64 and below 128.
    EXPECT_EQ(checker->texture->LevelCount(), 7u);
}

}  // namespace
}  // namespace bex::test
