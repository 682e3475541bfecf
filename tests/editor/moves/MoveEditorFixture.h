#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FmhWriter.h"
#include "SampleEditMoveShowcase.h"
#include "editor/MovePlateCounts.h"
#include "editor/WrestlerEditor.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "engine/motion/EditMoves.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {

// An entry of the group's shape whose records name nothing: type 0, no motions, markers "NULL".
inline datakit::EditMoveEntry BlankEntry(int group) {
    datakit::EditMoveEntry entry;
    entry.second.resize(datakit::kEditEntryRecords.at(static_cast<size_t>(group))[0]);
    entry.third.resize(datakit::kEditEntryRecords.at(static_cast<size_t>(group))[1]);
    return entry;
}

inline datakit::FmhRecord& Rec(datakit::EditMoveEntry& entry, size_t k) {
    return datakit::EditRecord(entry, k);
}

// Sets a record's motion to folder "F<k>" and stem "S<k>".
inline void NameMotion(datakit::EditMoveEntry& entry, size_t k) {
    Rec(entry, k).motionFolder = "F" + std::to_string(k);
    Rec(entry, k).motionName = "S" + std::to_string(k);
}

// The group's table as the loader reads it from an EditHeader file written by the data kit.
inline void SetGroup(EditMoveHeaders& headers, int group,
                     const std::vector<datakit::EditMoveEntry>& entries) {
    const std::vector<uint8_t> file = datakit::EditHeaderBytes(group, entries);
    std::string error;
    ASSERT_TRUE(ParseEditHeader(file, group, headers, &error)) << error;
}

// The level-2, level-3 and level-4 plates that lead to the group's leaf.
inline move_tree::Path PathTo(int group) {
    const std::optional<move_tree::Path> path = move_tree::PathTo(group);
    if (!path) {
        ADD_FAILURE() << "no path reaches group " << group;
    }
    return path.value_or(move_tree::Path{});
}

// An editor that has loaded nothing, with the move carousels (plate counts only) and a move
// table of its own: enough for the move tree, the lists and the slots.
struct MoveEditor {
    MoveEditor() {
        for (int k = 0; k < WrestlerEditor::kMovePlateCarousels; ++k)
            editor.movePlateCarousels[static_cast<size_t>(k)] =
                Carousel(move_plates::CarouselPlates(k));
        for (auto& carousel : editor.moveControlCarousels)
            carousel = Carousel(1);
        editor.moveHeaders = &headers;
    }
    ~MoveEditor() { editor.moveHeaders = nullptr; }
    MoveEditor(const MoveEditor&) = delete;
    MoveEditor& operator=(const MoveEditor&) = delete;

    static std::unique_ptr<PlateCarousel> Carousel(int plates) {
        auto carousel = std::make_unique<PlateCarousel>();
        carousel->SetPlateCount(plates);
        return carousel;
    }

    // The path to the group's leaf with the leaf's carousel on `plate`.
    void Open(int group, int plate = 0) {
        editor.Moves().MoveMenuPath() = PathTo(group);
        ASSERT_EQ(editor.Moves().CurrentMoveGroup(), group);
        editor.Moves().MoveLeafCarousel()->current = static_cast<int8_t>(plate);
    }

    void Fill(int group, const std::vector<datakit::EditMoveEntry>& entries) {
        SetGroup(headers, group, entries);
    }

    // n blank entries.
    void Fill(int group, int n) {
        Fill(group, std::vector<datakit::EditMoveEntry>(static_cast<size_t>(n), BlankEntry(group)));
    }

    EditMoveHeaders headers;
    WrestlerEditor editor;
};

}  // namespace bex::test
