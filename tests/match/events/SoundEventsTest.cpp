/*
 * Runs sound events on slot 0 of an EventWorld and compares the sound rows they play. The opcodes
 * used here, 0xF000 and up, come without a record and find their row from the slot's hit flags,
 * position, voice or random draws, while a plain id plays the record it carries. The two held-item
 * opcodes go to the item instead. The loops rely on TakePlayedRows emptying the list, so that one
 * case's rows don't show up in the next.
 */
#include <gtest/gtest.h>

#include "match/events/EventWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

// The edge of the inside area lies between 34 and 35: z -34 counts as inside, z 35 as outside, and
// so does x -35 in the 0xF031 case.
constexpr Vec3 kInside{10, 12, -34};
constexpr Vec3 kOutside{10, 12, 35};

TEST(SoundEvents, OpcodesPlayByHitAndPlace) {
    struct Case {
        uint16_t opcode;
        uint32_t hitFlags;
        Vec3 at;
        std::vector<int> rows;
    };
    // Several flags at once still give one row: 0xF002 plays row 2 for 0xC0 and row 4 for 0xE000.
    // Rows written as a sum are the row of voice 0 plus 12 for each voice, so voice 3 adds 36 and
    // 0xF0E0 plays 138 + 36 = 174.
    const Case cases[] = {
        {0xF000, 0x40, kInside, {2}},     {0xF060, 0x100, kInside, {2}},
        {0xF0B0, 0x8000, kInside, {3}},   {0xF001, 0x2000, kInside, {4}},
        {0xF081, 0x80, kInside, {3}},     {0xF002, 0xC0, kInside, {2}},
        {0xF002, 0xE000, kInside, {4}},   {0xF002, 0x200, kInside, {3}},
        {0xF0B2, 0x4040, kInside, {2}},   {0xF010, 0x80, kInside, {5}},
        {0xF090, 0x0, kInside, {6}},      {0xF011, 0x8000, kInside, {7}},
        {0xF012, 0x1000, kInside, {6}},   {0xF092, 0x4000, kInside, {7}},
        {0xF020, 0xE000, kInside, {9}},   {0xF021, 0x40, kInside, {10}},
        {0xF022, 0x400, kInside, {9}},    {0xF022, 0x800, kInside, {10}},
        {0xF030, 0, kInside, {23}},       {0xF030, 0, kOutside, {21}},
        {0xF031, 0, kInside, {22}},       {0xF031, 0, {-35, 12, 0}, {21}},
        {0xF040, 0, kOutside, {25}},      {0xF041, 0, kInside, {25}},
        {0xF050, 0, kInside, {26}},       {0xF051, 0, kOutside, {28}},
        {0xF0C0, 0, kInside, {130 + 36}}, {0xF0C9, 0, kInside, {134 + 36}},
        {0xF0D0, 0, kInside, {127 + 36}}, {0xF0DA, 0, kInside, {137 + 36}},
        {0xF0E0, 0, kInside, {138 + 36}}, {0xFFFE, 0, kInside, {126}},
        {0xFFFF, 0, kInside, {}},         {0xF003, 0, kInside, {}},
    };
    EventWorld w;
    w.Status().abilities->voice = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.opcode << " hit " << c.hitFlags);
        w.Status().hitFlags = c.hitFlags;
        w.Slot().bodyPoint = c.at;
        w.Slots().RunSoundEvent(0, {c.opcode, nullptr});
        EXPECT_EQ(w.TakePlayedRows(), c.rows);
    }
}

TEST(SoundEvents, OtherIdsPlayTheirOwnRecord) {
    EventWorld w;
    const SoundManager& sound = w.world.Game().sound;
    w.Slots().RunSoundEvent(0, {44, &sound.Effects()[44]});
    EXPECT_EQ(w.TakePlayedRows(), std::vector<int>{44});
}

