/*
 * Checks how an XpkArchive turns a path into file content, which dates and headers it accepts, and
 * how it copes with damaged data. An ArchiveFolder supplies a small set of archives on disk; a
 * test may alter those files, then calls Init, then Open. The order matters because Init reads the
 * files, so damage done later would not be seen by it. Failures in Init are checked through the
 * fixture's error queue, failed lookups through a null result from Open and the captured debug
 * lines.
 */
#include <gtest/gtest.h>

#include "support/DebugCapture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "shell/ArchiveTestSupport.h"

namespace bex::test {
namespace {

// Takes over the open handle: sizes the buffer from Size, reads it in one call and closes the
// file. A null handle gives nullopt, which keeps a failed Open apart from an empty file.
std::optional<std::string> ReadAll(XpkArchive& archive, XpkFile* file) {
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(archive.Size(file)), '\0');
    EXPECT_EQ(archive.Read(bytes.data(), 1, bytes.size(), file), bytes.size());
    EXPECT_EQ(archive.CloseFile(file), 0);
    return bytes;
}

TEST(XpkArchive, ResolvesPaths) {
    ArchiveFolder fixture;
    ASSERT_TRUE(fixture.Init());
    const std::string root = fixture.folder.Folder();
    // Index -1 lets the path name its archive, while index 6 picks the archive directly and the
    // path starts inside it. A content of nullopt means that Open must return null.
    struct Case {
        std::string path;
        int archiveIndex;
        bool namesWithExtensions;
        std::optional<std::string> content;
    };
    const std::string sysMessage = "Line one\r\nLine two\r\n";
    // With namesWithExtensions off, "Menu\\cursor1" and "Menu\\cursor1.png" both reach
    // cursor1.bmp; with it on, the extension must match too, so "Menu\\cursor1" finds nothing. The
    // set has seven archives, so index 7 is one past the last, and -2 is neither the search value
    // -1 nor an index. Each string copies its 54 bytes while the Bitmap temporary still exists.
    const Case cases[] = {
        {"qofiles/system/sysmessage.txt", -1, true, sysMessage},
        {"QoFiles\\System\\SysMessage.txt", -1, true, sysMessage},
        {"QOFILES\\SYSTEM/SYSMESSAGE.TXT", -1, true, sysMessage},
        {"\\QoFiles\\System\\SysMessage.txt", -1, true, sysMessage},
        {root + "QoFiles\\System\\SysMessage.txt", -1, true, sysMessage},
        {"SysMessage.txt", -1, true, std::nullopt},                   // no archive component
        {"Nothing\\System\\SysMessage.txt", -1, true, std::nullopt},  // unknown archive
        {"QoFiles\\System", -1, true, std::nullopt},                  // a folder is no file
        {"QoFiles\\System\\", -1, true, std::nullopt},
        {"QoFiles\\Missing\\SysMessage.txt", -1, true, std::nullopt},
        {"QoFiles\\System\\SysMessage", -1, true, std::nullopt},
        // Shift-JIS: the trail byte 0x5C is no separator and a trail 'a' is not folded.
        {"qofiles\\\x83\x5C.txt", -1, true, "so"},
        {"qofiles\\\x83\x5C\\item.txt", -1, true, "in folder"},
        {"qofiles\\\x83\x61.txt", -1, true, "lower trail"},
        {"qofiles\\\x83\x41.txt", -1, true, std::nullopt},
        // Texture lookups: archive 6, no archive component, any three-letter extension.
        {"Menu\\cursor1", 6, false,
         std::string(reinterpret_cast<const char*>(Bitmap(32, 16).data()), 54)},
        {"Menu\\cursor1.png", 6, false,
         std::string(reinterpret_cast<const char*>(Bitmap(32, 16).data()), 54)},
        {"Menu\\cursor1", 6, true, std::nullopt},
        {"Menu\\cursor1.bmp", 6, true,
         std::string(reinterpret_cast<const char*>(Bitmap(32, 16).data()), 54)},
        {"Menu\\cursor1.bmp", 7, true, std::nullopt},
        {"Menu\\cursor1.bmp", -2, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " in " + std::to_string(c.archiveIndex));
        // The cases share one archive and this switch keeps its last value, so it is set again
        // before each Open.
        fixture.archive.namesWithExtensions = c.namesWithExtensions;
        EXPECT_EQ(ReadAll(fixture.archive,
                          fixture.archive.Open(c.path.c_str(), "rb", c.archiveIndex, false)),
                  c.content);
    }
}

// Dropping the last of the seven archives leaves indexes 0 to 5. Init still succeeds, so the gap
// shows at the lookup: index 6 must give null rather than reach past the end of the set.
TEST(XpkArchive, TextureIndexWithOnlySixArchivesFails) {
    auto set = SmallArchiveSet();
    set.pop_back();
    ArchiveFolder fixture(set);
    ASSERT_TRUE(fixture.Init());
    fixture.archive.namesWithExtensions = false;
    EXPECT_EQ(fixture.archive.Open("Menu\\cursor1", "rb", 6, false), nullptr);
}

TEST(XpkArchive, WatcherSeesEveryOpenFoundOrNot) {
    ArchiveFolder fixture;
    ASSERT_TRUE(fixture.Init());
    struct Seen {
        std::string path;
        int archiveIndex;
        bool opened;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Open passes the path as the caller wrote it, neither folded nor split. It is copied into a
    // string here, so the record does not depend on how long the pointer stays valid.
    fixture.archive.watchOpen = [&seen](const char* path, int archiveIndex, bool opened) {
        seen.push_back({path, archiveIndex, opened});
    };
    XpkFile* found = fixture.archive.Open("QoFiles\\System\\SysMessage.txt", "rt", -1, false);
    ASSERT_NE(found, nullptr);
    fixture.archive.CloseFile(found);
    EXPECT_EQ(fixture.archive.Open("QoFiles\\Missing.txt", "rb", -1, false), nullptr);
    XpkFile* texture = fixture.archive.Open("Menu\\cursor1.bmp", "rb", 6, false);
    ASSERT_NE(texture, nullptr);
    fixture.archive.CloseFile(texture);
    // A null path opens nothing and names nothing.
    EXPECT_EQ(fixture.archive.Open(nullptr, "rb", -1, false), nullptr);
    // Four calls to Open leave three records in call order, since the null path is not reported.
    const std::vector<Seen> expected = {{"QoFiles\\System\\SysMessage.txt", -1, true},
                                        {"QoFiles\\Missing.txt", -1, false},
                                        {"Menu\\cursor1.bmp", 6, true}};
    EXPECT_EQ(seen, expected);
}

// Each case changes the files of a new fixture before Init. Here error 9 goes with a missing file
// and error 10 with a date that is too early or a header that differs; the detail is the full path
// of the file at fault.
TEST(XpkArchive, ChecksDatesAndQueuesErrors) {
    using Mutation = std::function<void(ArchiveFolder&)>;
    // Writes the set again with the given date. The returned lambda holds the date by value
    // because it runs after setDate has returned.
    auto setDate = [](datakit::ArchiveDate date) {
        return [date](ArchiveFolder& f) {
            datakit::WriteArchiveSet(f.folder.Path(), SmallArchiveSet(), date);
        };
    };
    // Overwrites the 16-bit value at offset 4 in one file, so that its header no longer agrees
    // with the rest of its archive.
    auto patchDay = [](const std::string& file) {
        return [file](ArchiveFolder& f) {
            auto bytes = f.Read(file);
            PutU16(bytes, 4, 20);
            f.Write(file, bytes);
        };
    };
    auto remove = [](const std::string& file) {
        return [file](ArchiveFolder& f) { std::filesystem::remove(f.Host(file)); };
    };
    struct Case {
        const char* what;
        Mutation mutate;
        int error;  // -1: opens
        std::string detail;
    };
    // Dates compare by year, then month, then day: 2002-08-30 fails though 30 is greater than 19,
    // and 2003-01-01 passes though its month and day are smaller. The limit is inclusive, so
    // midnight of 2002-09-19 opens and one second earlier does not.
    const Case cases[] = {
        {"dated the day before", setDate({2002, 9, 18, 23, 59, 59}), 10, "XPK/QUIB.XPK"},
        {"the first moment", setDate({2002, 9, 19, 0, 0, 0}), -1, ""},
        {"the last moment of the day", setDate({2002, 9, 19, 23, 59, 59}), -1, ""},
        {"a later day, earlier month", setDate({2002, 8, 30, 0, 0, 0}), 10, "XPK/QUIB.XPK"},
        {"a later year", setDate({2003, 1, 1, 0, 0, 0}), -1, ""},
        {"file table header differs", patchDay("XPKT/QO_F.bin"), 10, "XPKT/QO_F.bin"},
        {"directory header differs", patchDay("XPKT/QO_D.bin"), 10, "XPKT/QO_D.bin"},
        {"no list", remove("XPKT/XpkFileTable.bin"), 9, "XPKT/XpkFileTable.bin"},
        {"no data file", remove("XPK/QO.XPK"), 9, "XPK/QO.XPK"},
        {"no file table", remove("XPKT/QO_F.bin"), 9, "XPKT/QO_F.bin"},
        {"no directory", remove("XPKT/QO_D.bin"), 9, "XPKT/QO_D.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the fixture, so it is destroyed after it and is still in place while the
        // fixture is torn down.
        DebugCapture quiet;
        ArchiveFolder fixture;
        c.mutate(fixture);
        EXPECT_EQ(fixture.Init(), c.error < 0);
        // A case that opens must leave the queue empty and load the seven archives, so a silently
        // skipped archive cannot pass as success.
        if (c.error < 0) {
            EXPECT_EQ(fixture.errors.Count(), 0);
            EXPECT_EQ(fixture.archive.ArchiveCount(), 7);
            continue;
        }
        // An assertion, because At(0) needs an entry; a failure here ends the whole test, not just
        // this case.
        ASSERT_EQ(fixture.errors.Count(), 1);
        EXPECT_EQ(fixture.errors.At(0).number, c.error);
        EXPECT_EQ(fixture.errors.At(0).detail, fixture.folder.Folder() + c.detail);
    }
}

TEST(XpkArchive, RefusesDamagedArchivesWithoutReadingPastThem) {
    using Mutation = std::function<void(ArchiveFolder&)>;
    auto patch = [](const std::string& file,
                    std::function<void(std::vector<uint8_t>&)> change) -> Mutation {
        // Holds the name and the change by value, since they are used after patch has returned.
        // The change may resize the buffer, which is how the cases shorten a file.
        return [file, change](ArchiveFolder& f) {
            auto bytes = f.Read(file);
            change(bytes);
            f.Write(file, bytes);
        };
    };
    const std::string dir = "XPKT/QO_D.bin";
    // Changes a field of the file table entry of "Data\a.bin".
    auto patchEntry = [dir](size_t field, uint32_t value) -> Mutation {
        return [dir, field, value](ArchiveFolder& f) {
            const auto directory = f.Read(dir);
            const size_t record = RecordOffset(directory, "A.BIN");
            // The entry number is little-endian at offset 4 of the record, and its low two bytes
            // are enough for the few files of the fixture. The shift binds tighter than the or, so
            // bytes 03 00 give 3.
            const uint32_t entry = directory[record + 4] | directory[record + 5] << 8;
            auto table = f.Read("XPKT/QO_F.bin");
            // The table has a 12-byte header and 12-byte entries, with the data offset at field 0
            // and the size at field 4. For entry 3 and field 4 the write lands at 12 + 36 + 4 =
            // 52.
            PutU32(table, 12 + 12 * entry + field, value);
            f.Write("XPKT/QO_F.bin", table);
        };
    };
    struct Case {
        const char* what;
        Mutation mutate;
        bool initOk;
        const char* path;  // opened after a successful Init; must fail
    };
    // Init finds damage to the list, a data file of 6 bytes, a partial table entry and a bad root
    // offset. Damage deeper in the directory or in an entry passes Init and shows once a lookup
    // reaches it. Values such as 0xFFFFFFF0 lie near the 32-bit limit: adding 16 in 32 bits gives
    // 0, so a bounds check must not rely on a sum that can wrap.
    const Case cases[] = {
        {"list count larger than the file",
         patch("XPKT/XpkFileTable.bin", [](auto& b) { PutU32(b, 0, 9); }), false, nullptr},
        {"list count far larger than the file",
         patch("XPKT/XpkFileTable.bin", [](auto& b) { PutU32(b, 0, 0xFFFFFFFF); }), false, nullptr},
        {"list names a file outside the data folder",
         patch("XPKT/XpkFileTable.bin", [](auto& b) { std::memcpy(&b[4 + 64], "../QO.XPK", 10); }),
         false, nullptr},
        {"list names without their NUL",
         patch("XPKT/XpkFileTable.bin", [](auto& b) { std::memset(&b[4], 'Q', 128); }), false,
         nullptr},
        {"data file shorter than its header", patch("XPK/QO.XPK", [](auto& b) { b.resize(6); }),
         false, nullptr},
        {"file table with a partial entry",
         patch("XPKT/QO_F.bin", [](auto& b) { b.resize(b.size() - 5); }), false, nullptr},
        {"directory without its root offset", patch(dir, [](auto& b) { b.resize(14); }), false,
         nullptr},
        {"root listing offset past the end", patch(dir, [](auto& b) { PutU32(b, 12, 0x7FFFFFFF); }),
         false, nullptr},
        {"folder listing offset past the end",
         patch(dir, [](auto& b) { PutU32(b, RecordOffset(b, "SYSTEM") + 4, 0xFFFFFFF0); }), true,
         "QoFiles\\System\\SysMessage.txt"},
        {"name length past the end",
         patch(dir, [](auto& b) { PutU16(b, RecordOffset(b, "DATA") + 2, 0xFFFF); }), true,
         "QoFiles\\System\\SysMessage.txt"},
        {"entry number past the file table",
         patch(dir, [](auto& b) { PutU32(b, RecordOffset(b, "SYSMESSAGE.TXT") + 4, 1000); }), true,
         "QoFiles\\System\\SysMessage.txt"},
        {"entry size past the data file", patchEntry(4, 0xFFFFFFF0), true, "QoFiles\\Data\\a.bin"},
        {"entry offset past the data file", patchEntry(0, 0xFFFFFFF0), true,
         "QoFiles\\Data\\a.bin"},
        {"directory cut inside a listing",
         patch(dir, [](auto& b) { b.resize(RecordOffset(b, "SYSTEM") + 3); }), true,
         "QoFiles\\System\\SysMessage.txt"},
        {"data file cut short", patch("XPK/QO.XPK", [](auto& b) { b.resize(20); }), true,
         "QoFiles\\System\\SysMessage.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DebugCapture quiet;
        ArchiveFolder fixture;
        c.mutate(fixture);
        ASSERT_EQ(fixture.Init(), c.initOk);
        if (!c.initOk) {
            ASSERT_EQ(fixture.errors.Count(), 1);
            EXPECT_EQ(fixture.errors.At(0).number, 9);
            continue;
        }
        // Every lookup meets the same damage; the file is told once, at its first fault.
        for (int lookup = 0; lookup < 3; ++lookup) {
            // Six opens per case, in two modes, must return null and together leave one debug
            // line, so the report has to be remembered between calls.
            EXPECT_EQ(fixture.archive.Open(c.path, "rb", -1, false), nullptr);
            EXPECT_EQ(fixture.archive.Open(c.path, "r", -1, false), nullptr);
        }
        ASSERT_EQ(quiet.lines.size(), 1u);
        EXPECT_NE(quiet.lines[0].find(fixture.folder.Folder()), std::string::npos)
            << quiet.lines[0];
        EXPECT_TRUE(IsPrintable(quiet.lines[0])) << quiet.lines[0];
    }
}

}  // namespace
}  // namespace bex::test
