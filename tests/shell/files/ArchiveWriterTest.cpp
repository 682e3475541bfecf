/*
 * Builds archives with the data kit's writer and checks them in three ways. One archive is
 * compared byte for byte with a layout spelled out by hand. A packed folder tree is read back
 * through the game's own archive reader. A large archive is written several times with small
 * changes, and the files on disk are compared with a direct build each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/ArchiveTestSupport.h"

namespace bex::test {
namespace {

TEST(ArchiveWriter, WritesTheExactLayout) {
    datakit::ArchiveContent archive{
        "qo", "QO.XPK", {{"a\\b.txt", Bytes("xy")}, {"Pic.bmp", Bitmap(32, -16)}}};
    const datakit::ArchiveImages images = datakit::BuildArchive(archive, {2002, 9, 19, 1, 2, 3});
    // Six 16-bit numbers, low byte first: 2002 is 0x07D2, stored as D2 07, then month, day, hour,
    // minute and second. These 12 bytes open each of the three images, so the offsets below start
    // after them.
    const std::vector<uint8_t> date = {0xD2, 0x07, 9, 0, 19, 0, 1, 0, 2, 0, 3, 0};

    std::vector<uint8_t> directory = date;
    // Offsets count from the start of the image. The root listing is at 16, after 12 bytes of date
    // and the 4 of this offset. Its folder record takes 10 bytes, its file record 16 and its end
    // 9, which puts the listing of A at 51. A record holds a kind, the length of the name, a value
    // and the upper-case name with its terminator.
    const uint8_t listings[] = {
        16, 0, 0, 0,                       // root listing offset
        2,  0, 1, 0, 51, 0, 0, 0, 'A', 0,  // folder "A", listing at 51
        1,  0, 7, 0, 0,  0, 0, 0, 'P', 'I', 'C', '.', 'B', 'M', 'P', 0,  // file entry 0
        0,  0, 0, 0, 0,  0, 0, 0, 0,                                     // end
        1,  0, 5, 0, 1,  0, 0, 0, 'B', '.', 'T', 'X', 'T', 0,            // at 51: file entry 1
        0,  0, 0, 0, 0,  0, 0, 0, 0,
    };
    directory.insert(directory.end(), std::begin(listings), std::end(listings));
    EXPECT_EQ(images.directory, directory);

    std::vector<uint8_t> table = date;
    // Each entry holds an offset, a size and a picture word. The picture comes first, although it
    // was given second, because the root's files are numbered before those in A. It starts at 12
    // and takes 54 bytes, so the text starts at 66. The height of -16 is stored as 16, and the top
    // bit is set for a picture.
    const uint8_t entries[] = {
        12, 0, 0, 0, 54, 0, 0, 0, 16, 0, 32, 0x80,  // the picture: 32 x 16
        66, 0, 0, 0, 2,  0, 0, 0, 0,  0, 0,  0,
    };
    table.insert(table.end(), std::begin(entries), std::end(entries));
    EXPECT_EQ(images.fileTable, table);

    std::vector<uint8_t> data = date;
    const auto picture = Bitmap(32, -16);
    data.insert(data.end(), picture.begin(), picture.end());
    data.push_back('x');
    data.push_back('y');
    EXPECT_EQ(images.data, data);

    const auto list = datakit::BuildArchiveList({archive});
    // Four bytes of count, then 128 bytes for each archive: its name in the first 64 and its file
    // name in the other 64. The name given as qo comes out in upper case.
    ASSERT_EQ(list.size(), 4u + 128u);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&list[4])), "QO");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&list[4 + 64])), "QO.XPK");
}

TEST(ArchiveWriter, PackedTreeReadsBackByteForByte) {
    TempFolder tree;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    for (int i = 0; i < 20; ++i) {
        std::string folder = i % 3 == 0 ? "" : i % 3 == 1 ? "Sub/" : "Sub/Deeper/Deepest/";
        std::string source = i < 10 ? "quib" : "tex";
        // Sizes run from 0 to 296 bytes, so File0 covers the empty file.
        std::vector<uint8_t> bytes(static_cast<size_t>(i * 37 % 300));
        for (size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<uint8_t>(k * 7 + i);
        // The last file is a real bitmap with a .dat name, so its picture size can only be found
        // from its contents.
        if (i == 19) bytes = Bitmap(64, 64);
        const std::string relative = source + "/" + folder + "File" + std::to_string(i) + ".dat";
        std::filesystem::create_directories((tree.Path() / relative).parent_path());
        WriteHostFile(tree.Path() / relative, bytes);
        files.emplace_back(relative, bytes);
    }
    // The opens below pass 6 for textures, so TEXFILES must be the seventh archive. The five
    // between them name a source folder that is not in the tree and serve to fill the places.
    std::vector<datakit::TreeArchive> order = {
        {"QUIBFILES", "QUIB.XPK", "quib"}, {"A1", "A1.XPK", "none"}, {"A2", "A2.XPK", "none"},
        {"A3", "A3.XPK", "none"},          {"A4", "A4.XPK", "none"}, {"A5", "A5.XPK", "none"},
        {"TEXFILES", "TEX.XPK", "tex"},
    };
    ArchiveFolder fixture(std::vector<datakit::ArchiveContent>{});
    datakit::PackTree(tree.Path(), fixture.folder.Path(), order);
    ASSERT_TRUE(fixture.Init());

    for (const auto& [relative, bytes] : files) {
        SCOPED_TRACE(relative);
        const bool texture = relative.starts_with("tex/");
        const std::string inArchive = relative.substr(relative.find('/') + 1);
        for (const char* mode : {"rb", "r"}) {
            // Textures are opened by archive number with a path inside the archive. The others
            // pass -1 and put the archive's name at the front of the path.
            XpkFile* file =
                texture ? fixture.archive.Open(inArchive.c_str(), mode, 6, false)
                        : fixture.archive.Open(("quibfiles/" + inArchive).c_str(), mode, -1, false);
            ASSERT_NE(file, nullptr);
            // Room for one byte more than the file has, so a read past its end would show in the
            // count. It also gives File0 a buffer that is not empty.
            std::vector<uint8_t> read(bytes.size() + 1);
            EXPECT_EQ(fixture.archive.Read(read.data(), 1, read.size(), file), bytes.size());
            read.pop_back();
            EXPECT_EQ(read, bytes);
            fixture.archive.CloseFile(file);
        }
    }
    XpkFile* picture = fixture.archive.Open("Sub\\File19.dat", "rb", 6, false);
    ASSERT_NE(picture, nullptr);
    const XpkArchiveRecord& textures = fixture.archive.Archive(6);
    // 64 is 0x40 and stands in both halves of the word, with the top bit set on top: 0x80400040.
    EXPECT_EQ(textures.Entry(fixture.archive.FindOpenFile(picture)->entry).pictureSize,
              0x80400040u);
}

// Large archives written again keep their built images: a change to any byte, path or the date
// must still reach the written files.
TEST(ArchiveWriter, ALargeArchiveWrittenAgainCarriesEachChange) {
    // 3 << 19 is 1,572,864 bytes, one and a half MiB.
    datakit::ArchiveContent archive{
        "TEXFILES", "TEX.XPK", {{"Big.dat", std::vector<uint8_t>(size_t{3} << 19, 7)}}};
    datakit::ArchiveContent changedByte = archive;
    changedByte.files[0].bytes[1000] = 8;
    datakit::ArchiveContent changedPath = archive;
    changedPath.files[0].path = "Bigger.dat";
    const datakit::ArchiveDate laterDate{2003, 1, 2, 3, 4, 5};
    // The contents are held by reference, so the archives above have to outlive the table. The
    // order matters too: going back to the first content after a changed byte would expose an
    // image left over from the write before.
    const struct {
        const char* label;
        const datakit::ArchiveContent& content;
        datakit::ArchiveDate date;
    } writes[] = {
        {"first", archive, {}},
        {"a byte changed", changedByte, {}},
        {"the first again", archive, {}},
        {"a path changed", changedPath, {}},
        {"a later date", archive, laterDate},
    };
    TempFolder root;
    for (const auto& write : writes) {
        SCOPED_TRACE(write.label);
        datakit::WriteArchiveSet(root.Path(), {write.content}, write.date);
        // All three images are compared, as a change may touch just some of them: another byte
        // alters the data, another path the directory, and another date each one.
        const datakit::ArchiveImages expected = datakit::BuildArchive(write.content, write.date);
        EXPECT_EQ(ReadHostFile(root.Path() / "XPK" / "TEX.XPK"), expected.data);
        EXPECT_EQ(ReadHostFile(root.Path() / "XPKT" / datakit::DirectoryName("TEX.XPK")),
                  expected.directory);
        EXPECT_EQ(ReadHostFile(root.Path() / "XPKT" / datakit::FileTableName("TEX.XPK")),
                  expected.fileTable);
    }
}

}  // namespace
}  // namespace bex::test
