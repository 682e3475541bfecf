#include <string>
#include <vector>

#include "EditorFiles.h"
#include "MessageFileWriter.h"

namespace datakit {

namespace {

constexpr char kFolder[] = "FemtalFiles\\string\\MovPlate";

// A menu node's plates: the node's name and the plate's number.
std::vector<std::string> NodeLabels(const std::string& node, int plates) {
    std::vector<std::string> labels;
    for (int i = 1; i <= plates; ++i)
        labels.push_back(node + " " + std::to_string(i));
    return labels;
}

struct NodeTable {
    const char* name;
    int plates;
};

// Level 2, then the level-3 and level-4 nodes; the unreachable 4th9 gets a few plates too.
constexpr NodeTable kNodes[] = {
    {"2nd", 7},  {"3rd1", 1}, {"3rd2", 2}, {"3rd3", 2}, {"3rd4", 5}, {"3rd5", 5},
    {"3rd6", 5}, {"3rd7", 4}, {"4th1", 2}, {"4th2", 2}, {"4th3", 4}, {"4th4", 2},
    {"4th5", 2}, {"4th6", 3}, {"4th7", 2}, {"4th8", 2}, {"4th9", 4},
};

// The leaves 5th1..5th18: one plate a slot, named by the slot's situation (a table several
// groups share is named by its first group).
const std::vector<std::vector<std::string>>& LeafLabels() {
    static const std::vector<std::vector<std::string>> leaves = {
        {"NAtk N", "NAtk U", "NAtk D", "NAtk L", "NAtk R", "NAtk EX"},
        {"FThr NA", "FThr UA", "FThr DA", "FThr LA", "FThr RA", "FThr NG", "FThr UG", "FThr DG",
         "FThr LG", "FThr RG"},
        {"GFThr NA", "GFThr VA", "GFThr UA", "GFThr NG", "GFThr VG", "GFThr UG", "GFThr EX"},
        {"BThr NA", "BThr VA", "BThr UA", "BThr NG", "BThr VG", "BThr UG"},
        {"NDAtk N", "NDAtk V"},
        {"DFUThr", "DFUExt"},
        {"RAtk", "RAtk EX"},
        {"RDAtk"},
        {"RGrp F"},
        {"NCGrp N", "NCGrp V", "NCGrp EX"},
        {"CFThr N", "CFThr V", "CFThr U", "CFThr EX"},
        {"TDiv N", "TDiv D", "TDiv EX"},
        {"NSAtk"},
        {"NRAtk1"},
        {"AODiv"},
        {"ANDiv"},
        {"NApl N", "NApl V"},
        {"TApl"},
    };
    return leaves;
}

}  // namespace

std::vector<MovePlateTable> SampleMovePlateTables() {
    std::vector<MovePlateTable> tables;
    for (const NodeTable& node : kNodes)
        tables.push_back(
            {std::string(kFolder) + node.name + ".str", NodeLabels(node.name, node.plates)});
    const std::vector<std::vector<std::string>>& leaves = LeafLabels();
    for (size_t k = 0; k < leaves.size(); ++k)
        tables.push_back(
            {std::string(kFolder) + "5th" + std::to_string(k + 1) + ".str", leaves[k]});
    return tables;
}

std::vector<ArchiveFile> EditorMovePlateFiles() {
    std::vector<ArchiveFile> files;
    for (const MovePlateTable& table : SampleMovePlateTables()) {
        std::vector<MessageDescription> messages;
        for (const std::string& label : table.labels)
            messages.push_back(TextMessage(label));
        files.push_back({table.path, MessageFileBytes(messages)});
    }
    return files;
}

}  // namespace datakit
