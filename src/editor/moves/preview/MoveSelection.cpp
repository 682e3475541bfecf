// Which move or menu situation the preview plays, chosen again at every plate, cursor and page
// change of the moves category.
#include <initializer_list>
#include <string>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/moves/preview/PreviewScene.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

using namespace preview_places;

// Clock values of the timeline's holds; Select uses the earlier three as upper ends of its bands.
constexpr float kLeafHold = 140.0f;
constexpr float kTopHold = 20.0f;
constexpr float kLevel2Hold = 50.0f;
constexpr float kLevel3Hold = 80.0f;
constexpr int kRowsPerPage = 8;

constexpr MovePreview::Placement kMiddle{};
constexpr MovePreview::Placement kFacingBack{0.0f, 0.0f, 0.0f, 180.0f};

bool Any(int group, std::initializer_list<int> groups) {
    for (int g : groups)
        if (g == group) return true;
    return false;
}

// Dives and the taunt from the top rope start on the post of the corner that faces the camera.
bool FromTheTop(int group) {
    return Any(group, {16, 15});
}

}  // namespace

// Away from the leaf hold the clock picks a scene for the menu level; at the hold, the current
// group and move index pick a record's motions. The result is false only for an empty group or an
// index past its table, and the motions then stay as they were.
bool MovePreview::Select() {
    const EditorClock& clock = editor.CategoryClock(EditorCategory::kMoves);
    auto place = [this](int which, const Placement& p) {
        SetPlacement(which, p.x, p.y, p.z, p.facing);
    };
    if (!clock.HeldAt(kLeafHold)) {
        for (int which : {kWrestlerPlacement, kPartnerPlacement, kRingPlacement})
            place(which, kMiddle);
        editor.requests[WrestlerEditor::kPairedMotion] = 0;
        // Each limit belongs to the band below it: 50 still shows the level-2 scene, and anything
        // above it up to 80 the level-3 one. From 140 on without a hold, no branch runs and the
        // motions stay.
        const float t = clock.now;
        if (t <= kTopHold) {
            SetMotions(kStanding, nullptr, nullptr, nullptr, nullptr, nullptr);
        } else if (t <= kLevel2Hold) {
            const PlateCarousel* level2 = editor.menus[WrestlerEditor::kMovesTopMenu].get();
            // A missing carousel asks for scene -1, and a null scene changes nothing.
            if (const PreviewScene* scene = Level2PreviewScene(level2 ? level2->GetCurrent() : -1))
                ShowScene(*scene);
        } else if (t <= kLevel3Hold) {
            SelectLevel3();
        } else if (t < kLeafHold) {
            SelectLevel4();
        }
        return true;
    }

    // Clears the places a former move may have left; the ring gets its place further down, by
    // group.
    place(kWrestlerPlacement, kMiddle);
    place(kPartnerPlacement, kMiddle);
    const int group = editor.Moves().CurrentMoveGroup();
    const uint16_t size = editor.Moves().MoveGroupSize();
    if (size == 0) return false;
    // With the list open the row under the cursor counts: page 2, row 3 is 3 + 8 * 2 = 19.
    // Otherwise it is the move already in the slot.
    const auto index =
        editor.Moves().MoveListOpen()
            ? static_cast<uint16_t>(editor.slotCursor + kRowsPerPage * editor.listPage)
            : editor.Moves().AssignedMoveIndex();
    const Placement onPost{0.0f, kPostHeight, 0.0f, 0.0f};
    if (FromTheTop(group)) {
        place(kWrestlerPlacement, onPost);
        place(kRingPlacement, kCornerRing);
    }
    // Also stops a negative cursor on page 0, since -1 becomes 65535 as uint16_t.
    if (index >= size) return false;
    if (Any(group, {17, 19, 27, 30})) {
        place(kWrestlerPlacement, kFacingBack);
        place(kPartnerPlacement, kFacingBack);
        place(kRingPlacement, kMiddle);
    }
    if (group == 8) {
        place(kWrestlerPlacement, {0.0f, 0.0f, -10.0f, 0.0f});
        place(kRingPlacement, kMiddle);
    } else if (Any(group, {21, 22, 16, 28, 29, 6, 15, 7})) {
        place(kRingPlacement, kCornerRing);
    } else if (Any(group, {33, 34, 32, 5, 10, 12, 13, 11, 4, 14})) {
        place(kRingPlacement, kApronRing);
    } else {
        place(kRingPlacement, kMiddle);
    }

    // Cleared before the return below, so a record without a preview leaves no paired request
    // behind.
    editor.requests[WrestlerEditor::kPairedMotion] = 0;
    const MovePreviewMotions motions = editor.Moves().MoveRecordAt(index).PreviewMotions();
    if (!motions.shown) return true;
    // A step without a motion ends the chain; the first motions stand in with the pose.
    auto name = [](const MoveMotionName& m) { return m.Empty() ? std::string() : m.Path(); };
    // The paths stay in named strings because SetMotions receives pointers into them, which must
    // hold for the whole call.
    const std::string first = name(motions.wrestler[0]);
    const std::string second = name(motions.wrestler[1]);
    const std::string third = name(motions.wrestler[2]);
    const std::string partner = name(motions.partner);
    auto orNull = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    // A paired move whose partner names no motion still shows the partner, standing; an unpaired
    // move passes null instead.
    SetMotions(first.empty() ? kStanding : first.c_str(), orNull(second), orNull(third),
               motions.paired ? (partner.empty() ? kStanding : partner.c_str()) : nullptr, nullptr,
               nullptr);
    // Set only after SetMotions, once both motions of the pair have been handed over.
    editor.requests[WrestlerEditor::kPairedMotion] = motions.paired ? 1 : 0;
    if (!motions.paired && FromTheTop(group)) place(kWrestlerPlacement, onPost);
    return true;
}

}  // namespace bex
