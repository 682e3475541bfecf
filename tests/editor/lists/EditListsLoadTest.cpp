/*
 * Loads the whole set of edit lists from a sample archive and checks the contents, the progress
 * reports and the behaviour when a file is absent. LoadEditLists reads its files in a fixed order
 * and stops at the first failure, so the position of the missing file decides which lists are
 * filled. CountReports wraps a loader to count the progress calls it makes. The test of missing
 * files repeats the load once per file, each time in a new world with that one file taken out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/lists/EditListWorld.h"

namespace bex::test {
namespace {

namespace P = datakit::EditListPath;

// Runs one loader, which has to succeed, and returns how often it called the progress callback.
// The counter travels as the callback's user pointer, since a lambda used as a plain function
// pointer cannot capture it.
int CountReports(EditListWorld& world, bool (*load)(EditLists&)) {
    int reports = 0;
    world.game.game->models.SetProgressCallback([](void* n) { ++*static_cast<int*>(n); }, &reports);
    EXPECT_TRUE(load(*world.lists));
    // The callback holds the address of a local counter, so it is removed before the function
    // returns.
    world.game.game->models.SetProgressCallback(nullptr, nullptr);
    return reports;
}

TEST(EditListsLoadTest, TheSampleListsLoadWithoutALine) {
    EditListWorld world(datakit::EditListFiles(datakit::DefaultEditListSet()));
    EXPECT_EQ(CountReports(world, LoadEditLists), 1 + 6 + 5)
        << "the nickname, appearance and entrance name readers report each file";
    // The message after the check is evaluated when the check fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(world.capture.lines.empty()) << world.capture.lines.front();
    const EditLists& lists = *world.lists;
    EXPECT_EQ(lists.nicknameCount, 171) << "170 names and the empty row after the line end";
    EXPECT_EQ(Text(lists.nicknames[169]), "Nickname 169");
    EXPECT_EQ(Text(lists.voiceLabels[0]), "Men 1");
    EXPECT_EQ(Text(lists.voiceLabels[9]), "Robot 2");
    // Five accessory lists of 8 rows and the weapon list, the last one, with 16.
    EXPECT_EQ(lists.accessories.counts, (std::array<uint8_t, 6>{8, 8, 8, 8, 8, 16}));
    EXPECT_EQ(Text(lists.accessories.weapons[15].name), "Weapon 15");
    EXPECT_EQ(lists.entranceCounts, (std::array<uint8_t, 5>{2, 5, 4, 1, 1}));
    EXPECT_EQ(lists.malePresets.count, 10);
    EXPECT_EQ(lists.femalePresets.count, 10);
    EXPECT_EQ(lists.movePresetCount, 32);
    EXPECT_EQ(lists.entrancePresetCount, 4);
    EXPECT_EQ(lists.entrancePresets[0].entranceBytes[0], 1);
    EXPECT_EQ(lists.entrancePresets[3].entranceBytes[45], 3) << "music row of preset 3";

    // Every page and gender with a part model list finds its file in the sample.
    for (const int gender : {1, 2}) {
        for (int page = 3; page <= 21; ++page) {
            // Some pairs of gender and page have no part model list; the name is then null and
            // must not reach the trace or the loader.
            if (!PartModelFileName(gender, page)) continue;
            SCOPED_TRACE(PartModelFileName(gender, page));
            EXPECT_TRUE(LoadPartModelList(*world.lists, gender, page));
            EXPECT_EQ(world.lists->partModels.rowCount, page == 9 ? 10 : 3)
                << "the waist's two pages";
        }
    }
}

TEST(EditListsLoadTest, OnlyTheNameReadersReportProgress) {
    // One world serves all six loaders. Their counts 1, 6 and 5 add up to the 12 reports of a full
    // load, and the preset loaders add none.
    EditListWorld world(datakit::EditListFiles(datakit::DefaultEditListSet()));
    EXPECT_EQ(CountReports(world, LoadNicknameList), 1);
    EXPECT_EQ(CountReports(world, LoadAppearanceLists), 6);
    EXPECT_EQ(CountReports(world, LoadEntranceNameLists), 5);
    EXPECT_EQ(CountReports(world, LoadAppearancePresets), 0);
    EXPECT_EQ(CountReports(world, LoadMovePresets), 0);
    EXPECT_EQ(CountReports(world, LoadEntrancePresets), 0);
}

// The start-up order, and what each list's loading shows.
struct Stage {
    const char* path;
    bool relative;  // the failure names the path as the game gives it
};

TEST(EditListsLoadTest, AMissingFileNamesItsPathAndStopsTheLoadThere) {
    // The index in this vector is the stage number used further down: 0 nicknames, 1 to 6
    // accessory lists, 7 to 11 entrance names, 12 and 13 the male and female presets, 14 moves, 15
    // entrance presets. A change in the load order has to be repeated here.
    std::vector<Stage> stages = {{P::kNicknames, false}};
    for (const char* path : P::kAccessoryLists)
        stages.push_back({path, false});
    for (const char* path : P::kEntranceNameLists)
        stages.push_back({path, false});
    stages.push_back({P::kMalePresets, false});
    stages.push_back({P::kFemalePresets, false});
    stages.push_back({P::kMovePresets, true});
    stages.push_back({P::kEntrancePresets, true});

    for (size_t missing = 0; missing < stages.size(); ++missing) {
        const std::string path = stages[missing].path;
        SCOPED_TRACE(path);
        std::vector<datakit::ArchiveFile> files =
            datakit::EditListFiles(datakit::DefaultEditListSet());
        // Compares paths from their first backslash on, so a different leading part does not
        // matter. A path without a backslash would make substr throw.
        const auto inside = [](const std::string& p) { return p.substr(p.find('\\')); };
        std::erase_if(
            files, [&](const datakit::ArchiveFile& f) { return inside(f.path) == inside(path); });
        EditListWorld world(files);
        EXPECT_FALSE(LoadEditLists(*world.lists));
        const std::string named = stages[missing].relative ? path : world.game.Path(path);
        const std::vector<std::string>& lines = world.capture.lines;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Load Failed  " + named), lines.end());
        // A single line shows that the load ended at the missing file instead of going on to
        // report others.
        EXPECT_EQ(lines.size(), 1u);

        // Each list holds rows exactly when its stage came before the missing file.
        const EditLists& lists = *world.lists;
        // A group of files is judged by its last list: accessory list 5 belongs to stage 6 and
        // entrance name list 4 to stage 11. With stage 6 missing, 6 < 6 is false and the weapon
        // list must be empty, while the nicknames of stage 0 must be there.
        const struct {
            size_t stage;
            bool loaded;
        } shown[] = {
            {0, lists.nicknameCount > 0},         {0, lists.voiceLabels[0][0] != '\0'},
            {6, lists.accessories.counts[5] > 0}, {11, lists.entranceCounts[4] > 0},
            {12, lists.malePresets.count > 0},    {13, lists.femalePresets.count > 0},
            {14, lists.movePresetCount > 0},      {15, lists.entrancePresetCount > 0},
        };
        for (const auto& s : shown)
            EXPECT_EQ(s.loaded, s.stage < missing) << "stage " << s.stage;
    }
}

}  // namespace
}  // namespace bex::test
