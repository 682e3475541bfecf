/*
 * Checks and plays the caption plate's animation, in which ten pieces, each with its own matrix,
 * fly in and later out. TakeAnimTable accepts the row table and finds where the fly-out set
 * begins. BeginInAnim or BeginOutAnim then picks a set and plays its first tick, and each later
 * Animate call plays one more. Rows hold steps per tick, not positions, so the matrices build up
 * from call to call.
 */
#include <algorithm>
#include <cstring>

#include "arena/overlays/Superimpose.h"
#include "common/DebugText.h"
#include "engine/models/FchTable.h"

namespace bex {

namespace {
constexpr std::array<uint8_t, Superimpose::kPieces> kFlyInMap = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Pieces 2 to 6 share track 2 and so get the same steps; pieces 7, 8 and 9 take tracks 3, 4 and 5,
// which makes six tracks.
constexpr std::array<uint8_t, Superimpose::kPieces> kFlyOutMap = {0, 1, 2, 2, 2, 2, 2, 3, 4, 5};
// Any negative endTick closes a track; this one closes the whole set as well.
constexpr int32_t kSetEnd = -2;

// After a fly-in the plate stays shown; after a fly-out it is hidden.
uint32_t FlagsWhenOver(uint32_t flags) {
    return (flags & CaptionFlag::kStayShown) ? CaptionFlag::kShown : 0;
}
}  // namespace

bool Superimpose::TakeAnimTable(const FchTable& table, const char* file) {
    // Cleared first, so a rejected table leaves anim empty and the Begin calls go straight to the
    // end state.
    anim.clear();
    if (table.rowSize != sizeof(SiAnimRow)) {
        DebugLine("Superimpose::Load: %s: rows of %u bytes; the animation needs rows of %zu", file,
                  table.rowSize, sizeof(SiAnimRow));
        return false;
    }
    std::vector<SiAnimRow> rows(table.rowCount);
    if (!rows.empty()) std::memcpy(rows.data(), table.rows, rows.size() * sizeof(SiAnimRow));

    // Every track the two sets use must be closed inside the table, so the walks stay in it.
    uint32_t row = 0;
    int flyInTracks = 0;
    bool setEnd = false;
    for (; row < rows.size() && !setEnd; ++row) {
        if (rows[row].endTick >= 0) continue;
        ++flyInTracks;
        setEnd = rows[row].endTick == kSetEnd;
    }
    if (!setEnd || flyInTracks < kFlyInTracks) {
        DebugLine(
            "Superimpose::Load: %s: the fly-in set closes %d tracks%s; it needs %d ending "
            "with a -2 row",
            file, flyInTracks, setEnd ? "" : " and has no -2 row", kFlyInTracks);
        return false;
    }
    // The loop has already stepped past the -2 row: with that row at index 29, the fly-out set
    // starts at 30.
    const uint32_t second = row;
    const auto flyOutTracks = std::count_if(rows.begin() + second, rows.end(),
                                            [](const SiAnimRow& r) { return r.endTick < 0; });
    if (flyOutTracks < kFlyOutTracks) {
        DebugLine("Superimpose::Load: %s: the fly-out set closes %d tracks; it needs %d", file,
                  static_cast<int>(flyOutTracks), kFlyOutTracks);
        return false;
    }
    anim = std::move(rows);
    secondSetStart = second;
    return true;
}

void Superimpose::StartSet(uint32_t start, const std::array<uint8_t, kPieces>& map) {
    tick = 0;
    setStart = start;
    // Only the address is kept, so the map must outlive the animation, as the constants above do.
    pieceTracks = &map;
    trackCount = *std::max_element(map.begin(), map.end()) + 1;
    uint32_t row = start;
    for (int t = 0; t < trackCount; ++t) {
        trackRows[t] = row;
        while (row < anim.size() && anim[row].endTick >= 0)
            ++row;
        ++row;
    }
}

void Superimpose::BeginInAnim() {
    // Without an animation the plate stands where it is.
    if (anim.empty()) {
        flags = FlagsWhenOver(flags);
        return;
    }
    StartSet(0, kFlyInMap);
    for (Matrix& piece : pieces)
        piece = Matrix::Identity();
    Animate();
}

void Superimpose::BeginOutAnim() {
    if (anim.empty()) {
        flags = FlagsWhenOver(flags);
        return;
    }
    // The fly-out goes on from where the fly-in left the pieces.
    StartSet(secondSetStart, kFlyOutMap);
    Animate();
}

void Superimpose::Animate() {
    if (!(flags & CaptionFlag::kAnimating) || !pieceTracks || anim.empty()) return;
    for (int p = 0; p < kPieces; ++p) {
        const SiAnimRow& r = anim[trackRows[(*pieceTracks)[p]]];
        if (r.endTick < 0) continue;
        Matrix& m = pieces[p];
        m.m[3][0] += r.xStep;
        m.m[3][1] += r.yStep;
        m.m[0][0] += r.xScaleStep;
        m.m[1][1] += r.yScaleStep;
        // Without a turn the product with the identity would change nothing.
        if (r.yTurn != 0.0f && r.xTurn != 0.0f) {
            m = Matrix::RotationY(r.yTurn) * Matrix::RotationX(r.xTurn) * m;
        } else if (r.yTurn != 0.0f) {
            m = Matrix::RotationY(r.yTurn) * m;
        } else if (r.xTurn != 0.0f) {
            m = Matrix::RotationX(r.xTurn) * m;
        }
    }
    bool over = true;
    for (int t = 0; t < trackCount; ++t) {
        const int32_t end = anim[trackRows[t]].endTick;
        // endTick is inclusive: a first row with endTick 4 is applied on ticks 0 to 4, five times,
        // and the next row takes over at tick 5. A closing row is not passed, so a finished track
        // rests on it.
        if (end >= 0 && end <= tick) ++trackRows[t];
        // This looks at the row after the move, so the flags change in the same call that plays
        // the last step.
        if (anim[trackRows[t]].endTick >= 0) over = false;
    }
    ++tick;
    if (over) flags = FlagsWhenOver(flags);
}

}  // namespace bex
