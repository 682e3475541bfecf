/*
 * Writes small settings files, reads them through the host file system and compares the option
 * bits that come out. The profile reader underneath is also tried alone on text with odd spacing,
 * case and values. The last test puts things at the settings path that could block or run without
 * end, and reads them under a watch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "DataWriter.h"
#include "SampleInstall.h"
#include "platform/host/HostFileSystem.h"
#include "shell/debug/DebugOptions.h"
#include "support/DebugCapture.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"

namespace bex {
namespace {

// Gives the option bits read from a fresh folder whose vendiloqua.ini holds these keys. With no
// keys the file is not written at all, which is how the test for a missing file gets its case.
uint32_t OptionsFrom(const std::vector<std::pair<std::string, int>>& keys) {
    test::TempFolder folder;
    if (!keys.empty())
        datakit::WriteText(folder.Path(), "vendiloqua.ini", datakit::DebugSettingsText(keys));
    HostFileSystem files(folder.Folder());
    uint32_t options = 0;
    ReadDebugOptions(files, folder.Folder(), options);
    return options;
}

TEST(DebugOptions, EachKeySetsItsBit) {
    // BLUROFF is listed with 0 because it sets no bit. The bits have gaps, as from 0x4 to 0x20, so
    // a key's place in the list does not give its bit.
    const std::pair<const char*, uint32_t> keys[] = {
        {"NOBOOTSYS", 0x1},
        {"EASY_DOUBLEFT", 0x2},
        {"ADE_LIGHTMAX", 0x4},
        {"LOADSPECIALDATA", 0x20},
        {"ONEFALL", 0x40},
        {"SUDDENLYCHAMP", 0x80},
        {"BLUROFF", 0},
        {"TEXDIRECTFILE", 0x400},
        {"SHOWFRAME", 0x8000},
        {"SHOWDEVICEINFO", 0x10000},
        {"SHOWMEMMANAGESTAT", 0x20000},
        {"SHOWFREEMEM", 0x40000},
        {"ENTRANCELOWMODEL", 0x80000},
        {"WINDOWMODE", 0x100000},
    };
    for (const auto& [key, bit] : keys) {
        EXPECT_EQ(OptionsFrom({{key, 1}}), bit) << key;
        EXPECT_EQ(OptionsFrom({{key, 0}}), 0u) << key << "=0";
    }
    // Any value but 0 turns a key on, negative ones included: -3 gives 0x1 and 7 gives 0x100000,
    // together 0x100001.
    EXPECT_EQ(OptionsFrom({{"NOBOOTSYS", -3}, {"WINDOWMODE", 7}}), 0x100001u);
}

TEST(DebugOptions, MissingFileSetsNothing) {
    EXPECT_EQ(OptionsFrom({}), 0u);
}

TEST(DebugOptions, ValuesReadLikeTheProfileReader) {
    // Section and key names match in any case and with spaces around them. The NOBOOTSYS=1 under
    // [other] must not answer for OPTION, whose own line reads +12abc once the two literals are
    // joined. A number ends at the first character that is no digit, so that gives 12, and x1
    // gives 0.
    const std::string text =
        "; comment\n[other]\nNOBOOTSYS=1\n[ Option ]\n nobootsys = "
        "+12abc\nShowFrame=-4\nWINDOWMODE=x1\n"
        "EMPTY=\nSPACED =   7  \n";
    EXPECT_EQ(ReadProfileInt(text, "OPTION", "NOBOOTSYS"), 12);
    EXPECT_EQ(ReadProfileInt(text, "OPTION", "SHOWFRAME"), -4);
    EXPECT_EQ(ReadProfileInt(text, "OPTION", "WINDOWMODE"), 0);
    EXPECT_EQ(ReadProfileInt(text, "OPTION", "EMPTY"), 0);
    EXPECT_EQ(ReadProfileInt(text, "OPTION", "SPACED"), 7);
    EXPECT_EQ(ReadProfileInt(text, "OPTION", "MISSING"), 0);
    EXPECT_EQ(ReadProfileInt(text, "other", "NOBOOTSYS"), 1);
}

// What is no settings file is not read: a pipe is not waited on, a link to an endless device
// and a file of gigabytes are not read whole.
TEST(DebugOptions, WhatIsNoSettingsFileIsNotReadWhole) {
    // named tells whether the debug text has to mention the settings file. Of the three, just the
    // oversized regular file is reported.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> place;
        bool named;
    } cases[] = {
        {"a pipe", [](const auto& p) { test::PlaceHostileFile(p, test::HostileFile::kPipe); },
         false},
        {"a link to an endless device",
         [](const auto& p) { test::PlaceHostileFile(p, test::HostileFile::kEndlessLink); }, false},
        {"a file of 8 GiB",
         [](const auto& p) {
             datakit::WriteText(p.parent_path(), p.filename().string(), "[OPTION]\nONEFALL=1\n");
             // The file starts with a valid ONEFALL=1 and is then stretched. An option value of 0
             // therefore shows that it was refused, and not read in part.
             std::filesystem::resize_file(p, uintmax_t{8} << 30);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        c.place(folder.Path() / "vendiloqua.ini");
        HostFileSystem files(folder.Folder());
        // A read that hung or went on for ever would not give the kFinished ending. The bits and
        // the mention of the file come back together as one string.
        const test::ChildOutcome outcome = test::RunWatched([&] {
            test::DebugCapture debug;
            uint32_t options = 0;
            ReadDebugOptions(files, folder.Folder(), options);
            return std::to_string(options) + (debug.Mentions("vendiloqua.ini") ? ", named" : "");
        });
        EXPECT_EQ(outcome.ending, test::ChildOutcome::Ending::kFinished)
            << test::Describe(outcome.ending);
        EXPECT_EQ(outcome.report, c.named ? "0, named" : "0");
    }
}

}  // namespace
}  // namespace bex
