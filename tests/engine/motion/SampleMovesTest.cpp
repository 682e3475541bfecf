#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleMoves.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Lines of loaders that did not find or could not read a file.
std::vector<std::string> FailedLoads(const DebugCapture& debug) {
    std::vector<std::string> failed;
    for (const std::string& line : debug.lines) {
        for (const char* mark : {"Load Failed", "Error", "MoveAssigner"}) {
            if (line.find(mark) != std::string::npos) {
                failed.push_back(line);
                break;
            }
        }
    }
    return failed;
}

// The match loaders read the shared motion headers and the edit moves on demand, so the test
// loads them as they do: assign a move to every slot, link the set and build its move table.
TEST(SampleInstall, BootsAndLoadsTheMoveFilesWithoutAFailedLoad) {
    DebugCapture debug;
    BootedGame booted;
    EXPECT_EQ(FailedLoads(debug), std::vector<std::string>{}) << "during the boot";
    ModelManager& models = booted.Game().models;

    EditMoveHeaders* edit = LoadEditMoveHeaders();
    ASSERT_NE(edit, nullptr);
    for (int t = 0; t < EditMoveHeaders::kTables; ++t) {
        if (t == datakit::kSampleEmptyEditGroup) {
            EXPECT_EQ(edit->counts[t], 0) << "the editor's empty group";
        } else
            EXPECT_GT(edit->counts[t], 0) << "edit table " << t;
    }
    MotionHeaders* base = LoadFMH_Base("c000.fmh");
    ASSERT_NE(base, nullptr);
    for (int t = 0; t < 3; ++t)
        EXPECT_GT(base->counts[t], 0) << "table " << t;
    // An edited superstar fights with these headers: its base moves (pins among them) must be
    // all a sample wrestler's.
    for (const auto& [name, index] : {std::pair{"B136", 136}, std::pair{"B404", 404}}) {
        const MoveRef ref = base->Find(name);
        EXPECT_EQ(ref.table, 0) << name;
        EXPECT_EQ(ref.index, index) << name;
    }

    models.assignerBase = base;
    models.assignerEditHeaders = edit;
    MoveAssigner assigner(models);
    for (int type = 0; type < MoveAssigner::kSlotTypes; ++type) {
        const std::vector<MoveSlotTargets>& kinds = MoveAssigner::Targets(type);
        for (size_t kind = 0; kind < kinds.size(); ++kind) {
            const MoveSlotTargets& targets = kinds[kind];
            for (const auto& [table, run] :
                 {std::pair{1, targets.second}, std::pair{2, targets.third},
                  std::pair{2, targets.thirdMore}}) {
                if (!run.name) continue;
                const auto [found, index] = assigner.FindHeader(run.name);
                EXPECT_EQ(found, table) << run.name;
                EXPECT_LE(index + run.count, base->counts[table]) << run.name;
            }
        }
    }
    std::vector<uint16_t> selection(MoveAssigner::kSelectionSize);
    for (size_t i = 0; i < selection.size(); ++i)
        selection[i] = static_cast<uint16_t>(i % 2);
    models.assignerSelection = selection.data();
    EXPECT_TRUE(assigner.AssignAll());

    MotionHeaders* linked = LoadFMH(base);
    ASSERT_NE(linked, nullptr);
    for (int t = 0; t < 3; ++t) {
        for (const DescB& record : linked->records[t])
            EXPECT_NE(record.pFMO, nullptr) << record.name << " has no motion";
    }
    DefaultMoveTable* moves = LoadFCH();
    ASSERT_NE(moves, nullptr);
    for (int i = 0; i < moves->count; ++i)
        EXPECT_EQ(moves->Record(i)->name, DefaultMoveTemplate()[i].name) << "entry " << i;
    EXPECT_EQ(FailedLoads(debug), std::vector<std::string>{});

    models.FreeList(moves);
    models.FreeMotionHeaders(linked);
    models.assignerSelection = nullptr;
    models.FreeFMH(base);
    models.assignerEditHeaders = nullptr;
    FreeEditMoveHeaders(edit);
}

}  // namespace
}  // namespace bex::test
