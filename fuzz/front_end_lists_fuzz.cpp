// The front end's text lists, one per run: the first byte chooses the reader (maindram.dat,
// menu_music.lst, the four entrance tables, finish.lst, HandW.lst), the rest is the file.
// Whatever it holds, every roster place is a roster choice, every name ends inside its slot and
// every text stays within what one line can give.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FrontEndFiles.h"
#include "FuzzArchiveSet.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "frontend/lists/FrontEndLists.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

namespace P = datakit::FrontEndPath;

// Uses the first input byte to pick one list reader, installs the rest as the archive file that
// reader opens, and calls the loader on a game shared by all runs. The results are then read back
// through the game's own accessors and checked. A Reader pairs the archive path with the longest
// text its list may return. The table's order ties everything together: the seeds, the switch and
// the loader array all rely on the same index.
struct Reader {
    const char* path;
    size_t longest;
};
// A new entry or a change of order must be matched in FuzzSeeds and in the run's switch and loader
// array. The roster list yields ids, not text, so its 0 is not used.
constexpr Reader kReaders[] = {
    {P::kRosterOrder, 0},    {P::kMenuMusic, 29},      {P::kEntranceMovies, 15},
    {P::kEntranceMusic, 31}, {P::kEntranceMotions, 7}, {P::kEntranceFireworks, 15},
    {P::kFinishers, 29},     {P::kHeightsWeights, 29},
};
constexpr size_t kReaderCount = std::size(kReaders);

// Accepts 0 to 46 and the separate ids 51, 100 and 101; 47, for example, is not a choice.
bool IsRosterChoice(uint8_t id) {
    return id <= 46 || id == 51 || id == 100 || id == 101;
}

void CheckLength(const char* text, size_t longest) {
    // A missing text counts as a failure, just like one that is too long.
    if (!text || std::strlen(text) > longest) std::abort();
}

std::vector<uint8_t> Seed(size_t reader, const std::string& text) {
    std::vector<uint8_t> seed = {static_cast<uint8_t>(reader)};
    seed.insert(seed.end(), text.begin(), text.end());
    return seed;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const datakit::FrontEndFileSet set = datakit::DefaultFrontEndSet();
    // The empty first element keeps each list at its reader's index. Readers 0 and 7 have writers
    // of their own and are seeded separately.
    const std::vector<std::string> lists[] = {
        {},
        set.menuMusic,
        set.entranceMovies,
        set.entranceMusic,
        set.entranceMotions,
        set.entranceFireworks,
        set.finishers,
    };
    std::vector<std::vector<uint8_t>> seeds = {
        Seed(0, datakit::MainDramText(set.rosterOrder)),
        Seed(0, datakit::MainDramText({3, 12, 0, 45, 12345, 60, -1, 100000})),
        Seed(0, "3,12"),
        Seed(0, std::string(1500, '7') + "\r\n"),
        Seed(7, datakit::HeightWeightText(set.heightsWeights)),
        Seed(7, datakit::TextLines({"6' 2\",250 lbs.", "no comma", "5',100"})),
        Seed(7, datakit::TextLines({std::string(40, ',')})),
    };
    // Gives each of the readers 1 to 6 a normal file, a line longer than any name allowed and a
    // file of line ends only.
    for (size_t reader = 1; reader < 7; ++reader) {
        seeds.push_back(Seed(reader, datakit::TextLines(lists[reader])));
        seeds.push_back(Seed(reader, datakit::TextLines({std::string(70, 'x'), "after"})));
        seeds.push_back(Seed(reader, "\r\r\n\n" + std::string(200, '\n')));
    }
    seeds.push_back({});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFilesFuzzWorld fuzz;
    if (size == 0) return 0;
    // Every byte picks a reader: with eight of them, 10 picks number 2.
    const size_t choice = data[0] % kReaderCount;
    const Reader& reader = kReaders[choice];
    // Must happen before any loader runs, since the loaders take no data and read the file by its
    // path.
    fuzz.Install(reader.path, data + 1, size - 1);
    bex::GameContext& game = *fuzz.world.game;
    bex::FrontEndLists& lists = game.lists;
    switch (choice) {
        case 0:
            lists.LoadMainDram();
            // The loader's outcome is not looked at; whatever the file holds, each place must
            // still be a valid choice.
            for (int place = 0; place < bex::FrontEndLists::kRosterOrder; ++place) {
                if (!IsRosterChoice(lists.RosterAt(place))) std::abort();
            }
            return 0;
        case 1:
            if (!game.menu.LoadMenuMusicList()) std::abort();
            for (const auto& name : game.menu.musicNames) {
                // The bounded count stops at the slot's end, so a name without a terminator is
                // measured without reading into the next slot.
                if (strnlen(name.data(), name.size()) > reader.longest) std::abort();
            }
            return 0;
        case 7:
            if (!lists.LoadHeightWeightList()) std::abort();
            for (uint8_t id = 0; id < bex::FrontEndLists::kPresets; ++id) {
                CheckLength(lists.GetHeightText(id), reader.longest);
                CheckLength(lists.GetWeightText(id), reader.longest);
            }
            return 0;
        default:
            break;
    }
    // Holds the loaders for readers 2 to 6 in table order, hence the - 2 below: choice 4 takes
    // element 2, LoadEntMotTable.
    bool (bex::FrontEndLists::*const loads[])() = {
        &bex::FrontEndLists::LoadEntMovTable, &bex::FrontEndLists::LoadEntMscTable,
        &bex::FrontEndLists::LoadEntMotTable, &bex::FrontEndLists::LoadEntFreTable,
        &bex::FrontEndLists::LoadFinishList};
    // Loading must succeed for any content, since the file is present in the archive.
    if (!(lists.*loads[choice - 2])()) std::abort();
    // The same row count serves the four entrance tables and the finishers.
    for (int i = 0; i < bex::FrontEndLists::kEntranceRows; ++i) {
        const char* name = choice == 2   ? lists.GetEntMovName(i)
                           : choice == 3 ? lists.GetEntMscName(i)
                           : choice == 4 ? lists.GetEntMotName(i)
                           : choice == 5 ? lists.GetEntFreName(i)
                                         : lists.GetFinisherName(static_cast<uint8_t>(i));
        CheckLength(name, reader.longest);
    }
    return 0;
}
