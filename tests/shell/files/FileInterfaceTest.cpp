/*
 * Drives the file functions that the game calls with C-style handles, over archives written to a
 * temporary folder. Many tests run twice, once with the files stored in the archive and once with
 * them held in memory at the same paths, and expect the same answers. Text modes load a file into
 * memory and allow reading by lines, while plain binary modes read from the archive as they go.
 * The rest covers shared buffers, the limit on open files, closed handles and two path helpers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/ArchiveTestSupport.h"
#include "shell/app/StartUp.h"
#include "shell/files/FileInterface.h"
#include "shell/files/HeldArchiveFiles.h"

namespace bex::test {
namespace {

// A game whose archive holds the given files in one archive "T", or, held, whose archive "T"
// is empty and the files are held in memory at the same paths.
class ArchiveGame {
public:
    // With held set, the archive T is written empty, so the bytes that the tests read must come
    // from memory. The files are copied into the archive set first and moved from afterwards,
    // which is why the order of the two steps matters.
    explicit ArchiveGame(std::vector<datakit::ArchiveFile> files, bool held = false) {
        datakit::WriteArchiveSet(
            folder.Path(), {{"T", "T.XPK", held ? std::vector<datakit::ArchiveFile>{} : files}});
        game = std::make_unique<GameContext>(platform.Services());
        EXPECT_TRUE(InitArchive(*game));
        if (!held) return;
        for (datakit::ArchiveFile& file : files)
            Held().Hold("T\\" + file.path, std::move(file.bytes));
    }
    // Shows the state behind a handle, such as where its data lies and which buffer it uses.
    XpkFileSlot* Slot(XpkFile* file) { return game->app.archive.FindOpenFile(file); }
    // Files held in memory in the archive's place from the first call on.
    HeldArchiveFiles& Held() {
        // Made on the first call, so a test that never asks for held files reads from the archive
        // itself. The game gets a plain pointer, and this class stays the owner.
        if (!held_) {
            held_ = std::make_unique<HeldArchiveFiles>(game->app.archive, game->app.install);
            game->app.archiveFiles = held_.get();
        }
        return *held_;
    }

    // Members are built in the order they are declared, and the platform takes its folder from
    // this one, so folder has to come first.
    TempFolder folder;
    NullPlatform platform{folder.Folder()};

private:
    // Outlives the game, which reads through it to the end.
    std::unique_ptr<HeldArchiveFiles> held_;

public:
    // Declared last so that it is destroyed first, while the held files, the platform and the
    // folder it reads from still exist.
    std::unique_ptr<GameContext> game;
};

using Lines = std::vector<std::optional<std::string>>;

// Reads each text line by line until null, with a guard area after the buffer. CR LF, LF and a
// lone CR all end a line and come back as one LF.
TEST(FileGets, SplitsLinesAndNeverWritesPastTheBuffer) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        Lines lines;  // every call until the first null
    };
    // The count covers the characters without the line end: at 8, eight B and the LF come back
    // together, while nine B split into eight and one. A last line with no line end is not
    // returned at all. A double-byte pair is never split: with a count of 2, A comes back alone as
    // the pair would make three, and with a count of 1 the pair comes back whole. Its second byte
    // is not taken for a line end, even when it is an LF.
    const Case cases[] = {
        {"CR LF, last line without a line end", "AB\r\nCD", 64, {"AB\n", std::nullopt}},
        {"lone CR", "AB\rCD\n", 64, {"AB\n", "CD\n", std::nullopt}},
        {"LF and an empty line", "AB\n\nC\n", 64, {"AB\n", "\n", "C\n", std::nullopt}},
        {"line of count - 1", "BBBBBBB\n", 8, {"BBBBBBB\n", std::nullopt}},
        {"line of count", "BBBBBBBB\n", 8, {"BBBBBBBB\n", std::nullopt}},
        {"line of count ended by CR LF", "BBBBBBBB\r\nC\n", 8, {"BBBBBBBB\n", "C\n", std::nullopt}},
        {"line of count + 1", "BBBBBBBBB\n", 8, {"BBBBBBBB", "B\n", std::nullopt}},
        {"long line in pieces", "ABCDEFGHIJ\n", 4, {"ABCD", "EFGH", "IJ\n", std::nullopt}},
        {"last line of count without a line end", "AB\nCD", 2, {"AB\n", std::nullopt}},
        {"double-byte pair kept whole", "A\x83\x5C\n", 2, {"A", "\x83\x5C\n", std::nullopt}},
        {"double-byte pair wider than count", "\x83\x5C\n", 1, {"\x83\x5C", "\n", std::nullopt}},
        {"double-byte pair with a LF trail byte", "\x83\nB\n", 64, {"\x83\nB\n", std::nullopt}},
        {"empty file", "", 64, {std::nullopt}},
        {"no room for a character", "AB\n", 0, {std::nullopt}},
    };
    std::vector<datakit::ArchiveFile> files;
    for (size_t i = 0; i < std::size(cases); ++i) {
        files.push_back({"Case" + std::to_string(i) + ".txt", Bytes(cases[i].text)});
    }
    for (const bool held : {false, true}) {
        ArchiveGame archive(files, held);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.what) + (held ? ", held" : ""));
            // The files were stored as Case0.txt and so on, so the lower-case path also relies on
            // names matching in any case.
            XpkFile* file = FileOpen(("T\\case" + std::to_string(i) + ".txt").c_str(), "r");
            ASSERT_NE(file, nullptr);
            // Callers give count characters, the line end and the terminator room.
            const size_t room = static_cast<size_t>(c.count) + 2;
            for (const auto& expected : c.lines) {
                // A fresh buffer for each call, with eight guard bytes past the room that callers
                // promise, so an overrun is caught at the call that made it.
                std::vector<char> buffer(room + 8, '#');
                char* line = FileGets(buffer.data(), c.count, file);
                if (!expected) {
                    EXPECT_EQ(line, nullptr);
                } else {
                    ASSERT_EQ(line, buffer.data());
                    EXPECT_EQ(std::string(line), *expected);
                }
                for (size_t k = room; k < buffer.size(); ++k) {
                    ASSERT_EQ(buffer[k], '#') << "written past the buffer at " << k;
                }
            }
            EXPECT_EQ(FileClose(file), 0);
        }
    }
}

TEST(FileGetc, FoldsCrLfOnlyInLoadedFiles) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "archived");
        ArchiveGame archive({{"text.txt", Bytes("A\r\nB\rC")}}, held);
        struct Case {
            const char* mode;
            std::vector<int> bytes;
        };
        // A t in the mode loads the file even next to a b. Folding joins just CR LF: the lone CR
        // stays a CR here, though FileGets ends a line at it. The second -1 in the loaded rows
        // checks that reading on at the end keeps giving -1.
        const Case cases[] = {
            {"r", {'A', '\n', 'B', '\r', 'C', -1, -1}},
            {"rb", {'A', '\r', '\n', 'B', '\r', 'C', -1}},
            {"rbt", {'A', '\n', 'B', '\r', 'C', -1, -1}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            XpkFile* file = FileOpen("T/TEXT.TXT", c.mode);
            ASSERT_NE(file, nullptr);
            for (int expected : c.bytes)
                EXPECT_EQ(FileGetc(file), expected);
            EXPECT_EQ(FileEof(file), 1);
            FileClose(file);
        }
        // Lines need the memory image; a file read straight from the archive is refused.
        XpkFile* direct = FileOpen("T/TEXT.TXT", "rb");
        char buffer[16];
        // The count leaves two bytes of the buffer free, one for the line end and one for the
        // terminator.
        EXPECT_EQ(FileGets(buffer, sizeof buffer - 2, direct), nullptr);
        FileClose(direct);
    }
}

// Both files lie in the same archive file, so reading them by turns works only if each handle
// keeps its own position.
TEST(FileInterface, BinaryFilesOfOneArchiveKeepTheirPositions) {
    ArchiveGame archive({{"a.bin", Bytes("0123456789")}, {"b.bin", Bytes("abcdefghij")}});
    XpkFile* a = FileOpen("T\\a.bin", "rb");
    XpkFile* b = FileOpen("T\\b.bin", "rb");
    ASSERT_TRUE(a && b);
    // No data pointer means that the file was not loaded and is read from the archive itself.
    EXPECT_EQ(archive.Slot(a)->data, nullptr);
    char chunk[4] = {};
    const char* expected[] = {"012", "abc", "345", "def", "678", "ghi"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(FileRead(chunk, 1, 3, i % 2 ? b : a), 3u);
        EXPECT_EQ(std::string(chunk, 3), expected[i]);
    }
    EXPECT_EQ(FileGetc(a), '9');
    EXPECT_EQ(FileGetc(b), 'j');
    // The end is reported as soon as the tenth byte has been read. C's feof would need a further
    // read that fails.
    EXPECT_EQ(FileEof(a), 1);
    EXPECT_EQ(FileRead(chunk, 1, 3, a), 0u);
    FileClose(a);
    FileClose(b);
}

TEST(FileInterface, LoadedFilesShareTwoBuffersThenTakeOwnBlocks) {
    // One byte more than a reusable buffer holds.
    const std::vector<uint8_t> big(XpkArchive::kReusableBufferSize + 1, 'x');
    ArchiveGame archive({{"1.txt", Bytes("one\n")},
                         {"2.txt", Bytes("two\n")},
                         {"3.txt", Bytes("three\n")},
                         {"big.bin", big}});
    XpkFile* one = FileOpen("T\\1.txt", "r");
    XpkFile* two = FileOpen("T\\2.txt", "t");
    XpkFile* three = FileOpen("T\\3.txt", "r");
    ASSERT_TRUE(one && two && three);
    // Loaded files take the two reusable buffers first, and the third gets a block of its own.
    // bufferOwner counts the buffers from 1, while ReusableBufferInUse below counts them from 0.
    EXPECT_EQ(archive.Slot(one)->bufferOwner, 1);
    EXPECT_EQ(archive.Slot(two)->bufferOwner, 2);
    EXPECT_EQ(archive.Slot(three)->bufferOwner, XpkFileSlot::kOwnBlock);
    char line[16];
    // The files are read in another order than they were opened, so one that had overwritten
    // another's buffer would show.
    EXPECT_STREQ(FileGets(line, sizeof line - 2, three), "three\n");
    EXPECT_STREQ(FileGets(line, sizeof line - 2, one), "one\n");

    FileClose(one);
    XpkFile* again = FileOpen("T\\1.txt", "r");
    // Closing the first file freed its buffer while the second was still in use, so the next load
    // gets number 1 again.
    EXPECT_EQ(archive.Slot(again)->bufferOwner, 1);
    FileClose(again);
    // Too large for a reusable buffer even while one is free; a forced load of a binary file.
    XpkFile* large = archive.game->app.archive.Open("T\\big.bin", "rb", -1, true);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(archive.Slot(large)->bufferOwner, XpkFileSlot::kOwnBlock);
    std::vector<uint8_t> read(big.size());
    EXPECT_EQ(FileRead(read.data(), 1, read.size(), large), big.size());
    EXPECT_EQ(read, big);
    FileClose(large);
    FileClose(two);
    FileClose(three);
    // With the files closed, both buffers must be free again, or later loads would have to take
    // blocks of their own.
    EXPECT_FALSE(archive.game->app.archive.ReusableBufferInUse(0));
    EXPECT_FALSE(archive.game->app.archive.ReusableBufferInUse(1));
}

TEST(FileSeek, MovesWithinTheFile) {
    for (const bool held : {false, true}) {
        ArchiveGame archive({{"ten.bin", Bytes("0123456789")}}, held);
        struct Case {
            long start;
            long offset;
            int origin;
            long position;
        };
        // Each seek starts from 4 in a file of ten bytes. Origin 0 counts from the start, 1 from
        // the current position and 2 from the end: 4 + 2 gives 6 and 10 - 3 gives 7. Results
        // outside the file are held to 0 or 10, so 4 - 9 gives 0. With LONG_MAX the sum would
        // overflow a long for origins 1 and 2, so the limit has to hold without wrapping to a
        // negative position.
        const Case cases[] = {
            {4, 10, 2, 10},
            {4, -3, 2, 7},
            {4, -5, 0, 0},
            {4, 2, 1, 6},
            {4, -9, 1, 0},
            {4, 99, 0, 10},
            {4, 3, 7, 0},  // an unknown origin goes to the
                           // start
            {4, LONG_MAX, 0, 10},
            {4, LONG_MAX, 1, 10},
            {4, LONG_MAX, 2, 10},
            {4, LONG_MIN, 0, 0},
            {4, LONG_MIN, 1, 0},
            {4, LONG_MIN, 2, 0},
        };
        for (const char* mode : {"rb", "r"}) {
            XpkFile* file = FileOpen("T\\ten.bin", mode);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(mode) + " origin " + std::to_string(c.origin) +
                             " offset " + std::to_string(c.offset) + (held ? ", held" : ""));
                ASSERT_EQ(FileSeek(file, c.start, 0), 0);
                // A seek past either end still reports success, and so does one with an unknown
                // origin.
                EXPECT_EQ(FileSeek(file, c.offset, c.origin), 0);
                // The position is seen through the next byte: 7 must give the digit 7, and 10 is
                // the end and gives -1.
                EXPECT_EQ(FileGetc(file), c.position < 10 ? '0' + c.position : -1);
            }
            FileClose(file);
        }
    }
}

TEST(FileInterface, ReadsWholeElementsAndAnswersClosedHandles) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "archived");
        ArchiveGame archive({{"ten.bin", Bytes("0123456789")}}, held);
        XpkFile* file = FileOpen("T\\ten.bin", "rb");
        EXPECT_EQ(FileSize(file), 10);
        EXPECT_EQ(FileLength(file), 10);
        uint32_t words[3] = {};
        EXPECT_EQ(FileRead(words, 4, 3, file), 2u);  // ten bytes hold two whole words
        // The two bytes left over make no third word, yet the file counts as being at its end.
        EXPECT_EQ(FileEof(file), 1);
        // An element size of 0 must give 0 and not lead to a division by it.
        EXPECT_EQ(FileRead(words, 0, 3, file), 0u);
        EXPECT_EQ(FileClose(file), 0);

        char buffer[8];
        // From here on the handle is closed, and each function has its own answer for that: 1 from
        // closing and seeking, 0 from reading and asking the size, -1 from FileGetc and FileEof,
        // and null from FileGets. A null handle gives the same -1 from FileEof.
        EXPECT_EQ(FileClose(file), 1);
        EXPECT_EQ(FileRead(buffer, 1, 1, file), 0u);
        EXPECT_EQ(FileSeek(file, 0, 0), 1);
        EXPECT_EQ(FileGetc(file), -1);
        EXPECT_EQ(FileGets(buffer, sizeof buffer - 2, file), nullptr);
        EXPECT_EQ(FileEof(file), -1);
        EXPECT_EQ(FileSize(file), 0);
        EXPECT_EQ(FileEof(nullptr), -1);
    }
}

// A held file stands in for the archive's own at any spelling of its path, the install folder's
// included, and nowhere else; an open one keeps the bytes it opened with.
TEST(FileInterface, HeldFilesStandInForArchivedOnes) {
    ArchiveGame archive({{"a.txt", Bytes("archived\n")}, {"b.txt", Bytes("other\n")}});
    HeldArchiveFiles& held = archive.Held();
    // Held under another case and with a forward slash, so the lookups below have to treat both
    // spellings as one path.
    held.Hold("t/A.TXT", Bytes("held\n"));
    const std::string root = archive.game->app.install.MakeInstallPath("");
    // Opens the path, takes its first line and closes it again, so no handle is left to upset the
    // counts below. A path that does not open gives no value.
    auto line = [](const std::string& path) -> std::optional<std::string> {
        XpkFile* file = FileOpen(path.c_str(), "r");
        if (!file) return std::nullopt;
        char buffer[16] = {};
        const char* read = FileGets(buffer, 14, file);
        EXPECT_EQ(FileClose(file), 0);
        return read ? std::optional<std::string>(read) : std::nullopt;
    };
    EXPECT_EQ(line("T\\a.txt"), "held\n");
    EXPECT_EQ(line(root + "T/a.txt"), "held\n");
    EXPECT_EQ(line("\\t\\A.Txt"), "held\n");
    EXPECT_EQ(line("T\\b.txt"), "other\n");
    // A path without its extension must not match the held file.
    EXPECT_EQ(line("T\\a"), std::nullopt);

    XpkFile* open = FileOpen("T\\a.txt", "rb");
    // Replaces the held bytes while a handle still reads the old ones. The open file must go on
    // giving the five bytes of the old text, and the next open gets the new text.
    held.Hold("T\\a.txt", Bytes("again\n"));
    char bytes[8] = {};
    EXPECT_EQ(FileRead(bytes, 1, sizeof bytes, open), 5u);
    EXPECT_EQ(std::string(bytes, 5), "held\n");
    EXPECT_EQ(FileClose(open), 0);
    EXPECT_EQ(line("T\\a.txt"), "again\n");
    // The stored files opened through the held ones are closed with them.
    EXPECT_EQ(held.OpenCount(), 0);
    EXPECT_EQ(archive.game->app.archive.OpenFileCount(), 0);
    held.ReleaseAll();
    // With nothing held any more, the same path leads to the archive's own file again.
    EXPECT_EQ(line("T\\a.txt"), "archived\n");
}

TEST(FileInterface, SixteenFilesAtOnce) {
    ArchiveGame archive({{"ten.bin", Bytes("0123456789")}});
    std::vector<XpkFile*> files;
    for (int i = 0; i < 16; ++i) {
        files.push_back(FileOpen("T\\ten.bin", "rb"));
        ASSERT_NE(files.back(), nullptr);
    }
    // Sixteen files may be open at once, and the same file opened again counts each time. The next
    // open fails with null until one is closed.
    EXPECT_EQ(FileOpen("T\\ten.bin", "rb"), nullptr);
    XpkArchive& xpk = archive.game->app.archive;
    EXPECT_EQ(xpk.OpenFileCount(), 16);
    FileClose(files[3]);
    EXPECT_EQ(xpk.OpenFileCount(), 15);
    XpkFile* reopened = FileOpen("T\\ten.bin", "rb");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(xpk.OpenFileCount(), 16);
    EXPECT_NE(reopened, files[3]);  // handle numbers are not reused
    // The old handle must stay dead, although a new file has been opened since it was closed.
    EXPECT_EQ(FileGetc(files[3]), -1);
}

TEST(PathHelpers, FileStemAndSkipPast) {
    struct StemCase {
        std::string path;
        std::string stem;
    };
    // The folder goes up to the last slash of either kind, then the extension from the last dot,
    // so a.b.c keeps a.b. A path that ends in a slash has an empty stem, and a stem of 300
    // characters is cut to 255.
    const StemCase stems[] = {
        {"QuibFiles\\Tex\\Ring01.bmp", "Ring01"},
        {"a.b.c", "a.b"},
        {"/install/QuibFiles\\x.fml", "x"},
        {"Folder\\NoDot", "NoDot"},
        {"Folder\\", ""},
        {std::string(300, 'n') + ".bmp", std::string(255, 'n')},
    };
    for (const StemCase& c : stems)
        EXPECT_EQ(GetFileStem(c.path), c.stem) << c.path;

    const char text[] = "NAME=Ring ,1";
    // The result points just after the first match: the equals sign is at index 4, so the answer
    // is text + 5. A character that is not found gives the start of the text back, not null.
    EXPECT_EQ(SkipPast(text, '='), text + 5);
    EXPECT_EQ(SkipPast(text, ','), text + 11);
    EXPECT_EQ(SkipPast(text, ';'), text);
}

}  // namespace
}  // namespace bex::test
