/*
 * Checks three menu helpers: the sound effects a cue starts, the progress bits a superstar waits
 * for, and the six bytes of a save's date stamp. The helpers take no game as an argument, so each
 * test constructs one first and then changes its state through Shell() or the fake platform. The
 * cue test needs a booted game with its sounds loaded, because it reads the result from the sound
 * instances that play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "frontend/menu/GameMenu.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/menu/SaveTimestamp.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"
#include "shell/sound/SeParamTable.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

// The effect rows whose sound instance plays.
std::vector<int> PlayingRows() {
    std::vector<int> rows;
    const std::vector<SeRecord>& effects = Shell().sound.Effects();
    for (size_t row = 0; row < effects.size(); ++row) {
        // An effect may have no instance in its slot, so the pointer is tested before its state.
        // Rows come out in ascending order.
        const SoundInstance* instance = Shell().app.sound.Instance(effects[row].slot);
        if (instance && instance->state == SoundState::kPlaying)
            rows.push_back(static_cast<int>(row));
    }
    return rows;
}

TEST(MenuSounds, EachCuePlaysItsEffectAndTheOthersNothing) {
    struct Case {
        int cue;
        std::vector<int> rows;  // the cue's row first, then the row it chains
    };
    // Cue 2 starts row 57 and chains row 56. Numbers outside 0 to 21 and 100 to 106, negative ones
    // included, start nothing.
    const Case cases[] = {
        {0, {48}},    {1, {55}},    {2, {57, 56}}, {3, {58}},      {4, {59, 55}}, {5, {64}},
        {6, {65}},    {7, {66}},    {8, {67}},     {9, {68}},      {10, {69}},    {11, {70}},
        {12, {71}},   {13, {72}},   {14, {73}},    {15, {51}},     {16, {52}},    {17, {60}},
        {18, {61}},   {19, {62}},   {20, {63}},    {21, {49, 50}}, {100, {1}},    {101, {278}},
        {102, {279}}, {103, {280}}, {104, {281}},  {105, {282}},   {106, {283}},  {22, {}},
        {99, {}},     {107, {}},    {127, {}},     {-1, {}},       {-128, {}},
    };
    test::BootedGame booted;
    Shell().sound.LoadSoundGroup(kGroupAll);
    for (const Case& c : cases) {
        // Every cue gets a free voice: a stopped voice rests 30 sound updates.
        Shell().sound.FlushAllSe();
        for (int update = 0; update < 30; ++update)
            Shell().app.sound.Update(true);
        // Silence before the cue means that the rows found afterwards belong to it.
        ASSERT_EQ(PlayingRows(), std::vector<int>{});
        PlayMenuSound(c.cue);
        std::vector<int> expected = c.rows;
        // PlayingRows reports ascending rows while the table puts the cue's own row first, so {57,
        // 56} becomes {56, 57}. The copy is sorted and c.rows keeps its order for the front()
        // below.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(PlayingRows(), expected) << "cue " << c.cue;
        EXPECT_EQ(MenuSoundRow(c.cue), c.rows.empty() ? -1 : c.rows.front()) << "cue " << c.cue;
    }
}

// A game that is built but not started: the settings record and the fake clock are enough.
struct BuiltGame {
    // Must stay above game: members are initialised in declaration order, and game takes its
    // services from the platform.
    NullPlatform platform;
    GameContext game{platform.Services()};
};

TEST(SuperstarUnlocks, AFewSuperstarsWaitForTheirProgressBits) {
    struct Case {
        uint16_t progress;
        uint8_t id;
        bool unlocked;
    };
    // Id 11 opens at 0x3F and stays locked when 0x01, 0x04 or 0x20 is absent. Ids 21, 39 and 40
    // each wait for a single bit, 0x01, 0x20 and 0x10, and the other low bits do not help them.
    // The remaining ids are open with no progress.
    const Case cases[] = {
        {0x003F, 11, true},  {0x001F, 11, false}, {0x003E, 11, false}, {0x003B, 11, false},
        {0x0000, 11, false}, {0xFF00, 11, false}, {0x0001, 21, true},  {0x00FE, 21, false},
        {0x0020, 39, true},  {0x00DF, 39, false}, {0x0010, 40, true},  {0x00EF, 40, false},
        {0x0000, 0, true},   {0x0000, 12, true},  {0x0000, 255, true}, {0x0000, 41, true},
    };
    BuiltGame built;
    for (const Case& c : cases) {
        Shell().settings.Image().rankWord = c.progress;
        EXPECT_EQ(GameMenu::IsSuperstarUnlocked(c.id), c.unlocked)
            << "id " << int{c.id} << " progress " << std::hex << c.progress;
    }
}

TEST(SaveTimestamp, TwoDigitFieldsOfTheLocalDateAndTime) {
    struct Case {
        LocalDateTime time;
        uint8_t stamp[6];
    };
    // The year is kept modulo 100: 2003 gives 3, 1999 gives 99 and 2100 gives 0.
    const Case cases[] = {
        {{2003, 2, 1, 4, 5, 6}, {3, 2, 1, 4, 5, 6}},
        {{1999, 12, 31, 23, 59, 59}, {99, 12, 31, 23, 59, 59}},
        {{2100, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}},
    };
    BuiltGame built;
    for (const Case& c : cases) {
        built.platform.clock.SetLocalTime(c.time);
        // The filler 0xEE matches no expected value, so a byte left unwritten fails the
        // comparison.
        uint8_t stamp[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        GetSaveTimestamp(stamp);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(stamp[i], c.stamp[i]) << c.time.year << " byte " << i;
    }
}

}  // namespace
}  // namespace bex
