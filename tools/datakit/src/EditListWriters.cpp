/*
 * Turns the editor's lists into comma-separated text and pairs each text with its archive path.
 * The writers build their lines through Joined, directly or by way of NumbersAfter, or put them
 * together themselves; EditListFiles runs them over a whole set. Nothing is quoted or escaped, so
 * a comma inside a name starts a new field.
 */
#include "EditListWriters.h"

#include "FrontEndListWriters.h"

namespace datakit {

namespace {

// Commas go only between fields, so an empty field keeps its place: "1", "" and "m" give "1,,m".
// No fields give an empty line.
std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ",";
        line += fields[i];
    }
    return line;
}

// Takes the fields by value because it appends to them. "*" and "A" with 3 and -1 give "*,A,3,-1";
// without numbers no comma trails.
std::string NumbersAfter(std::vector<std::string> fields, const std::vector<int>& numbers) {
    for (const int number : numbers)
        fields.push_back(std::to_string(number));
    return Joined(fields);
}

}  // namespace

std::string NicknameListText(const std::vector<std::string>& nicknames, bool ended) {
    // An empty list still gives a line end when ended is set.
    return Joined(nicknames) + (ended ? "\r\n" : "");
}

std::string AccessoryListText(const std::vector<AccessoryListRow>& rows) {
    std::vector<std::string> lines;
    for (const AccessoryListRow& row : rows)
        lines.push_back(row.name + "," + std::to_string(row.number));
    return TextLines(lines);
}

std::string EntranceNameListText(const std::vector<std::string>& names) {
    return TextLines(names);
}

std::string PartModelListText(const std::vector<PartModelLine>& lines) {
    std::vector<std::string> text;
    for (const PartModelLine& line : lines) {
        std::vector<std::string> fields = {line.key, line.note, line.model};
        // Each variant adds two fields even when one is empty, so the pairs after it stay in their
        // columns.
        for (const auto& [label, variant] : line.variants) {
            fields.push_back(label);
            fields.push_back(variant);
        }
        text.push_back(Joined(fields));
    }
    return TextLines(text);
}

std::string AppearancePresetText(const std::vector<AppearancePresetLine>& lines) {
    std::vector<std::string> text;
    for (const AppearancePresetLine& line : lines)
        text.push_back(NumbersAfter({line.key, line.name}, line.numbers));
    return TextLines(text);
}

std::string MovePresetText(const std::vector<MovePresetLine>& lines) {
    std::vector<std::string> text;
    // A single text field comes first here, so the numbers start one column earlier than in the
    // other two preset lists.
    for (const MovePresetLine& line : lines)
        text.push_back(NumbersAfter({line.name}, line.moveIds));
    return TextLines(text);
}

std::string EntrancePresetText(const std::vector<EntrancePresetLine>& lines) {
    std::vector<std::string> text;
    for (const EntrancePresetLine& line : lines)
        text.push_back(NumbersAfter({line.key, line.name}, line.columns));
    return TextLines(text);
}

std::vector<ArchiveFile> EditListFiles(const EditListFileSet& set) {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.emplace_back(EditListPath::kNicknames, NicknameListText(set.nicknames));
    // The index picks both the list and its path, so the set's array and the path table must keep
    // the same length; the same holds for the entrance names below.
    for (size_t n = 0; n < set.accessoryLists.size(); ++n)
        texts.emplace_back(EditListPath::kAccessoryLists[n],
                           AccessoryListText(set.accessoryLists[n]));
    for (size_t n = 0; n < set.entranceNames.size(); ++n)
        texts.emplace_back(EditListPath::kEntranceNameLists[n],
                           EntranceNameListText(set.entranceNames[n]));
    // Names are taken as given: the same name twice yields two files with one path.
    for (const auto& [name, lines] : set.partModelLists)
        texts.emplace_back(std::string(EditListPath::kModelListFolder) + name,
                           PartModelListText(lines));
    texts.emplace_back(EditListPath::kMalePresets, AppearancePresetText(set.malePresets));
    texts.emplace_back(EditListPath::kFemalePresets, AppearancePresetText(set.femalePresets));
    texts.emplace_back(EditListPath::kMovePresets, MovePresetText(set.movePresets));
    texts.emplace_back(EditListPath::kEntrancePresets, EntrancePresetText(set.entrancePresets));
    std::vector<ArchiveFile> files;
    for (const auto& [path, text] : texts) {
        // Only the part before the first backslash goes through StoredName:
        // "FemtalFiles\EditList\..." is cut at 11 and the rest is added back, backslash included.
        // Every path needs a backslash, since substr throws when find has found none.
        const size_t cut = path.find('\\');
        files.push_back({StoredName(path.substr(0, cut)) + path.substr(cut),
                         std::vector<uint8_t>(text.begin(), text.end())});
    }
    return files;
}

}  // namespace datakit
