/*
 * Finds the tag team that two or three roster ids form and gives its members, announcer code and
 * name by team number. The team number is the row in the member table, and the code and name
 * tables run in the same order, so a change to one must be carried into the others. An unknown
 * team is 255, which the lookups by number accept and answer with 255 or an empty name.
 */
#include <array>

#include "frontend/lists/FrontEndLists.h"
#include "frontend/lists/TagTeamMembers.h"

namespace bex {

namespace {

constexpr uint8_t kNone = 255;

// By tag-team number; a pair has 255 as its third member.
constexpr std::array<std::array<uint8_t, 3>, 17> kTagTeams = {{
    {13, 12, kNone},
    {33, 32, kNone},
    {16, 25, 17},
    {16, 17, kNone},
    {25, 17, kNone},
    {16, 25, kNone},
    {2, 39, kNone},
    {14, 15, kNone},
    {30, 28, 29},
    {30, 28, kNone},
    {30, 29, kNone},
    {28, 29, kNone},
    {36, 42, 43},
    {42, 43, kNone},
    {36, 43, kNone},
    {36, 42, kNone},
    {31, 46, kNone},
}};

// Numbers 2 to 5 are one group and 12 to 15 another; 17 has a name and no members.
constexpr std::array<const char*, 18> kTeamNames = {
    "THE GRANITE TWINS", "VOLT AND VANE",    "THE LANTERN CREW",  "THE LANTERN CREW",
    "THE LANTERN CREW",  "THE LANTERN CREW", "STONE AND SPARROW", "TWIN COMPASS",
    "THE THREEFOLD",     "IRON AND ASH",     "THE MARROW KIDS",   "COPPER AND GALE",
    "THE FOUNDRY",       "THE FOUNDRY",      "THE FOUNDRY",       "THE FOUNDRY",
    "RED HORIZON",       "THE LAST ORBIT",
};

bool IsPairOf(const std::array<uint8_t, 2>& pair, uint8_t a, uint8_t b) {
    return (pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a);
}

}  // namespace

uint8_t FindTagTeam(uint8_t a, uint8_t b, uint8_t c) {
    for (size_t team = 0; team < kTagTeams.size(); ++team) {
        const std::array<uint8_t, 3>& m = kTagTeams[team];
        const bool pair = m[2] == kNone;
        // Two ids are matched against pair rows only: 16 and 25 give team 5, not the trio in row 2
        // that contains both.
        if (c == kNone) {
            if (pair && IsPairOf({m[0], m[1]}, a, b)) return static_cast<uint8_t>(team);
            continue;
        }
        if (pair) continue;
        // a is one member, b and c the other two in either order.
        for (int k = 0; k < 3; ++k) {
            // For 17, 25, 16 the search reaches row 2 {16, 25, 17}, finds 17 at k = 2 and wraps
            // round to the others, 16 and 25. They match in swapped order, so the result is 2.
            if (m[static_cast<size_t>(k)] != a) continue;
            const std::array<uint8_t, 2> others = {m[static_cast<size_t>((k + 1) % 3)],
                                                   m[static_cast<size_t>((k + 2) % 3)]};
            if (IsPairOf(others, b, c)) return static_cast<uint8_t>(team);
        }
    }
    return kNone;
}

uint8_t TagTeamMember(int team, int k) {
    // A pair's third member needs no case of its own, as the table itself holds 255 there.
    if (team < 0 || team >= static_cast<int>(kTagTeams.size()) || k < 0 || k >= 3) return kNone;
    return kTagTeams[static_cast<size_t>(team)][static_cast<size_t>(k)];
}

uint8_t TeamCode(int team) {
    // Follows the row order of kTagTeams: the groups 2 to 5 and 12 to 15 share codes 2 and 8, and
    // team 6 has code 10.
    static constexpr std::array<uint8_t, 17> kCodes = {0, 1, 2, 2, 2, 2, 10, 3, 4,
                                                       5, 6, 7, 8, 8, 8, 8,  9};
    return team >= 0 && team < static_cast<int>(kCodes.size()) ? kCodes[static_cast<size_t>(team)]
                                                               : kNone;
}

const char* GetTeamName(int team) {
    // Bounded by the name table, which has one entry more than the member table: 17 gives a name
    // here, though FindTagTeam never returns it.
    return team >= 0 && team < static_cast<int>(kTeamNames.size())
               ? kTeamNames[static_cast<size_t>(team)]
               : "";
}

}  // namespace bex
