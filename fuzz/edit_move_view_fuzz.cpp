// Any bytes as the table of one edit move group, through what the editor reads of it: every
// record's view (status, name, preview motions), the list's page count and cursor, and the
// assignment of the row under the cursor. Input: group (mod 35), leaf plate, list page, row,
// preset mode, the slot's stored id (two bytes), the table's count (two bytes), then the
// entries. Texts stay within their fields, a record past the table is never read, and an id is
// only ever assigned below the group's size.
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "FmhWriter.h"
#include "FuzzSeeds.h"
#include "SampleMoves.h"
#include "editor/MovePlateCounts.h"
#include "editor/WrestlerEditor.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "engine/motion/EditMoves.h"
#include "frontend/widgets/PlateCarousel.h"

namespace {

constexpr size_t kHeader = 9;
// Enough records to reach every field of the widest entry without slowing the fuzzer.
constexpr uint16_t kRecordsRead = 40;

std::vector<uint8_t> Seed(uint8_t group, uint8_t plate, uint8_t page, uint8_t row, uint8_t id,
                          std::vector<datakit::EditMoveEntry> entries) {
    // The EditHeader file without its two leading words: count, then the entries.
    std::vector<uint8_t> file = datakit::EditHeaderBytes(group, entries);
    std::vector<uint8_t> seed = {group, plate, page, row, 0, id, 0};
    seed.insert(seed.end(), file.begin() + 8, file.end());
    return seed;
}

std::unique_ptr<bex::PlateCarousel> Carousel(int plates) {
    auto carousel = std::make_unique<bex::PlateCarousel>();
    carousel->SetPlateCount(plates);
    return carousel;
}

bex::move_tree::Path PathTo(int group) {
    const std::optional<bex::move_tree::Path> path = bex::move_tree::PathTo(group);
    if (!path) std::abort();
    return *path;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (uint8_t group : {0, 16, 17, 19, 27, 1}) {
        const std::vector<datakit::EditMoveEntry> entries = datakit::SampleEditMoves(group);
        seeds.push_back(Seed(group, 2, 0, 2, 1, entries));
        std::vector<uint8_t> cut = Seed(group, 9, 0, 1, 7, entries);
        cut.resize(cut.size() - 300);
        seeds.push_back(cut);
    }
    seeds.push_back(Seed(9, 0, 0, 0, 0, {}));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const int group = data[0] % bex::EditMoveHeaders::kTables;
    static bex::WrestlerEditor& editor = []() -> bex::WrestlerEditor& {
        static bex::WrestlerEditor e;
        for (int k = 0; k < bex::WrestlerEditor::kMovePlateCarousels; ++k)
            e.movePlateCarousels[static_cast<size_t>(k)] =
                Carousel(bex::move_plates::CarouselPlates(k));
        for (auto& carousel : e.moveControlCarousels)
            carousel = Carousel(1);
        return e;
    }();
    bex::EditMoveHeaders headers;
    headers.counts[static_cast<size_t>(group)] = static_cast<uint16_t>(data[7] | data[8] << 8);
    headers.entries[static_cast<size_t>(group)].assign(data + kHeader, data + size);
    editor.moveHeaders = &headers;
    editor.Moves().MoveMenuPath() = PathTo(group);
    editor.Moves().MoveLeafCarousel()->current = static_cast<int8_t>(data[1] % 12);
    editor.listPage = data[2];
    editor.slotCursor = static_cast<int8_t>(data[3]);
    editor.Moves().SetMovePresetMode(data[4] & 1);
    editor.wrestler.moveIds.fill(static_cast<uint16_t>(data[5] | data[6] << 8));

    const uint16_t groupSize = editor.Moves().MoveGroupSize();
    Check(groupSize <= headers.counts[static_cast<size_t>(group)]);
    for (uint16_t i = 0; i < groupSize && i < kRecordsRead; ++i) {
        const bex::MoveRecordView view = editor.Moves().MoveRecordAt(i);
        Check(!view.Empty());
        Check(view.DisplayName().size() <= 24);
        Check(bex::RatingLetter(view.Power()) != 0);
        Check(view.Type() == 2 || view.StepKind() == 0);
        const bex::MovePreviewMotions motions = view.PreviewMotions();
        for (const bex::MoveMotionName& motion : motions.wrestler)
            Check(motion.folder.size() <= 16 && motion.stem.size() <= 16);
        Check(motions.shown == view.HasStatus());
    }
    Check(editor.Moves().MoveRecordAt(groupSize).Empty());
    Check(editor.Moves().MoveListPageCount() >= 1);

    const uint16_t assigned = editor.Moves().AssignedMoveIndex();
    editor.Moves().PlaceListCursorOnAssigned();
    const int cursor = editor.listPage * 8 + editor.slotCursor;
    Check(cursor == 0 ||
          (!editor.Moves().MovePresetMode() && cursor == assigned && assigned < groupSize));

    editor.listPage = data[2];
    editor.slotCursor = static_cast<int8_t>(data[3]);
    const auto before = editor.wrestler.moveIds;
    if (editor.Moves().AssignMoveFromList()) {
        const int slot = editor.Moves().CurrentMoveSlot();
        Check(slot >= 0 && editor.wrestler.moveIds[static_cast<size_t>(slot)] < groupSize);
    } else {
        Check(editor.wrestler.moveIds == before);
    }
    editor.Moves().ApplyMovePreset();
    editor.moveHeaders = nullptr;
    return 0;
}
