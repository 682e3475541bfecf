#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/null/RecordingDevice.h"
#include "shell/memory/PoolAllocator.h"
#include "support/DebugCapture.h"
#include "support/EditedSuperstarRoad.h"

namespace bex::test {
namespace {

constexpr int kSoakBelt = 5;
constexpr int kSoakVoice = 2;  // Men 3
// Rounds after the first, whose heap and textures every later round must come back to.
constexpr int kSoakRounds = 4;
// Ten minutes of match in passes of four ticks.
constexpr int kTenMinutes = 10 * 60 * 60 / 4;

// A long session in one game: a superstar made in the editor, then round after round edited
// under a new name and saved over one of two slots, taken into a title match with that slot and
// left from the pause menu once the match is under way; at the end one title match played to
// the referee's decision, and a one-on-one exhibition with the edited superstar played for up
// to ten minutes of match. Whatever a round leaves behind (an edited body's parts and scales, a
// quit match's records, the editor's preview) grows the game heap or the device's live textures
// from one round to the next; a write past a game-heap block is a sanitizer report of its own.
// The quit rounds come back to round 0's heap exactly. A played match may leave the heap's blocks
// placed otherwise, and first fit keeps up to the split slack (32 bytes) spare inside a block,
// counted as used: after one the heap may stand that much above round 0's, never below it, while
// a leaked block takes at least 32 bytes.
TEST(SoakRoad, EditedSuperstarsSavedPlayedAndQuitRoundAfterRound) {
    DebugCapture debug;
    datakit::SampleOptions sample = datakit::WithDebugSettings({{"NOBOOTSYS", 1}});
    sample.systemSave.emplace();
    HeadlessGame headless(sample);
    GameContext& game = headless.Game();
    std::vector<size_t> heapBytes;
    std::vector<int> liveTextures;
    {
        EditedSuperstarRoad road(headless);
        ASSERT_TRUE(road.Boot());
        road.ChooseEasyAndAutoSave();
        ASSERT_TRUE(road.CreateAndSave("SOAK", kSoakVoice, 0));
        for (int round = 0; round <= kSoakRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const int slot = 1 + round % 2;
            ASSERT_TRUE(road.EditAndSaveAs(round == 0 ? 0 : 1 + (round - 1) % 2,
                                           "SOAK" + std::to_string(round), slot));
            ASSERT_TRUE(road.QuitEditedVisit(kSoakBelt, slot));
            ASSERT_TRUE(road.ToPlates());
            heapBytes.push_back(game.app.pool.UsedBytes());
            RecordingDevice* device = headless.Platform().graphics.lastDevice;
            liveTextures.push_back(device ? device->LiveTextures() : -1);
        }
        ASSERT_TRUE(road.PlayEditedVisit(kSoakBelt, 1));
        ASSERT_TRUE(road.ToPlates());
        heapBytes.push_back(game.app.pool.UsedBytes());
        // Then an exhibition with the edited superstar, played for up to ten minutes of match
        // and left from the pause menu when undecided.
        bool decided = false;
        ASSERT_TRUE(road.PlayEditedExhibition(1, kTenMinutes, decided));
        ASSERT_TRUE(road.ToPlates());
        heapBytes.push_back(game.app.pool.UsedBytes());
    }

    for (size_t round = 1; round < heapBytes.size(); ++round) {
        if (round <= kSoakRounds) {
            EXPECT_EQ(heapBytes[round], heapBytes[0]) << "game heap after round " << round;
        } else {
            EXPECT_GE(heapBytes[round], heapBytes[0]) << "game heap after round " << round;
            EXPECT_LT(heapBytes[round] - heapBytes[0], PoolAllocator::kSplitSlack)
                << "game heap after round " << round;
        }
        if (round < liveTextures.size())
            EXPECT_EQ(liveTextures[round], liveTextures[0]) << "textures after round " << round;
    }
    for (const std::string& line : debug.lines)
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;
}

}  // namespace
}  // namespace bex::test
