/*
 * Checks how the crowd's six signs get their pictures from the wrestlers in the match. The tests
 * fill the wrestler slots, call LoadScreenPictures, then compare the candidates, the signs and the
 * shared random generator's state with their own reckoning. A wrestler who counts adds four
 * candidates, starting at four times his character number, and each sign draws from its own share
 * of the list. Picks without a picture in the sample are read from the load failure reports.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CrowdWorld.h"
#include "common/GameRandom.h"
#include "engine/EngineObjects.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// The slot values that decide whether a wrestler gives candidates: the tests expect them from a
// slot with a non-zero controller that is neither waiting outside nor made from edit parts.
struct SlotSetUp {
    uint8_t controller;
    uint8_t waitingOutside;
    uint8_t editParts;
    int32_t characterNumber;
};

// Slots past the end of the list keep what the world gave them, so a test with one entry counts on
// the rest adding nobody.
void SetSlots(CrowdWorld& world, const std::vector<SlotSetUp>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        WrestlerSlot& slot = world.Slot(static_cast<int>(i));
        slot.controller = slots[i].controller;
        slot.waitingOutside = slots[i].waitingOutside;
        slot.editParts = slots[i].editParts;
        slot.characterNumber = slots[i].characterNumber;
    }
}

// The sign names the load failures reported, in sign order.
std::vector<std::string> FailedNames(const DebugCapture& capture) {
    std::vector<std::string> names;
    for (const std::string& line : capture.lines) {
        const size_t at = line.find("Ruvex\\scdds\\SC");
        // The folder part is 12 characters long, so the name starts at its SC and runs to the end
        // of the line.
        if (at != std::string::npos && line.find("Audience::") != std::string::npos)
            names.push_back(line.substr(at + 12));
    }
    return names;
}

std::string SignName(int number) {
    char name[16];
    // The precision pads to at least three digits: 0 gives SC000, while 1020 keeps all four.
    std::snprintf(name, sizeof name, "SC%.3d", number);
    return name;
}

TEST(AudienceSigns, TwoPresetWrestlersGiveEightCandidatesPickedFromTheSixRanges) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    // Characters 25 and 26 have no pictures in the sample, so every pick is named in a report.
    SetSlots(world, {{1, 0, 0, 25},
                     {5, 0, 0, 0x100 + 26},
                     {5, 0, 1, 7},  // created from edit parts
                     {5, 1, 0, 8},  // waiting outside
                     {0, 0, 0, 9}});
    Shell().random.Reset();
    GameRandom expected;
    DebugCapture capture;
    crowd.LoadScreenPictures();

    ASSERT_EQ(crowd.candidateCount, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(crowd.candidates[static_cast<size_t>(i)], 100 + i);
    // Sign i chooses from i x 8 / 6 up to (i + 1) x 8 / 6, rounded down: sign 2 runs from 16 / 6 =
    // 2 to 24 / 6 = 4, so it has two candidates.
    const int ranges[6][2] = {{0, 1}, {1, 2}, {2, 4}, {4, 5}, {5, 6}, {6, 8}};
    std::vector<std::string> picks;
    for (const auto& [start, end] : ranges)
        picks.push_back(SignName(100 + start + expected.Next() % (end - start)));
    EXPECT_EQ(FailedNames(capture), picks);
    // A range of one candidate still uses up a number, so six draws must have been made.
    EXPECT_EQ(Shell().random.State(), expected.State());
    for (const TextureEntry* sign : crowd.signPictures)
        EXPECT_EQ(sign, nullptr);
}

TEST(AudienceSigns, FewerCandidatesThanSignsLeaveTheEmptyRangesBlank) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    SetSlots(world, {{1, 0, 0, 0}});
    Shell().random.Reset();
    crowd.LoadScreenPictures();

    // Four candidates: the ranges of signs 0 and 3 are empty and draw nothing.
    TextureManager& textures = Engine().textures;
    // Sign 3 runs from 3 x 4 / 6 = 2 to 4 x 4 / 6 = 2, which is empty, so candidate 2 goes to sign
    // 4.
    const std::vector<TextureEntry*> expected = {
        nullptr, textures.FindTexture("SC000"), textures.FindTexture("SC001"),
        nullptr, textures.FindTexture("SC002"), textures.FindTexture("SC003")};
    EXPECT_NE(expected[1], nullptr);
    EXPECT_EQ(std::vector<TextureEntry*>(crowd.signPictures.begin(), crowd.signPictures.end()),
              expected);
    GameRandom four;
    for (int i = 0; i < 4; ++i)
        four.Next();
    EXPECT_EQ(Shell().random.State(), four.State());

    crowd.ReleaseScreenPictures();
    EXPECT_EQ(crowd.candidateCount, 0);
    for (const TextureEntry* sign : crowd.signPictures)
        EXPECT_EQ(sign, nullptr);
    EXPECT_EQ(textures.FindTexture("SC000"), nullptr) << "the last reference was given back";
}

TEST(AudienceSigns, CandidatesStopAtTwentyFourAndHighCharactersDoNotWrap) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    for (int i = 0; i < 30; ++i)
        crowd.AddScreenPicture(i);
    EXPECT_EQ(crowd.candidateCount, Audience::kMaxCandidates);
    EXPECT_EQ(crowd.candidates[23], 23);
    crowd.ReleaseScreenPictures();

    // Only the low byte of the character number counts; 4 x 255 + 3 needs more than a byte.
    SetSlots(world, {{1, 0, 0, 0x2FF}});
    DebugCapture capture;
    crowd.LoadScreenPictures();
    ASSERT_EQ(crowd.candidateCount, 4);
    EXPECT_EQ(crowd.candidates[0], 1020);
    EXPECT_EQ(crowd.candidates[3], 1023);
    // The last sign's range holds candidate 3 alone, so this name comes up whatever number is
    // drawn.
    EXPECT_TRUE(capture.Mentions("Ruvex\\scdds\\SC1023"));

    // With nobody in the match nothing is drawn or loaded.
    crowd.ReleaseScreenPictures();
    SetSlots(world, {{0, 0, 0, 0}});
    const uint32_t state = Shell().random.State();
    crowd.LoadScreenPictures();
    EXPECT_EQ(Shell().random.State(), state);
}

}  // namespace
}  // namespace bex::test
