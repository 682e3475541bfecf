/*
 * Pins the lookup from roster ids to a team number and from that number to a name; 255 stands for
 * no third member and, as a result, for no team.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "frontend/lists/FrontEndLists.h"

namespace bex {
namespace {

TEST(TagTeams, PairsInEitherOrderAndTriosByTheirFirstMember) {
    struct Case {
        uint8_t a, b, c;
        uint8_t team;
    };
    // A third id has to belong as well: 16 and 17 alone are team 3, with 25 they are team 2, with
    // 28 they are none.
    const Case cases[] = {
        {17, 16, 255, 3},  {16, 17, 25, 2},   {16, 25, 255, 5},  {12, 14, 255, 255},
        {12, 13, 255, 0},  {13, 12, 255, 0},  {25, 17, 16, 2},   {17, 25, 16, 2},
        {16, 17, 255, 3},  {28, 30, 255, 9},  {29, 28, 30, 8},   {43, 42, 36, 12},
        {46, 31, 255, 16}, {16, 17, 28, 255}, {16, 16, 17, 255}, {255, 255, 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindTagTeam(c.a, c.b, c.c), c.team)
            << int(c.a) << " " << int(c.b) << " " << int(c.c);
}

TEST(TagTeams, EighteenNumbersShareTwelveUpperCaseNames) {
    // Numbers 2 to 5 share one name and 12 to 15 another: 18 - 3 - 3 = 12.
    std::set<std::string> names;
    for (int team = 0; team < 18; ++team) {
        const std::string name = GetTeamName(team);
        ASSERT_FALSE(name.empty()) << team;
        for (char ch : name)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 12u);
    for (int team : {3, 4, 5})
        EXPECT_STREQ(GetTeamName(team), GetTeamName(2));
    for (int team : {13, 14, 15})
        EXPECT_STREQ(GetTeamName(team), GetTeamName(12));
    EXPECT_STREQ(GetTeamName(18), "");
    EXPECT_STREQ(GetTeamName(-1), "");
}

}  // namespace
}  // namespace bex
