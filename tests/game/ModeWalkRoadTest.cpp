#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/menu/GameMenu.h"
#include "platform/null/RecordingDevice.h"
#include "support/DebugCapture.h"
#include "support/ModeWalk.h"

namespace bex::test {
namespace {

// From the boot to the main menu's plates, then every mode plate in the order the menu lists
// them: each screen is entered, run to where it first waits and left by its back button. Nothing
// it loads on the way may fail or be refused, no value it reads may be out of range (a fresh
// install has no edit saved), and each mode gives back what it took.
TEST(ModeWalkRoad, EveryModeIsEnteredAndLeftBackToTheMainMenu) {
    DebugCapture debug;
    HeadlessGame headless(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    std::vector<ModeWalk::ModeVisit> visits;
    {
        ModeWalk walk(headless);
        ASSERT_TRUE(walk.Boot());
        if (RecordingDevice* device = headless.Platform().graphics.lastDevice)
            device->recording = false;
        for (const int8_t screen :
             {GameMenu::kExhibition, GameMenu::kTitleMatch, GameMenu::kTournament,
              GameMenu::kEditor, GameMenu::kMuseum, GameMenu::kOptions}) {
            ASSERT_TRUE(walk.VisitMode(screen));
        }
        visits = walk.visits;
    }

    ASSERT_EQ(visits.size(), 6u);
    for (const ModeWalk::ModeVisit& visit : visits) {
        SCOPED_TRACE("screen " + std::to_string(visit.screen));
        EXPECT_EQ(visit.heapAfter, visit.heapBefore);
        EXPECT_GE(visit.texturesBefore, 0);
        EXPECT_EQ(visit.texturesAfter, visit.texturesBefore);
    }
    for (const std::string& line : debug.lines) {
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("refused"), std::string::npos) << line;
        EXPECT_EQ(line.find("out of range"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace bex::test
