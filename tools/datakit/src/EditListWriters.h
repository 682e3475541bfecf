#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// Where the editor opens its list files.
namespace EditListPath {
constexpr char kNicknames[] = "FemtalFiles\\EditList\\name\\Nickname.lst";
constexpr const char* kAccessoryLists[6] = {
    "FemtalFiles\\EditList\\modellist\\EA00.csv", "FemtalFiles\\EditList\\modellist\\EA01.csv",
    "FemtalFiles\\EditList\\modellist\\EA02.csv", "FemtalFiles\\EditList\\modellist\\EA03.csv",
    "FemtalFiles\\EditList\\modellist\\EA04.csv", "FemtalFiles\\EditList\\modellist\\EA05.csv"};
constexpr const char* kEntranceNameLists[5] = {
    "FemtalFiles\\EditList\\Entrance\\HanabiName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntMusicName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntMovieName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntVSMoveName.lst",
    "FemtalFiles\\EditList\\Entrance\\EntMotionName.lst"};
constexpr char kModelListFolder[] = "FemtalFiles\\EditList\\modellist\\";
constexpr char kMalePresets[] = "FemtalFiles\\EditList\\easysetting\\App_M.csv";
constexpr char kFemalePresets[] = "FemtalFiles\\EditList\\easysetting\\App_F.csv";
constexpr char kMovePresets[] = "FemtalFiles\\EditList\\easysetting\\Mov.csv";
constexpr char kEntrancePresets[] = "FemtalFiles\\EditList\\easysetting\\Ent.csv";
}  // namespace EditListPath

// The editor's text lists. Every writer ends every line with CR LF (the nickname line too,
// unless told otherwise) and writes the values it is given as they are: a too-long name, a
// number out of range or a missing field stays in the file.

// "Nickname.lst": one line of the nicknames joined by ",".
std::string NicknameListText(const std::vector<std::string>& nicknames, bool ended = true);

// A line of "EA00.csv".."EA05.csv": "name,number".
struct AccessoryListRow {
    std::string name;
    int number = 255;
};
std::string AccessoryListText(const std::vector<AccessoryListRow>& rows);

// The entrance name lists ("HanabiName.lst" and the others): a name a line.
std::string EntranceNameListText(const std::vector<std::string>& names);

// A line of a part model list "EDnn_M.csv" / "EDnn_F.csv": "key,note,model" then a
// "label,variant" pair for each variant (an empty variant or "null" leaves its slot empty).
struct PartModelLine {
    std::string key = "1";
    std::string note;
    std::string model;
    std::vector<std::pair<std::string, std::string>> variants;
};
std::string PartModelListText(const std::vector<PartModelLine>& lines);

// A line of "App_M.csv" / "App_F.csv": "key,name" then the 18 models, 18 textures and 18
// colours. Only a key that starts with '*' makes a preset.
struct AppearancePresetLine {
    std::string key = "*";
    std::string name;
    std::vector<int> numbers;  // 54 for a whole preset
};
std::string AppearancePresetText(const std::vector<AppearancePresetLine>& lines);

// A line of "Mov.csv": "name" then the move ids in slot order (84 for a whole preset).
struct MovePresetLine {
    std::string name;
    std::vector<int> moveIds;
};
std::string MovePresetText(const std::vector<MovePresetLine>& lines);

// A line of "Ent.csv": "key,name" then columns 0..44 (45 for a whole preset).
struct EntrancePresetLine {
    std::string key = "*";
    std::string name;
    std::vector<int> columns;
};
std::string EntrancePresetText(const std::vector<EntrancePresetLine>& lines);

// Every edit list file the editor reads.
struct EditListFileSet {
    std::vector<std::string> nicknames;
    std::array<std::vector<AccessoryListRow>, 6> accessoryLists;
    std::array<std::vector<std::string>, 5> entranceNames;
    // By file name in the model list folder ("ED17_M.csv").
    std::vector<std::pair<std::string, std::vector<PartModelLine>>> partModelLists;
    std::vector<AppearancePresetLine> malePresets;
    std::vector<AppearancePresetLine> femalePresets;
    std::vector<MovePresetLine> movePresets;
    std::vector<EntrancePresetLine> entrancePresets;
};

// The sample's lists: a few nicknames and accessories a list; entrance names as many as the
// front end's entrance file tables have files, so every preset's rows have one; a part model
// list for every page and gender that has one; four appearance presets a gender; 32 move
// presets on the sample's two edit moves a group; four entrance presets.
EditListFileSet DefaultEditListSet();

// The set's files by the paths the editor opens, the archive named as stored.
std::vector<ArchiveFile> EditListFiles(const EditListFileSet& set);

}  // namespace datakit
