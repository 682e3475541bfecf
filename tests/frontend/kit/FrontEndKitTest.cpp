/*
 * Tests the kit that builds the sample's front-end files, in two ways. Some tests compare the
 * bytes a writer returns with a layout spelled out by offset. Others put the written files into an
 * archive, start an engine on it and read them back through the game's file calls, which also
 * proves name lookup and line splitting. The last ones look at the default set as a whole: line
 * counts, the longest lines its readers take, the roster order, and whether the files it names
 * exist in the sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "SampleInstall.h"
#include "engine/EngineTestSupport.h"
#include "shell/files/FileInterface.h"

namespace bex::test {
namespace {

namespace P = datakit::FrontEndPath;

// Only the part before the first backslash, the archive name, is turned into its stored form; the
// rest keeps its spelling. The path must contain a backslash, as substr throws when given npos.
std::string ArchivePath(const std::string& gamePath) {
    const size_t cut = gamePath.find('\\');
    return datakit::StoredName(gamePath.substr(0, cut)) + gamePath.substr(cut);
}

datakit::ArchiveFile TextFile(const std::string& gamePath, const std::string& text) {
    return {ArchivePath(gamePath), std::vector<uint8_t>(text.begin(), text.end())};
}

// Every line FileGets delivers, each with its "\n"; a line longer than the buffer comes in
// pieces, which the caller's expectation then shows.
std::vector<std::string> ReadLines(EngineGame& game, const std::string& gamePath) {
    std::vector<std::string> lines;
    XpkFile* file = FileOpen(game.Path(gamePath).c_str(), "r");
    // The failure is returned as a line, so a comparison prints it. It also keeps a file that
    // cannot be opened apart from an empty one, which gives no lines at all.
    if (!file) return {"<cannot open " + gamePath + ">"};
    char buffer[2100];
    while (FileGets(buffer, 2048, file))
        lines.emplace_back(buffer);
    FileClose(file);
    return lines;
}

std::vector<uint8_t> ReadBytes(EngineGame& game, const std::string& gamePath) {
    std::vector<uint8_t> bytes;
    // A failed read marks the test as failed but does not stop it; the caller goes on with
    // whatever bytes there are.
    EXPECT_TRUE(ReadArchiveFile(game.Path(gamePath), bytes)) << gamePath;
    return bytes;
}

TEST(FrontEndKit, CharacterHeadersAreServedAsWholeRecordsUnderAnyCase) {
    EngineGame game(datakit::DefaultFrontEndFiles());
    ASSERT_TRUE(game.archiveReady);
    // The same file under its usual path, in mixed case, and with forward slashes.
    for (const char* path : {P::kCharacterHeaders, "femtalfiles\\CHARHEADER\\CharHead.DAT",
                             "FEMTALFILES/charheader/charhead.dat"}) {
        SCOPED_TRACE(path);
        XpkFile* file = FileOpen(game.Path(path).c_str(), "rb");
        ASSERT_NE(file, nullptr);
        // 47 records of 862 bytes, 40514 in all, with no header or padding around them.
        EXPECT_EQ(FileSize(file), 862 * 47);
        // Roster id 25 is the record at 25 x 862: her name at 90, the kind byte at 813.
        std::vector<uint8_t> record(862);
        // A whole-record seek from the start of the file: 25 x 862 = 21550. The seek reports
        // success as 0, while the read returns the number of records, here 1.
        ASSERT_EQ(FileSeek(file, 25 * 862, 0), 0);
        ASSERT_EQ(FileRead(record.data(), 862, 1, file), 1u);
        EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + 90), "Superstar 25");
        EXPECT_EQ(record[813], 1);
        FileClose(file);
    }
}

TEST(FrontEndKit, CharacterHeaderFieldsStandAtTheirOffsets) {
    datakit::CharacterHeaderDescription header;
    // The two unnamed byte blocks get different fill patterns and the other fields values of their
    // own, so a field written at the wrong offset does not go unnoticed.
    header.leadingBytes.fill(0xA5);
    header.displayName = "Display";
    header.secondName = "Second";
    header.skeleton = "Skel";
    header.models = {"m1", "m2", "m3", "m4", "m5"};
    header.collision = "Coll";
    header.motionHeaders = "Heads";
    header.loadingPose = -3;
    header.middleBytes.fill(0x5A);
    header.script = "Cpu";
    header.kind = 1;
    header.heightFeet = 7;
    header.heightInches = 11;
    header.weightLbs = -2;
    header.voiceType = "Female2";
    for (uint8_t k = 0; k < 14; ++k)
        header.abilities[k] = k;
    header.entranceItems = {1, 2, 3, 4, 5, 6};
    header.matchItems = {7, 8, 9, 10, 11, 12};
    header.relatedIds = {13, 14, 15, 16};
    header.relations = {0, 1, 2, 3};
    const std::vector<uint8_t> bytes = datakit::CharacterHeaderBytes(header);
    ASSERT_EQ(bytes.size(), 862u);
    // Pads the text with zeros to the width of its field, so the comparison also covers the bytes
    // after the name. The text must not be longer than the field.
    auto text = [](const std::string& s, size_t field) {
        std::vector<uint8_t> v(field, 0);
        std::copy(s.begin(), s.end(), v.begin());
        return v;
    };
    struct Field {
        size_t offset;
        std::vector<uint8_t> expected;
    };
    // The fields leave no gaps: each offset is the one before plus that field's size, such as 90 +
    // 60 = 150 and 150 + 62 = 212, and the last ends at 842 + 20 = 862. Negative values appear in
    // two's complement: -3 is 0xFD, and the weight of -2 takes two bytes, low one first, 0xFE
    // 0xFF.
    const Field fields[] = {
        {0, std::vector<uint8_t>(90, 0xA5)},
        {90, text("Display", 60)},
        {150, text("Second", 62)},
        {212, text("Skel", 50)},
        {262, text("m1", 50)},
        {312, text("m2", 50)},
        {362, text("m3", 50)},
        {412, text("m4", 50)},
        {462, text("m5", 50)},
        {512, text("Coll", 50)},
        {562, text("Heads", 50)},
        {612, {0xFD}},
        {613, std::vector<uint8_t>(150, 0x5A)},
        {763, text("Cpu", 50)},
        {813, {1, 7, 11, 0xFE, 0xFF}},
        {818, text("Female2", 10)},
        {828, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {842, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 1, 2, 3}},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.offset);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + f.offset,
                                       bytes.begin() + f.offset + f.expected.size()),
                  f.expected);
    }
    // A name that fills its field is written whole and unterminated, as given.
    header.displayName = std::string(60, 'N');
    const std::vector<uint8_t> full = datakit::CharacterHeaderBytes(header);
    // The name covers 90 to 149, so its last N is directly followed by the S of "Second" with no
    // zero between them.
    EXPECT_EQ(full[149], 'N');
    EXPECT_EQ(full[150], 'S');
}

TEST(FrontEndKit, FileGetsGivesBackExactlyTheLinesEachTextWriterWrote) {
    struct Case {
        const char* path;
        std::string text;
        std::vector<std::string> lines;
    };
    // Each case pairs a writer's output with the lines the game should read from it. Every line
    // comes back ended by a plain newline, and fields left empty still keep their comma.
    const std::vector<Case> cases = {
        {P::kRosterOrder, datakit::MainDramText({3, 12, 0, 45, 12345}), {"3,12,0,45,12345\n"}},
        {P::kMenuMovies,
         datakit::MenuMovieText({{"menu\\a.bik", 1, 256, 128}, {"b", 0, 512, 256}}),
         {"menu\\a.bik,1,256,128\n", "b,0,512,256\n"}},
        {P::kHeightsWeights,
         datakit::HeightWeightText({{"6' 2\"", "250 lbs."}, {"", ""}}),
         {"6' 2\",250 lbs.\n", ",\n"}},
        // An empty line stays a line; the last one is delivered because it is ended.
        {P::kMenuMusic,
         datakit::TextLines({"mu_main_menu", "", "mu_editor"}),
         {"mu_main_menu\n", "\n", "mu_editor\n"}},
        {P::kEntranceMovies,
         datakit::TextLines({std::string(20, 'm')}),
         {std::string(20, 'm') + "\n"}},
        {P::kMuseumMusic, datakit::TextLines({}), {}},
    };
    // All the texts share one archive and one engine, so each is also found among its neighbours.
    std::vector<datakit::ArchiveFile> files;
    for (const Case& c : cases)
        files.push_back(TextFile(c.path, c.text));
    EngineGame game(files);
    ASSERT_TRUE(game.archiveReady);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReadLines(game, c.path), c.lines);
    }
}

TEST(FrontEndKit, RunInConditionWordsStandAtTheirTableAndEntry) {
    datakit::RunInConditionTables tables{};
    for (uint32_t t = 0; t < 3; ++t) {
        for (uint32_t h = 0; h < 65; ++h)
            tables[t][h] = 0x01000000u * (t + 1) + h;
    }
    const std::vector<uint8_t> bytes = datakit::RunInConditionBytes(tables);
    ASSERT_EQ(bytes.size(), 780u);
    for (uint32_t t = 0; t < 3; ++t) {
        // The first two entries fix the start and the spacing, and the last one the end. A table
        // is 65 x 4 = 260 bytes, so entry 64 of table 2 stands at 520 + 256 = 776, the last word
        // of 780 bytes.
        for (uint32_t h : {0u, 1u, 64u}) {
            uint32_t word;
            std::memcpy(&word, bytes.data() + 260 * t + 4 * h, 4);
            EXPECT_EQ(word, tables[t][h]) << "table " << t << " entry " << h;
        }
    }
}

TEST(FrontEndKit, DefaultSetReadsBackThroughTheArchive) {
    EngineGame game(datakit::DefaultFrontEndFiles());
    ASSERT_TRUE(game.archiveReady);
    struct Lines {
        const char* path;
        size_t count;
    };
    // Expected line counts. The roster order is a single line holding all its ids, and the menu
    // movies have 67 rows, entries 0 to 66.
    const Lines lists[] = {
        {P::kRosterOrder, 1},     {P::kFinishers, 50},        {P::kHeightsWeights, 47},
        {P::kMenuMusic, 16},      {P::kMuseumMusic, 47},      {P::kMenuMovies, 67},
        {P::kLetterFontLines, 3}, {P::kEntranceMovies, 4},    {P::kEntranceMusic, 5},
        {P::kEntranceMotions, 1}, {P::kEntranceFireworks, 2},
    };
    for (const Lines& list : lists) {
        SCOPED_TRACE(list.path);
        const std::vector<std::string> lines = ReadLines(game, list.path);
        EXPECT_EQ(lines.size(), list.count);
        // The length includes the newline, so a line of size 1 would be an empty entry.
        for (const std::string& line : lines)
            EXPECT_GT(line.size(), 1u) << "no empty entry";
    }
    // The readers' limits: menu music 29 characters, movie rows 63, entrance movie names 15,
    // music names 15 (the inline header's field), motions 7, fireworks 15, HandW 29.
    const Lines limits[] = {{P::kMenuMusic, 29},      {P::kMenuMovies, 63},
                            {P::kEntranceMovies, 15}, {P::kEntranceMusic, 15},
                            {P::kEntranceMotions, 7}, {P::kEntranceFireworks, 15},
                            {P::kHeightsWeights, 29}, {P::kFinishers, 29}};
    for (const Lines& limit : limits) {
        // One is taken off for the newline. The limit is held against the whole line, commas and
        // numbers included, which is stricter than checking each field.
        for (const std::string& line : ReadLines(game, limit.path))
            EXPECT_LE(line.size() - 1, limit.count) << limit.path << ": " << line;
    }

    // The roster order: distinct presets at 31 and 36, random, edited and "NONE" reachable,
    // "NONE" at 48, every preset once.
    const std::vector<std::string> order = ReadLines(game, P::kRosterOrder);
    ASSERT_EQ(order.size(), 1u);
    std::vector<int> ids;
    // Cuts the line at commas and at its closing newline, which is needed to end the loop: with no
    // separator left, end would be npos and end + 1 would wrap round to 0.
    for (size_t start = 0; start < order[0].size();) {
        const size_t end = order[0].find_first_of(",\n", start);
        ids.push_back(std::stoi(order[0].substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids[48], 101);
    EXPECT_LT(ids[31], 47);
    EXPECT_LT(ids[36], 47);
    EXPECT_NE(ids[31], ids[36]);
    // The first 49 entries only; the fiftieth, at index 49, does not count as reachable.
    const std::vector<int> reachable(ids.begin(), ids.begin() + 49);
    for (int special : {51, 100})
        EXPECT_NE(std::find(reachable.begin(), reachable.end(), special), reachable.end());
    std::set<int> presets;
    for (int id : ids) {
        if (id < 47) presets.insert(id);
    }
    // 47 distinct ids below 47, together with 51, 100 and 101, make up all 50 entries, so no
    // preset can appear twice.
    EXPECT_EQ(presets.size(), 47u);

    EXPECT_EQ(ReadBytes(game, P::kRunInConditions).size(), 780u);
}

TEST(FrontEndKit, DefaultPresetsNameFilesTheSampleHolds) {
    // Full paths of the sample's files, archive name first. The file part is brought to its stored
    // form here and the whole path is in the lookup below, so spelling does not matter on either
    // side.
    std::set<std::string> held;
    for (const datakit::ArchiveContent& archive : datakit::SampleArchives()) {
        for (const datakit::ArchiveFile& file : archive.files)
            held.insert(archive.name + "\\" + datakit::StoredName(file.path));
    }
    auto has = [&](const std::string& path) { return held.count(datakit::StoredName(path)) == 1; };
    const datakit::FrontEndFileSet set = datakit::DefaultFrontEndSet();
    ASSERT_EQ(set.headers.size(), 47u);
    for (size_t id = 0; id < set.headers.size(); ++id) {
        const datakit::CharacterHeaderDescription& header = set.headers[id];
        SCOPED_TRACE(header.displayName);
        // Each name is completed with the folder and extension of its kind. Of the five models
        // only the first is looked up.
        EXPECT_TRUE(has("QUIBFILES\\Fcl\\" + header.skeleton + ".fcl"));
        EXPECT_TRUE(has("QUIBFILES\\Fml\\" + header.models[0] + ".fml"));
        EXPECT_TRUE(has("QUIBFILES\\Fco\\" + header.collision + ".fco"));
        EXPECT_TRUE(has("QUIBFILES\\Fmh\\" + header.motionHeaders + ".fmh"));
        EXPECT_TRUE(has("QUIBFILES\\Fpu\\" + header.script + ".fpu"));
    }
    // The default set is in the sample's FemtalFiles archive, each file once.
    for (const datakit::ArchiveFile& file : datakit::DefaultFrontEndFiles())
        EXPECT_TRUE(has(file.path)) << file.path;
    const auto& archives = datakit::SampleArchives();
    const auto femtal = std::find_if(archives.begin(), archives.end(),
                                     [](const auto& a) { return a.name == "FEMTALFILES"; });
    ASSERT_NE(femtal, archives.end());
    // A second set is needed because the one above silently merges duplicates. Here insert reports
    // false for a repeated name, also when two paths differ in spelling but share a stored form.
    std::set<std::string> names;
    for (const datakit::ArchiveFile& file : femtal->files)
        EXPECT_TRUE(names.insert(datakit::StoredName(file.path)).second) << file.path;
}

}  // namespace
}  // namespace bex::test
