/*
 * Checks a table that keeps one record for equal materials and hands out pointers to its records.
 * A caller fills the staging material and calls Intern(), which returns an equal record if it
 * finds one and otherwise appends the material after the eight defaults. Once the table holds 255
 * records, Intern() answers record 0 for whatever is staged.
 */
#include <gtest/gtest.h>

#include "engine/textures/MaterialTable.h"

namespace bex {
namespace {

Material Distinct(int n) {
    Material m;
    // Only the red part changes with n. The power of 3 keeps these materials apart from the
    // defaults, whose powers are 0 or 1.
    m.diffuse = {0.001f * static_cast<float>(n), 0.5f, 0.5f, 1.0f};
    m.power = 3.0f;
    return m;
}

TEST(MaterialTable, EightDefaultsAtConstruction) {
    struct Expected {
        ColourValue diffuse, ambient, specular;
        float power;
    };
    const Expected defaults[] = {
        {{0.7f, 0.7f, 0.7f, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}, 1},
        {{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, 0},
        {{0.7f, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 1}, 1},
        {{0, 0.7f, 0, 1}, {0, 0.5f, 0, 1}, {0, 1, 0, 1}, 1},
        {{0, 0, 0.7f, 1}, {0, 0, 0.5f, 1}, {0, 0, 1, 1}, 1},
        {{0.7f, 0.7f, 0, 1}, {0.5f, 0.5f, 0, 1}, {1, 1, 0, 1}, 1},
        {{0.7f, 0, 0.7f, 1}, {0.5f, 0, 0.5f, 1}, {1, 0, 1, 1}, 1},
        {{0, 0.7f, 0.7f, 1}, {0, 0.5f, 0.5f, 1}, {0, 1, 1, 1}, 1},
    };
    MaterialTable table;
    ASSERT_EQ(table.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Material& r = table.Record(i);
        const Expected& e = defaults[i];
        for (auto [got, want] : {std::pair{r.diffuse, e.diffuse}, std::pair{r.ambient, e.ambient},
                                 std::pair{r.specular, e.specular}}) {
            EXPECT_EQ(got.r, want.r);
            EXPECT_EQ(got.g, want.g);
            EXPECT_EQ(got.b, want.b);
            EXPECT_EQ(got.a, want.a);
        }
        // The emissive alpha is left out of the check.
        EXPECT_EQ(r.emissive.r + r.emissive.g + r.emissive.b, 0.0f);
        EXPECT_EQ(r.power, e.power);
    }
}

TEST(MaterialTable, InternSharesEqualMaterials) {
    MaterialTable table;
    table.staging = Distinct(1);
    Material* first = table.Intern();
    EXPECT_EQ(table.Count(), 9);
    // Staging is filled again before each Intern(), so the test does not rely on what the call
    // leaves in it.
    table.staging = Distinct(1);
    EXPECT_EQ(table.Intern(), first);
    EXPECT_EQ(table.Count(), 9);

    // Colours compare as bit patterns, the power as a number.
    table.staging = Distinct(1);
    // -0.0f equals 0.0f as a number but differs in its sign bit, so this counts as another colour.
    // The same pair of zeros in the power is treated as equal further down.
    table.staging.emissive.r = -0.0f;
    EXPECT_NE(table.Intern(), first);
    table.staging = Distinct(1);
    table.staging.power = 3.0f;
    EXPECT_EQ(table.Intern(), first);
    Material zeroPower = Distinct(2);
    zeroPower.power = 0.0f;
    table.staging = zeroPower;
    Material* second = table.Intern();
    table.staging = zeroPower;
    table.staging.power = -0.0f;
    EXPECT_EQ(table.Intern(), second);

    // An equal default is found too.
    table.staging = table.Record(3);
    EXPECT_EQ(table.Intern(), &table.Record(3));
}

TEST(MaterialTable, AFullTableAnswersTheFirstRecord) {
    MaterialTable table;
    // The eight defaults leave room for 247 more, so n runs from 1 to 247, and each new material
    // must land at the last index.
    for (int n = 1; table.Count() < MaterialTable::kCapacity; ++n) {
        table.staging = Distinct(n);
        const Material* stored = table.Intern();
        ASSERT_EQ(stored, &table.Record(table.Count() - 1));
    }
    // The 256th distinct material, and even one already stored, map to record 0.
    table.staging = Distinct(1000);
    EXPECT_EQ(table.Intern(), &table.Record(0));
    // Material 5 was stored in the loop at index 12, yet record 0 comes back: a full table is not
    // searched for a match.
    table.staging = Distinct(5);
    EXPECT_EQ(table.Intern(), &table.Record(0));
    EXPECT_EQ(table.Count(), 255);
}

}  // namespace
}  // namespace bex
