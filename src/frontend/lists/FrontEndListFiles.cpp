/*
 * Reads the text lists of the install folder into the shared tables of FrontEndLists: the roster
 * order, the entrance file names, the finishers, and the heights and weights. Each loader opens
 * its list through ListFile, takes lines with ReadListLine and stores them in fixed slots or
 * strings. A list that can't be opened gives false and leaves its table as it was. In the
 * row-per-line lists a short file still counts as loaded, and the rows it lacks stay empty.
 */
#include <cstdlib>
#include <string>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "frontend/lists/FrontEndLists.h"
#include "frontend/lists/ListLines.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr char kMainDramPath[] = "FemtalFiles\\charheader\\maindram.dat";
constexpr char kFinishPath[] = "FemtalFiles\\charheader\\finish.lst";
constexpr char kHeightWeightPath[] = "FemtalFiles\\charheader\\HandW.lst";
constexpr char kEntranceFolder[] = "FemtalFiles\\EditList\\Entrance\\";
constexpr int kMainDramChars = 1023;
constexpr int kRosterNumberChars = 4;
constexpr int kListLineBytes = 30;
constexpr int kHeightWeightRows = 47;
// Equal to FrontEndLists::kNoneText, so a stored id of 101 leads straight to the prepared "NONE"
// text.
constexpr uint8_t kNoneId = 101;

// An open text list of the install folder, closed when it goes.
class ListFile {
public:
    explicit ListFile(const std::string& gamePath)
        : file_(FileOpen(Shell().app.install.MakeInstallPath(gamePath).c_str(), "r")) {}
    // Closing here covers the early returns and breaks of the loaders, which never close the file
    // themselves.
    ~ListFile() {
        if (file_) FileClose(file_);
    }
    // A copy would hold the same file pointer and close it a second time.
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    XpkFile* get() const { return file_; }

private:
    XpkFile* file_;
};

// The ids the carousels and picture panels can show: a preset, random, the edited superstar,
// "NONE".
bool IsRosterChoice(int value) {
    return (value >= 0 && value <= 46) || value == 51 || value == 100 || value == kNoneId;
}

// Up to slots lines of a list file, each cut to its slot; the slots are cleared first.
template <size_t Rows, size_t Width>
bool ReadNameList(const char* gamePath, const char* fileName, int lineBytes,
                  std::array<std::array<char, Width>, Rows>& slots) {
    ListFile in(gamePath);
    if (!in.get()) {
        LoadFailed("v(o\\o)v Load Failed %s", fileName);
        return false;
    }
    // Cleared only once the file is open, so a missing list keeps the earlier names while a
    // shorter one leaves no old names behind its last row.
    for (std::array<char, Width>& slot : slots)
        slot.fill('\0');
    std::string line;
    for (std::array<char, Width>& slot : slots) {
        // The line limit and the slot width are separate: the EntMot list reads up to 31
        // characters of a line, but its 8-byte slots keep 7.
        if (!ReadListLine(in.get(), lineBytes - 1, line, fileName)) break;
        CopyToSlot(slot, line);
    }
    return true;
}

}  // namespace

bool FrontEndLists::LoadMainDram() {
    ListFile in(kMainDramPath);
    if (!in.get()) {
        LoadFailed("Load Failed  maindram.dat");
        return false;
    }
    std::string line;
    // The whole order is on the first line; without a readable one the load fails and the order
    // stays unchanged.
    if (!ReadListLine(in.get(), kMainDramChars, line, "maindram.dat")) return false;
    // Each number is at most four characters; a fifth is stepped over as if it were the comma.
    size_t at = 0;
    for (int place = 0; place < kRosterOrder; ++place) {
        char digits[kRosterNumberChars + 1] = {};
        // Stops at the comma without taking it. "12,100" gives 12 for place 0, steps over the
        // comma below and gives 100 for place 1. An empty field leaves no digits and reads as 0,
        // which is preset 0.
        for (int n = 0; n < kRosterNumberChars && at < line.size() && line[at] != ','; ++n)
            digits[n] = line[at++];
        const int value = std::atoi(digits);
        uint8_t& entry = rosterOrder_[static_cast<size_t>(place)];
        // The check runs on the int, before the narrowing: 300 becomes 101 here and isn't wrapped
        // to 44.
        entry = IsRosterChoice(value) ? static_cast<uint8_t>(value) : kNoneId;
        if (entry != value)
            DebugLine("maindram.dat: place %d holds %d, which is no roster choice; NONE stored",
                      place, value);
        // A line with fewer than 50 numbers ends the loop, and the remaining places keep their
        // earlier values.
        if (at >= line.size()) break;
        ++at;
    }
    return true;
}

bool FrontEndLists::LoadEntMovTable() {
    // The joined path is a temporary that lives until the call returns, long enough for
    // ReadNameList to open the file.
    return ReadNameList((std::string(kEntranceFolder) + "EntMovFileTable.lst").c_str(),
                        "EntMovFileTable.lst", 32, entMov_);
}

bool FrontEndLists::LoadEntMscTable() {
    return ReadNameList((std::string(kEntranceFolder) + "EntMscFileTable.lst").c_str(),
                        "EntMscFileTable.lst", 32, entMsc_);
}

bool FrontEndLists::LoadEntMotTable() {
    return ReadNameList((std::string(kEntranceFolder) + "EntMotFileTable.lst").c_str(),
                        "EntMotFileTable.lst", 32, entMot_);
}

bool FrontEndLists::LoadEntFreTable() {
    return ReadNameList((std::string(kEntranceFolder) + "EntFreFileTable.lst").c_str(),
                        "EntFreFileTable.lst", 16, entFre_);
}

bool FrontEndLists::LoadFinishList() {
    return ReadNameList(kFinishPath, "finish.lst", kListLineBytes, finishers_);
}

bool FrontEndLists::LoadHeightWeightList() {
    ListFile in(kHeightWeightPath);
    if (!in.get()) {
        LoadFailed("v(o\\o)v Load Failed HandW.lst");
        return false;
    }
    for (size_t id = 0; id < heights_.size(); ++id) {
        heights_[id].clear();
        weights_[id].clear();
    }
    std::string line;
    // The row number is the roster id, so the order of the lines matters; the row count must not
    // exceed kPresets, the size of both arrays.
    for (int id = 0; id < kHeightWeightRows; ++id) {
        if (!ReadListLine(in.get(), kListLineBytes - 1, line, "HandW.lst")) break;
        const size_t comma = line.find(',');
        heights_[static_cast<size_t>(id)] = line.substr(0, comma);
        // Without a comma the whole line has gone into the height. The break must come before the
        // weight is cut, as npos + 1 wraps to 0 and would copy the whole line there too.
        if (comma == std::string::npos) {
            DebugLine("v(o\\o)v HandW.lst Data Err");
            break;
        }
        weights_[static_cast<size_t>(id)] = line.substr(comma + 1);
    }
    return true;
}

}  // namespace bex