// From a reset generator after `skip` draws (the sequence starts 41, 18467, 6334, 26500, 19169,
// 15724, 11478): the row of voice 1 each opcode plays, and how many numbers it drew.
TEST(SoundEvents, RandomVoicesFollowTheirDraws) {
    struct Case {
        uint16_t opcode;
        int skip;
        std::vector<int> rows;
        int draws;
    };
    // The draw count shows where the choice stopped. For 0xF0F1 the first draw can settle on 130,
    // the second on 131 and the third on 132, and when all three miss nothing plays. 0xF0F0 needs
    // at most two draws in these cases, since its second picks between 131 and 132.
    const Case cases[] = {
        {0xF0F0, 0, {132 + 12}, 2}, {0xF0F0, 1, {131 + 12}, 2}, {0xF0F0, 6, {130 + 12}, 1},
        {0xF0F1, 0, {}, 3},         {0xF0F1, 2, {131 + 12}, 2}, {0xF0F1, 3, {130 + 12}, 1},
        {0xF0F1, 5, {132 + 12}, 3}, {0xF0F2, 0, {134 + 12}, 1}, {0xF0F2, 2, {133 + 12}, 1},
        {0xF0F3, 0, {}, 2},         {0xF0F3, 3, {133 + 12}, 1}, {0xF0F3, 6, {134 + 12}, 2},
        {0xF0F4, 0, {129 + 12}, 2}, {0xF0F4, 1, {128 + 12}, 2}, {0xF0F4, 6, {127 + 12}, 1},
        {0xF0F5, 0, {}, 3},         {0xF0F5, 2, {128 + 12}, 2}, {0xF0F5, 3, {127 + 12}, 1},
        {0xF0F5, 5, {129 + 12}, 3},
    };
    EventWorld w;
    w.Status().abilities->voice = 1;
    GameRandom& random = w.world.Game().random;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.opcode << std::dec << " skip " << c.skip);
        random.Reset();
        for (int i = 0; i < c.skip; ++i)
            random.Next();
        // A copy taken after the skipped draws, moved on by the expected count without touching
        // the generator under test.
        GameRandom expected = random;
        for (int i = 0; i < c.draws; ++i)
            expected.Next();
        w.Slots().RunSoundEvent(0, {c.opcode, nullptr});
        EXPECT_EQ(w.TakePlayedRows(), c.rows);
        // Equal states mean the event drew exactly that many numbers; a spare draw would leave the
        // row right but shift whatever is drawn next.
        EXPECT_EQ(random.State(), expected.State());
    }
}

TEST(SoundEvents, VoicesPastTheTablePlayNothing) {
    struct Case {
        uint8_t voice;
        std::vector<int> rows;
    };
    // Voice 12 is the last with rows: 138 + 12 * 12 = 282. Voice 13 would reach row 294 and has to
    // stay silent, as does 255, the largest value the field can hold.
    const Case cases[] = {{0, {138}}, {12, {282}}, {13, {}}, {255, {}}};
    EventWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.voice});
        w.Status().abilities->voice = c.voice;
        w.Slots().RunSoundEvent(0, {0xF0E0, nullptr});
        EXPECT_EQ(w.TakePlayedRows(), c.rows);
    }
}

TEST(SoundEvents, HeldItemSounds) {
    EventWorld w;
    w.Slots().RunSoundEvent(0, {0xFFFC, nullptr});
    EXPECT_TRUE(w.items.calls.empty()) << "nothing without a held item";
    w.Slot().heldItem = w.stubItems.Item(1);
    w.Slots().RunSoundEvent(0, {0xFFFC, nullptr});
    w.Slots().RunSoundEvent(0, {0xFFFD, nullptr});
    const std::vector<ItemCall> calls = w.items.Calls("PlaySound");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].item, w.stubItems.Item(1));
    EXPECT_EQ(calls[0].number, 0);
    EXPECT_EQ(calls[1].number, 2);
    // The held item makes these sounds itself, so no row of the sound table is played.
    EXPECT_EQ(w.TakePlayedRows(), std::vector<int>{});
    w.Slot().heldItem = nullptr;
}

}  // namespace
}  // namespace bex::test
