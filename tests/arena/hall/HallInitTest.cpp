/*
 * Checks what loading the hall leaves in place, what happens when one of its files is absent, and
 * how many models its list takes. The missing-file tests rewrite the sample archives before the
 * game starts, then step it until the boot is through or has stopped. Models and pictures are
 * required, while a net table may be absent and costs only its own panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HallWorld.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

TEST(HallInit, TheSampleHallLoadsInTheThirdInitChainAndIsFreedAtShutDown) {
    HallWorld world;
    Hall& hall = world.TheHall();
    for (const HallModelSlot& slot : hall.models)
        EXPECT_NE(slot.entry, nullptr);
    ASSERT_NE(hall.stageControl.entry, nullptr);
    EXPECT_EQ(hall.stageControl.entry->flags, 3);
    // The stage control model sits outside the models array but is loaded through the same list,
    // hence the extra one.
    EXPECT_EQ(hall.modelList.count, Hall::kModels + 1);
    for (const StagePanels::Panel& panel : hall.panels.panels) {
        EXPECT_NE(panel.vertexBuffer, 0u);
        EXPECT_NE(panel.indexBuffer, 0u);
    }
    // The nets' u (0 to 1 in the files) is stretched: 6 for the first and fourth, 4 for the others.
    const float uScales[StagePanels::kPanels] = {1, 6, 4, 4, 6, 4, 4};
    for (int i = 0; i < StagePanels::kPanels; ++i) {
        float widest = 0.0f;
        for (const ColouredVertex& vertex : hall.panels.panels[static_cast<size_t>(i)].vertices)
            widest = std::max(widest, vertex.u);
        EXPECT_FLOAT_EQ(widest, uScales[i]) << i;
    }

    world.booted.headless.Close();
    EXPECT_EQ(hall.modelList.count, 0);
    EXPECT_EQ(hall.panels.panels[0].vertexBuffer, 0u);
}

// The sample install with one file left out, booted as far as it goes.
struct MissingFile {
    const char* archive;
    const char* path;
    bool boots;
};

class HallWithoutFile : public ::testing::TestWithParam<MissingFile> {};

TEST_P(HallWithoutFile, AMissingModelOrPictureFailsInitAndAMissingNetTableEmptiesItsPanel) {
    datakit::SampleOptions options;
    options.debugSettings = {{"NOBOOTSYS", 1}};
    HeadlessGame game(options);
    std::vector<datakit::ArchiveContent> archives = datakit::SampleArchives();
    for (datakit::ArchiveContent& archive : archives) {
        if (archive.name != GetParam().archive) continue;
        const auto gone = std::remove_if(
            archive.files.begin(), archive.files.end(),
            [](const datakit::ArchiveFile& file) { return file.path == GetParam().path; });
        // Guards the test itself: if the path matched nothing in the sample, the install would be
        // complete and the case would prove nothing.
        ASSERT_NE(gone, archive.files.end()) << GetParam().path;
        archive.files.erase(gone, archive.files.end());
    }
    datakit::WriteArchiveSet(game.Install().Path(), archives);
    ASSERT_TRUE(game.Start());
    // The step limit ends the loop for the cases that do not get as far as state 160.
    for (int i = 0; i < 20 && game.Game().root.state != 160; ++i)
        game.Step();

    Hall& hall = game.Game().hall;
    if (!GetParam().boots) {
        EXPECT_EQ(game.Game().root.state, 0) << "the third init chain stops there";
        EXPECT_TRUE(game.Game().app.StartFailed()) << "and the start fails, naming the file";
        // A failed load keeps nothing, so each retry starts from an empty list.
        EXPECT_EQ(hall.modelList.count, 0);
        EXPECT_FALSE(hall.Init());
        return;
    }
    EXPECT_EQ(game.Game().root.state, 160);
    const StagePanels::Panel& net = hall.panels.panels[2];
    EXPECT_TRUE(net.vertices.empty());
    EXPECT_EQ(net.vertexBuffer, 0u);
    EXPECT_EQ(net.indexBuffer, 0u);
    // Draws are counted as a difference, since the device has already recorded those of the boot.
    RecordingDevice& device = *game.Platform().graphics.lastDevice;
    const size_t before = device.Draws().size();
    hall.SetColour(0.5f, 0.5f, 0.5f);
    hall.DrawPictureScreens();
    EXPECT_EQ(device.Draws().size() - before, 5u) << "five nets, none from the empty panel";
}

// Two models and a picture that stop the boot, then the table behind panel 2, which does not.
INSTANTIATE_TEST_SUITE_P(
    Files, HallWithoutFile,
    ::testing::Values(MissingFile{"QUIBFILES", "Fml\\Ruvex\\HALL\\STD05.fml", false},
                      MissingFile{"QUIBFILES", "Fml\\Ruvex\\HALL\\STG_CTL.fml", false},
                      MissingFile{"TEXFILES", "Ruvex\\HALL\\STG_AMI.bmp", false},
                      MissingFile{"RUVEXFILES", "STG_FILE\\ami2.fda", true}));

TEST(HallModelList, TheHundredAndFirstModelIsRefused) {
    HallWorld world;
    HallModelList list;
    // Loading the same file again takes a new entry each time, so one model is enough to fill the
    // list.
    for (int i = 0; i < HallModelList::kMaxEntries; ++i)
        ASSERT_NE(list.Load("Ruvex\\HALL\\STD00.fml", "Ruvex\\HALL\\", 1), nullptr) << i;
    EXPECT_EQ(list.Load("Ruvex\\HALL\\STD00.fml", "Ruvex\\HALL\\", 1), nullptr);
    EXPECT_EQ(list.count, HallModelList::kMaxEntries);
    list.Release();
    EXPECT_EQ(list.count, 0);
}

}  // namespace
}  // namespace bex::test
