#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveEditorFixture.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/preview/PreviewWrestler.h"
#include "engine/motion/MotionEntry.h"
#include "match/MatchObjects.h"

namespace bex::test {

// The editor editing a new superstar, its preview and partner loaded, with a move table of the
// test's own in place of the sample's.
class MovePreviewTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        ASSERT_TRUE(E().Preview().Loaded());
        sampleHeaders_ = E().moveHeaders;
        E().moveHeaders = &headers;
    }
    void TearDown() override { E().moveHeaders = sampleHeaders_; }

    EditorClock& MoveClock() { return E().CategoryClock(EditorCategory::kMoves); }
    WrestlerSlot& Slot(int slot) { return Match().wrestlers.slots[static_cast<size_t>(slot)]; }
    PoseBlock& Pose(int slot) { return Slot(slot).status->pose; }
    MovePreview::State& State() { return E().MoveScene().Shown(); }

    // The leaf of the group held at 140, its table the entries, move 0 in the leaf's first slot.
    void AtLeaf(int group, const std::vector<datakit::EditMoveEntry>& entries) {
        SetGroup(headers, group, entries);
        E().Moves().MoveMenuPath() = PathTo(group);
        E().Moves().MoveLeafCarousel()->current = 0;
        E().wrestler.moveIds[static_cast<size_t>(move_tree::FirstSlot(group))] = 0;
        E().Moves().MoveListOpen() = 0;
        MoveClock().Set(140.0f);
    }

    static std::string Stem(const MotionEntry* motion) { return motion ? motion->name : "-"; }
    std::vector<std::string> WrestlerStems() {
        std::vector<std::string> stems;
        for (const MotionEntry* motion : State().wrestlerMotions)
            stems.push_back(Stem(motion));
        return stems;
    }

    EditMoveHeaders headers;

private:
    EditMoveHeaders* sampleHeaders_ = nullptr;
};

// A record's motion as folder and stem.
inline void SetMotion(datakit::EditMoveEntry& entry, size_t k, const char* folder,
                      const char* stem) {
    Rec(entry, k).motionFolder = folder;
    Rec(entry, k).motionName = stem;
}

}  // namespace bex::test
