#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ArchiveWriter.h"
#include "CharacterHeaderWriter.h"
#include "FrontEndListWriters.h"
#include "MessageFileWriter.h"

namespace datakit {

// Where the game opens the front end's files.
namespace FrontEndPath {
constexpr char kCharacterHeaders[] = "FemtalFiles\\charheader\\charhead.dat";
constexpr char kRosterOrder[] = "FemtalFiles\\charheader\\maindram.dat";
constexpr char kFinishers[] = "FemtalFiles\\charheader\\finish.lst";
constexpr char kHeightsWeights[] = "FemtalFiles\\charheader\\HandW.lst";
constexpr char kRunInConditions[] = "FemtalFiles\\charheader\\InterFlag.dat";
constexpr char kMenuMusic[] = "FemtalFiles\\soundlist\\menu_music.lst";
constexpr char kMuseumMusic[] = "FemtalFiles\\soundlist\\MuseumADX.lst";
constexpr char kMenuMovies[] = "FemtalFiles\\movielist\\MenuMovie.txt";
constexpr char kMessages[] = "FemtalFiles\\string\\MES_Text.str";
constexpr char kBiographies[] = "FemtalFiles\\string\\bio.str";
constexpr char kLetterFontLines[] = "FemtalFiles\\string\\JP_LST.txt";
constexpr char kEntranceMovies[] = "FemtalFiles\\EditList\\Entrance\\EntMovFileTable.lst";
constexpr char kEntranceMusic[] = "FemtalFiles\\EditList\\Entrance\\EntMscFileTable.lst";
constexpr char kEntranceMotions[] = "FemtalFiles\\EditList\\Entrance\\EntMotFileTable.lst";
constexpr char kEntranceFireworks[] = "FemtalFiles\\EditList\\Entrance\\EntFreFileTable.lst";
}  // namespace FrontEndPath

// Everything the front end reads from the FemtalFiles archive.
struct FrontEndFileSet {
    std::vector<CharacterHeaderDescription> headers;
    std::vector<int> rosterOrder;
    std::vector<std::string> finishers;
    std::vector<HeightWeightRow> heightsWeights;
    RunInConditionTables runInConditions{};
    std::vector<std::string> menuMusic;
    std::vector<std::string> museumMusic;
    std::vector<MenuMovieRow> menuMovies;
    std::vector<MessageDescription> messages;
    std::vector<MessageDescription> biographies;
    std::vector<std::string> letterFontLines;
    std::vector<std::string> entranceMovies;
    std::vector<std::string> entranceMusic;
    std::vector<std::string> entranceMotions;
    std::vector<std::string> entranceFireworks;
};

// The sample's front end: every preset roster id 0..46 on the sample body (so any pick loads),
// the roster order with distinct presets at 31 and 36, random (51) at 46, the edited superstar
// (100) at 47 and "NONE" (101) at 48; 120 readable messages, 47 biographies, 16 menu music
// names, menu movie rows 0..66, and no empty list.
FrontEndFileSet DefaultFrontEndSet();

// The set's files by the paths the game opens, the archive named as stored ("FEMTALFILES\...").
std::vector<ArchiveFile> FrontEndFiles(const FrontEndFileSet& set);
std::vector<ArchiveFile> DefaultFrontEndFiles();

// The clips the default menu movie rows name, by their paths under the install folder.
std::vector<std::pair<std::string, std::vector<uint8_t>>> FrontEndMovies();

}  // namespace datakit
