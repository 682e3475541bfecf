/*
 * Checks how system message text becomes settings and messages, and how a message's placeholders
 * are then vetted and filled in. The parser tests feed small texts through Parse and compare the
 * resulting fields and the number of warnings; bad input costs a value or an entry, and reading
 * goes on after it. The format tests cover the next stage: MessagePlaceholders reduces a format to
 * argument kinds, PlaceholdersFit compares them with what a caller passes, and FormatMessage
 * builds text of limited length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SysMessageWriter.h"
#include "shell/messages/MessageFormat.h"
#include "shell/messages/SysMessageParser.h"
#include "shell/messages/SystemMessages.h"

namespace bex {
namespace {

// Each call starts from a fresh SysMessageFile, so a setting the text leaves out shows its initial
// value: width 440, red 255 and font size 0.
SysMessageFile Parse(const std::string& text) {
    SysMessageFile file;
    ParseSysMessage(text, file);
    return file;
}

TEST(SysMessageParser, ReadsTheSampleFile) {
    const SysMessageFile file = Parse(datakit::SysMessageText(datakit::SampleSysMessages()));
    EXPECT_TRUE(file.warnings.empty());
    EXPECT_FLOAT_EQ(file.windowWidth, 440.0f);
    EXPECT_TRUE(file.hasFontSize);
    EXPECT_DOUBLE_EQ(file.fontSize, 1.0);
    ASSERT_EQ(file.messages.size(), datakit::SampleSysMessages().messages.size());
    // Messages keep the order of the file, so the index is not the message number: entry 10
    // carries number 6. Its centring value 3 has bits 0 and 1 set, one for each of its two lines,
    // and its %c placeholders are stored unfilled.
    const ParsedMessage& question = file.messages[10];
    EXPECT_EQ(question.number, 6);
    EXPECT_EQ(question.type, 1);
    EXPECT_EQ(question.centring, 3u);
    EXPECT_EQ(question.lineCount, 2);
    EXPECT_EQ(question.text, "Save the system data?\n%c Yes      %c No");
}

// In the "empty line after" case the second line break is the extra character read after the
// value, so the ">" of the TEXT entry survives and one message is kept. An unknown key costs only
// itself: SIZE=2 after XX=1 still counts.
TEST(SysMessageParser, SettingsLinesFollowTheFormat) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        double size;
        uint8_t red;
        size_t messages;
    };
    const Case cases[] = {
        {"trailing spaces", ">WINDOW WIDTH=300 \n>FONT SIZE=0.8 R=15 \n", 300, 0.8, 15, 0},
        // A value ended by its line break reads one more character as the next key: the
        // following entry's ">" starts a key and that entry is lost.
        {"no trailing space", ">WINDOW WIDTH=300\n>FONT SIZE=0.8 \n", 300, 0, 255, 0},
        {"empty line after", ">FONT SIZE=0.5\n\n>TEXT NO=1 TYPE=0\nx\n<", 440, 0.5, 255, 1},
        {"unknown key skipped", ">FONT XX=1 SIZE=2 \n", 440, 2, 255, 0},
        {"out of range", ">WINDOW WIDTH=9999 \n>FONT SIZE=1e300 \n", 440, 1, 255, 0},
        {"section alone", ">TEXT \n>FONT SIZE=3 \n", 440, 3, 255, 0},
    };
    for (const Case& c : cases) {
        const SysMessageFile file = Parse(c.text);
        EXPECT_FLOAT_EQ(file.windowWidth, c.width) << c.name;
        EXPECT_DOUBLE_EQ(file.fontSize, c.size) << c.name;
        EXPECT_EQ(file.red, c.red) << c.name;
        EXPECT_EQ(file.messages.size(), c.messages) << c.name;
    }
}

// Text before the first ">" is ignored, and the line break just before "<" is not part of the
// body. An entry with nothing before its marker is kept with an empty text, but one that reaches
// the end of the input without a marker is dropped.
TEST(SysMessageParser, TextEntriesKeepTheirBodyUpToTheMarker) {
    const SysMessageFile file = Parse(
        "comment\n>TEXT NO=3 TYPE=9 CENTER=1 CENTER=3 CENTER=40\nfirst\nsecond\nthird\n<"
        ">TEXT NO=4 TYPE=0 \n<"
        ">TEXT NO=5 TYPE=0\nno marker");
    ASSERT_EQ(file.messages.size(), 2u);
    EXPECT_EQ(file.messages[0].number, 3);
    EXPECT_EQ(file.messages[0].type, 9);
    EXPECT_EQ(file.messages[0].centring, 0b101u) << "line 40 cannot be centred";
    EXPECT_EQ(file.messages[0].lineCount, 3);
    EXPECT_EQ(file.messages[0].text, "first\nsecond\nthird");
    EXPECT_EQ(file.messages[1].text, "");
    EXPECT_EQ(file.warnings.size(), 2u) << "CENTER=40 and the entry without \"<\"";
}

// The value of X, the key of thirty Y, the body and the section word of fifty Q are each too long.
// Cutting them must not lose the message itself, whose body ends up at exactly kMaxBody
// characters.
TEST(SysMessageParser, OverlongWordsKeysValuesAndBodiesAreCut) {
    const std::string body(400, 'b');
    const SysMessageFile file =
        Parse(">TEXT NO=1 TYPE=0 X=123456789012345678901 " + std::string(30, 'Y') + "=1\n" + body +
              "\n<>" + std::string(50, 'Q') + " X=1\n");
    ASSERT_EQ(file.messages.size(), 1u);
    EXPECT_EQ(file.messages[0].text.size(), SysMessageFile::kMaxBody);
    EXPECT_GE(file.warnings.size(), 3u);
}

// A size of 0 means that no SIZE was read, whereas a refused SIZE leaves 1, so the two can be told
// apart. The smallest size taken is 0.05. A refused R keeps red at 255. A bad NO or TYPE drops the
// whole entry, but a bad CENTER drops only the centring.
TEST(SysMessageParser, ValuesThatAreNoNumberOrPastTheirFieldAreRefusedWithOneWarning) {
    struct Case {
        const char* text;
        double size;
        uint8_t red;
        std::vector<int> numbers;  // of the messages kept
        size_t warnings;
    };
    // NO and TYPE accept up to 255. Cut to eight bits, 300 would turn into 44 and stand for a
    // different message; the entry with number 8 after it shows that parsing carries on.
    const Case cases[] = {
        {">FONT SIZE=0.75 \n", 0.75, 255, {}, 0},
        // Refused sizes fall back to the default size.
        {">FONT SIZE=0 \n", 1, 255, {}, 1},
        {">FONT SIZE=0.04 \n", 1, 255, {}, 1},
        {">FONT SIZE=0.05 \n", 0.05, 255, {}, 0},
        {">FONT SIZE=big \n", 1, 255, {}, 1},
        {">FONT SIZE=0.5cm \n", 1, 255, {}, 1},
        {">FONT SIZE= \n", 1, 255, {}, 1},
        {">FONT SIZE=-2 \n", 1, 255, {}, 1},
        {">FONT SIZE=inf \n", 1, 255, {}, 1},
        {">FONT R=300 \n", 0, 255, {}, 1},
        {">FONT R=-1 \n", 0, 255, {}, 1},
        {">FONT R=1x \n", 0, 255, {}, 1},
        {">FONT R=15 \n", 0, 15, {}, 0},
        {">TEXT NO=255 TYPE=255\nx\n<", 0, 255, {255}, 0},
        // A number or type past its field would alias another message: the entry is left out.
        {">TEXT NO=300 TYPE=0\nx\n<>TEXT NO=8 TYPE=0\ny\n<", 0, 255, {8}, 1},
        {">TEXT NO=-1 TYPE=0\nx\n<", 0, 255, {}, 1},
        {">TEXT NO=7 TYPE=256\nx\n<", 0, 255, {}, 1},
        {">TEXT NO=seven TYPE=0\nx\n<", 0, 255, {}, 1},
        {">TEXT NO=7 TYPE=\nx\n<", 0, 255, {}, 1},
        {">TEXT NO=7 TYPE=0 CENTER=one\nx\n<", 0, 255, {7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SysMessageFile file = Parse(c.text);
        EXPECT_DOUBLE_EQ(file.fontSize, c.size);
        EXPECT_EQ(file.red, c.red);
        std::vector<int> numbers;
        for (const ParsedMessage& message : file.messages)
            numbers.push_back(message.number);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(file.warnings.size(), c.warnings);
    }
}

// The result has one letter per conversion: s for text and c for any number, so %3d and %#x both
// count as c, and %% adds nothing. An empty string means there are no placeholders, while nullopt
// means the format is refused.
TEST(MessageFormat, PlaceholdersAreReadAndCheckedAgainstTheCallers) {
    struct Case {
        const char* format;
        std::optional<std::string> letters;
    };
    const Case cases[] = {
        {"plain", ""},           {"%c and %c", "cc"},   {"100%% %s", "s"},
        {"%-8s|%3d|%#x", "scc"}, {"%n", std::nullopt},  {"%f", std::nullopt},
        {"%ls", std::nullopt},   {"%*d", std::nullopt}, {"%999s", std::nullopt},
        {"%.2c", std::nullopt},  {"%0s", std::nullopt}, {"trailing %", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessagePlaceholders(c.format), c.letters) << c.format;
    // The first argument is what the format needs and the second what the caller supplies. Surplus
    // arguments are fine; too few, or one of the wrong kind, are not.
    EXPECT_TRUE(PlaceholdersFit("s", "sssss"));
    EXPECT_TRUE(PlaceholdersFit("", ""));
    EXPECT_FALSE(PlaceholdersFit("ss", "s"));
    EXPECT_FALSE(PlaceholdersFit("c", "s"));
    EXPECT_EQ(MessageCallerArguments(5), "cccsss");
    EXPECT_EQ(MessageCallerArguments(22), "cccs");
    EXPECT_EQ(MessageCallerArguments(37), "");
}

TEST(MessageFormat, FormattingIsBoundedAndTakesArgumentsByKind) {
    const MessageArg device[] = {"Hard Disk"};
    EXPECT_EQ(FormatMessage("from %s.", device), "from Hard Disk.");
    const MessageArg longText[] = {std::string(1000, 'x')};
    // The second %s has no argument and adds nothing, so the 1000 characters of the first alone
    // are cut to the limit.
    EXPECT_EQ(FormatMessage("%s%s", longText).size(), kMessageTextLimit);
    EXPECT_EQ(FormatMessage("%-300s", device), "") << "a refused conversion ends the text";
    const MessageArg markers[] = {186, 0, 189};
    EXPECT_EQ(FormatMessage("%c yes %c no %c", markers), "\xBA yes ") << "a %c of 0 ends the text";
    const MessageArg pair[] = {186, 189};
    // The number 186 is used up by the %s although it prints nothing, so %c takes the next
    // argument, 189, which is \xBD.
    EXPECT_EQ(FormatMessage("%s|%c", pair), "|\xBD") << "a number is no text";
    EXPECT_EQ(FormatMessage("%s %s", device), "Hard Disk ") << "a missing argument is nothing";
    EXPECT_EQ(FormatMessage("100%%", {}), "100%");
    const MessageArg number[] = {42};
    EXPECT_EQ(FormatMessage("%03d", number), "042");
}

}  // namespace
}  // namespace bex
