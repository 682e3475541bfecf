#include "SampleMoves.h"

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

#include "FdaWriter.h"
#include "SampleEditMoveShowcase.h"
#include "SampleWrestlers.h"
#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/EditMoves.h"

namespace datakit {

namespace {

constexpr uint16_t kNever = 65535;

FmhRecord Move(const std::string& name, const char* motion) {
    FmhRecord r;
    r.name = name;
    r.motionFolder = "Sample";
    r.motionName = motion;
    // No cancel or mask time, empty active and facing windows, no hit time.
    r.times4 = {0, kNever, kNever, kNever};
    r.times3 = {0, kNever, 0};
    r.values[0] = kNever;
    return r;
}

// Names are unique across the three tables, so that a search finds the record meant.
class SetBuilder {
public:
    void Add(int table, const std::string& name, const char* motion) {
        Add(table, Move(name, motion));
    }
    void Add(int table, const FmhRecord& record) {
        if (!names_.insert(record.name).second)
            throw std::runtime_error("sample motion headers: " + record.name + " twice");
        tables_.at(table).push_back(record);
    }
    bool Has(const std::string& name) const { return names_.count(name) != 0; }
    // A run of records that a move slot rewrites: the named record and count - 1 after it.
    void AddRun(int table, const bex::MoveTargetRun& run) {
        if (!run.name || Has(run.name)) return;
        Add(table, run.name, "Idle");
        for (int k = 2; k <= run.count; ++k)
            Add(table, run.name + std::to_string(k), "Idle");
    }
    std::array<std::vector<FmhRecord>, 3>& Tables() { return tables_; }

private:
    std::array<std::vector<FmhRecord>, 3> tables_;
    std::set<std::string> names_;
};

}  // namespace

std::array<std::vector<FmhRecord>, 3> SampleMotionHeaders() {
    SetBuilder set;
    // An edited superstar fights with these headers, so its base moves are the sample
    // wrestlers' own: with only a stance and a walk it could never pin anyone.
    const std::array<std::vector<FmhRecord>, 3> wrestlers = SampleWrestlerMoveHeaders();
    for (const FmhRecord& record : wrestlers[0])
        set.Add(0, record);
    set.Add(0, "Idle", "Idle");
    set.Add(0, "Walk", "Walk");
    for (int type = 0; type < bex::MoveAssigner::kSlotTypes; ++type) {
        for (const bex::MoveSlotTargets& targets : bex::MoveAssigner::Targets(type)) {
            set.AddRun(1, targets.second);
            set.AddRun(2, targets.third);
            set.AddRun(2, targets.thirdMore);
        }
    }
    // Pair moves (third table) end in "_A".
    for (const bex::DefaultMoveTemplateRow& row : bex::DefaultMoveTemplate()) {
        const std::string name = row.name;
        if (set.Has(name)) continue;
        set.Add(name.ends_with("_A") ? 2 : 1, name, "Idle");
    }
    return std::move(set.Tables());
}

std::vector<EditMoveEntry> SampleEditMoves(int table) {
    std::vector<EditMoveEntry> entries;
    if (table == kSampleEmptyEditGroup) return entries;
    for (int e = 0; e < 2; ++e) {
        const char* motion = e == 0 ? "Idle" : "Walk";
        EditMoveEntry entry;
        int k = 0;
        auto name = [&] {
            return "E" + std::to_string(table) + "_" + std::to_string(e) + "_" +
                   std::to_string(k++);
        };
        for (int i = 0; i < kEditEntryRecords.at(table)[0]; ++i)
            entry.second.push_back(Move(name(), motion));
        for (int i = 0; i < kEditEntryRecords.at(table)[1]; ++i)
            entry.third.push_back(Move(name(), motion));
        EditRecord(entry, 0).displayName =
            std::string(kEditGroupLabels.at(static_cast<size_t>(table))) + " " +
            std::to_string(e + 1);
        entries.push_back(std::move(entry));
    }
    AddEditorShowcaseMove(table, entries);
    return entries;
}

std::vector<ArchiveFile> SampleMoveFiles() {
    std::vector<ArchiveFile> files = {{"Fmh\\c000.fmh", FmhBytes(SampleMotionHeaders())}};
    std::vector<std::string> names;
    for (int t = 0; t < bex::EditMoveHeaders::kTables; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "Edit%02d.fmh", t);
        names.push_back(name);
        files.push_back(
            {std::string("Fmh\\EditHeader\\") + name, EditHeaderBytes(t, SampleEditMoves(t))});
    }
    FdaTable list = EditHeaderList(names);
    list.comment = "the EditHeader file of each move slot type";
    files.push_back({"Fda\\EditData\\EditHeaderList.fda", FdaBytes(list)});
    return files;
}

}  // namespace datakit
