// The editor's list readers: the first byte chooses the reader, the rest is its file. Whatever
// the file holds, no count passes its table and no reader reads or writes past a row.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "EditListWriters.h"
#include "FuzzArchiveSet.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "editor/lists/EditLists.h"
#include "shell/app/StartUp.h"

namespace {

namespace P = datakit::EditListPath;

// Readers by the first byte: nickname, EA00..EA05, the five entrance name lists, a part
// model list, the appearance, move and entrance presets.
constexpr int kReaders = 16;
// LoadPartModelList is given no path, so the arguments 1 and 4 in RunReader must select this same
// file; otherwise the input would be installed where reader 12 does not look.
constexpr char kPartList[] = "FemtalFiles\\EditList\\modellist\\ED08_M.csv";

// Takes a reader from 0 to 15; 16 would index past the last table. Reader 9 gives the third
// entrance name list and reader 14 the move presets.
const char* ReaderPath(int reader) {
    if (reader == 0) return P::kNicknames;
    if (reader <= 6) return P::kAccessoryLists[reader - 1];
    if (reader <= 11) return P::kEntranceNameLists[reader - 7];
    const char* const rest[] = {kPartList, P::kMalePresets, P::kMovePresets, P::kEntrancePresets};
    return rest[reader - 12];
}

// The ranges must match those in ReaderPath, since the input is installed at the path chosen
// there. Results are dropped because a reader may refuse a damaged file; what counts is the state
// it leaves in lists.
void RunReader(int reader, bex::EditLists& lists) {
    const char* path = ReaderPath(reader);
    if (reader == 0) {
        static_cast<void>(bex::LoadNicknameList(lists));
    } else if (reader <= 6) {
        // Readers 1 to 6 pass list numbers 36 to 41.
        static_cast<void>(bex::ReadAppearanceListFile(lists, path, 35 + reader));
    } else if (reader <= 11) {
        static_cast<void>(bex::ReadEntranceNameFile(lists, path, reader - 7));
    } else if (reader == 12) {
        static_cast<void>(bex::LoadPartModelList(lists, 1, 4));
    } else if (reader == 13) {
        static_cast<void>(bex::ReadAppearancePresetFile(lists.malePresets, path));
    } else if (reader == 14) {
        static_cast<void>(bex::LoadMovePresets(lists));
    } else {
        static_cast<void>(bex::LoadEntrancePresets(lists));
    }
}

// Checks every table, not just the one last read, so a reader that spoils another list's count is
// caught too.
bool WithinTables(const bex::EditLists& lists) {
    if (lists.nicknameCount > bex::kNicknameRows) return false;
    for (int n = 0; n < bex::kAccessoryListCount; ++n) {
        // The counts are indexed from zero, while the row limit is asked for by list number, hence
        // the added first list.
        if (lists.accessories.counts[static_cast<size_t>(n)] >
            bex::AccessoryListRows(bex::kFirstAccessoryList + n))
            return false;
    }
    for (int list = 0; list < bex::kEntranceNameListCount; ++list) {
        if (lists.entranceCounts[static_cast<size_t>(list)] > bex::EntranceNameListRows(list))
            return false;
    }
    // The row count is signed, so a negative one is ruled out before the cast to size_t.
    if (lists.partModels.rowCount < 0 ||
        static_cast<size_t>(lists.partModels.rowCount) > bex::kPartModelRows)
        return false;
    for (const uint8_t variants : lists.partModels.variantCounts) {
        if (variants > bex::kPartVariants) return false;
    }
    return lists.malePresets.count <= bex::kPresetRows &&
           lists.movePresetCount <= bex::kPresetRows &&
           lists.entrancePresetCount <= bex::kPresetRows;
}

// The reader goes in as the first byte; being below kReaders, it comes through the modulo
// unchanged.
std::vector<uint8_t> Seed(int reader, const std::string& text) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(reader)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const datakit::EditListFileSet set = datakit::DefaultEditListSet();
    std::vector<std::vector<uint8_t>> seeds;
    seeds.push_back(Seed(0, datakit::NicknameListText(set.nicknames)));
    // More names than the sample, then a single very long one, to press on the row limit and on
    // the text field separately.
    seeds.push_back(Seed(0, datakit::NicknameListText(std::vector<std::string>(200, "N"), false)));
    seeds.push_back(Seed(0, datakit::NicknameListText({std::string(3000, 'n')})));
    for (int n = 0; n < 6; ++n)
        seeds.push_back(Seed(1 + n, datakit::AccessoryListText(set.accessoryLists[n])));
    // Too wide on several sides at once: many rows, 40-letter names and a value of 300, which does
    // not fit in a byte.
    seeds.push_back(Seed(6, datakit::AccessoryListText(std::vector<datakit::AccessoryListRow>(
                                130, {std::string(40, 'w'), 300}))));
    for (int n = 0; n < 5; ++n)
        seeds.push_back(Seed(7 + n, datakit::EntranceNameListText(set.entranceNames[n])));
    // A line without a comma, an empty line and an overlong name.
    seeds.push_back(Seed(7, "no comma\r\n\r\n" + std::string(150, 'x') + ",1\r\n"));
    // Only this list is used, because reader 12 has its input installed under that file name.
    for (const auto& [name, lines] : set.partModelLists) {
        if (name == "ED08_M.csv") seeds.push_back(Seed(12, datakit::PartModelListText(lines)));
    }
    // Sixty variants on one line, where every third one, starting with the first, is "null": 20 of
    // those and 40 named ones.
    datakit::PartModelLine wide{"k", "x", "Model", {}};
    for (int n = 0; n < 60; ++n)
        wide.variants.emplace_back("l", n % 3 ? "v" + std::to_string(n) : "null");
    seeds.push_back(Seed(12, datakit::PartModelListText({wide, {"", "x", "Skip", {}}})));
    seeds.push_back(Seed(13, datakit::AppearancePresetText(set.malePresets)));
    seeds.push_back(
        Seed(13, datakit::AppearancePresetText(std::vector<datakit::AppearancePresetLine>(
                     40, {"*", "P", std::vector<int>(60, 7)}))));
    seeds.push_back(Seed(14, datakit::MovePresetText(set.movePresets)));
    // 70000 is more than 16 bits can hold.
    seeds.push_back(Seed(14, datakit::MovePresetText(std::vector<datakit::MovePresetLine>(
                                 40, {"M", std::vector<int>(90, 70000)}))));
    seeds.push_back(Seed(15, datakit::EntrancePresetText(set.entrancePresets)));
    // Mixes line ends: a lone carriage return, a lone line feed, and a last line with neither that
    // ends in 1100 digits.
    seeds.push_back(Seed(15, "*,Name,1,2,3,4,5\r*,Cr\n*,Last," + std::string(1100, '9')));
    // An input without even a reader byte.
    seeds.push_back({});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFilesFuzzWorld fuzz;
    // Kept between inputs and not cleared, so each reader starts from the tables and counts that
    // earlier inputs left.
    static const auto lists = std::make_unique<bex::EditLists>();
    // Any first byte selects a reader: 0x25 is 37, which leaves 5. An empty input has no byte to
    // look at and goes to reader 0 as an empty file.
    const int reader = size > 0 ? data[0] % kReaders : 0;
    const size_t skip = size > 0 ? 1 : 0;
    fuzz.Install(ReaderPath(reader), data + skip, size - skip);
    RunReader(reader, *lists);
    if (!WithinTables(*lists)) std::abort();
    return 0;
}
