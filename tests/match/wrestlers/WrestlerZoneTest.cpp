/*
 * Runs ComputeRingZone over a table of body positions and flags, and expects the same zone as
 * return value and in the status.
 */
#include <gtest/gtest.h>

#include "match/wrestlers/SlotFixture.h"

namespace bex::test {
namespace {

TEST(ComputeRingZone, MarksTheRingTheBandsAndTheCornersWithStrictBounds) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    struct Case {
        float x, z;
        uint32_t flags;
        uint16_t zone;
    };
    // The low byte is 1 inside and 2 outside. Bits 0x100, 0x200, 0x400 and 0x800 mark the +z, +x,
    // -z and -x bands, and a corner adds its own bit: (30, 30) gives 0x2000 + 0x200 + 0x100 + 1 =
    // 0x2301. Flags 0x100, 0x200, 0x400 and 0x1000 force the inside value, 0x800 does not.
    const Case cases[] = {
        {0, 0, 0, 0x0001},      {0, 30, 0, 0x0101},      {33, 0, 0, 0x0201},
        {0, 40, 0, 0x0102},     {-30, 30, 0, 0x1901},    {0, 35, 0, 0x0102},
        {0, -30, 0, 0x0401},    {-33, 0, 0, 0x0801},     {30, 30, 0, 0x2301},
        {30, -30, 0, 0x4601},   {-30, -30, 0, 0x8C01},   {35, 0, 0, 0x0202},
        {0, 26, 0, 0x0001},     {0, 42.5f, 0, 0x0002},   {24, 30, 0, 0x0101},
        {50, 50, 0, 0x0002},    {50, 50, 0x400, 0x0001}, {0, 40, 0x100, 0x0101},
        {0, 40, 0x200, 0x0101}, {0, 40, 0x1000, 0x0101}, {0, 40, 0x800, 0x0102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << " flags " << c.flags);
        s.bodyPoint = {c.x, 12, c.z};
        s.status->flags = c.flags;
        EXPECT_EQ(f.Slots().ComputeRingZone(0), c.zone);
        EXPECT_EQ(s.status->zone, c.zone);
    }
}

}  // namespace
}  // namespace bex::test
