// "FemtalFiles\titlematch\enemylst.lst" read into the opponent table, then a ladder drawn on every
// belt: whatever the file holds, the read ends, and every ladder holds distinct preset ids other
// than the player's, no longer than its belt's ladder.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FuzzSeeds.h"
#include "TitleMatchFiles.h"
#include "modes/titlematch/BeltTable.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace {

// Loads the input as the enemy list once, then draws a ladder for every belt with three player
// ids, all on the same screen object. PickLadderOpponents takes no arguments, so belt and player
// are set on the screen before each call, and the ladder is read back from the screen's opponents.
// Reusing the screen also shows whether a draw clears what a longer one left behind.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const auto rows = datakit::SampleEnemyRows();
    const std::string good = datakit::EnemyListText(rows);
    // Besides a good list, the seeds hold a negative id, ids too big for a byte (300, 1000),
    // repeated ids, digit runs of 40 and 1500 characters, half a file, stray separators and an
    // empty file.
    return {
        Bytes(good),
        Bytes(datakit::EnemyListText(rows, false)),
        Bytes(good.substr(0, good.size() / 2)),
        Bytes(datakit::EnemyListText({{},
                                      {"5", "-1", "6"},
                                      {"300", "7"},
                                      {std::string(40, '1')},
                                      {std::string(1500, '2')},
                                      {"1", "2"}})),
        Bytes(datakit::EnemyListText({{"46", "46", "46"}, {"0"}, {"47", "255", "1000"}})),
        Bytes("\r\n\r\n,,,,,,,,,,,,,,,,,,,,,,,,,\n -3, +4,x9"),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFileFuzzWorld fuzz(datakit::kEnemyListPath);
    fuzz.Install(data, size);
    bex::TitleMatchScreen screen;
    bex::LoadEnemyList(screen.opponentTable);
    for (uint8_t belt = 0; belt < bex::kOpponentRows; ++belt) {
        for (uint8_t player : {uint8_t{0}, uint8_t{46}, uint8_t{50}}) {
            screen.belt = belt;
            screen.playerSuperstar = player;
            const int length = screen.PickLadderOpponents();
            if (length < 0 || length > bex::kBeltTable[belt].ladderLength) std::abort();
            if (length != screen.ladderLength) std::abort();
            for (int s = 0; s < bex::TitleLadder::kMaxOpponents; ++s) {
                const uint8_t id = screen.opponents[static_cast<size_t>(s)];
                // With a length of 3, entries 0 to 2 are checked as ids and those from 3 on must
                // hold kNoOpponent.
                if (s >= length) {
                    if (id != bex::kNoOpponent) std::abort();
                    continue;
                }
                if (id > bex::kLastLadderId || id == player) std::abort();
                // The entry counts itself, so 1 means no other place holds the same id.
                if (std::count(screen.opponents.begin(), screen.opponents.end(), id) != 1)
                    std::abort();
            }
        }
    }
    return 0;
}
