/*
 * Turns spectators into sprites in a quad batcher. A block walks its cells from far to near, picks
 * a picture by view direction, and adds the figure, a sign if one is held and perhaps a camera
 * flash; a group adds its row with one fixed picture set. Both read quad shapes from the
 * audience's shape buffer and ask Audience::ColourAt for the light. Drawing a block also changes
 * it: cells take new view directions and may start cheering, which uses up random numbers.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "arena/ArenaObjects.h"
#include "arena/crowd/Audience.h"
#include "arena/crowd/CrowdParts.h"
#include "arena/crowd/CrowdSprites.h"
#include "engine/device/QuadBatcher.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace CrowdShapes;

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// One view direction per 22.5 degrees.
constexpr float kViewStep = 0.044444446f;
// The figure picture of a view direction: five pictures, mirrored on the way back round.
constexpr int kViewPictures[kViews] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0};
constexpr int kCrowdDrawPicturesPerSet = 5;
constexpr int kCrowdDrawFigureSets = 3;
constexpr uint8_t kCrowdDrawFigureKey = 1;
constexpr uint8_t kCrowdDrawSignKey = 2;
constexpr float kWatchReach = 200.0f;
constexpr float kCheerReach = 30.0f;
constexpr int kTopPosition = 2;
constexpr float kFlashRaisedHigh = 15.0f;
constexpr float kFlashRaised = 10.0f;

// The sum of both angles is brought into 0..360 and cut into 16 views. Heading 350 and facing 90
// make 440, then 80, which is view 3.
int ViewOf(float heading, float facing) {
    float angle = std::fmod(heading + facing, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    // Also refuses NaN.
    if (!(angle >= 0.0f && angle < 360.0f)) return 0;
    // The step is rounded slightly up, so an angle just under 360 can multiply out to 16, one past
    // the last view.
    return std::min(static_cast<int>(angle * kViewStep), kViews - 1);
}

int FrameOf(const CrowdCycle& cycle) {
    return std::clamp<int>(cycle.frame, 0, kFrames - 1);
}

bool HoldsSign(const CrowdCycle& cycle) {
    // Only these three presets hold up a sign.
    return cycle.preset == 0 || cycle.preset == 7 || cycle.preset == 15;
}

void AddQuad(QuadBatcher& batcher, uint8_t key, const TextureEntry* texture,
             const ColouredVertex* shape, const Matrix& turn, const Vec3& at, uint32_t colour) {
    // Tested before a quad is requested, so a missing shape takes no place in the batch.
    if (!shape) return;
    // A full batch drops the rest of the frame's sprites.
    if (Quad* quad = batcher.AddQuad())
        PlaceCrowdQuad(*quad, key, texture, shape, turn, at, colour);
}

}  // namespace

void CrowdBlock::Draw(Audience& audience, QuadBatcher& batcher, float cameraHeading, int phase) {
    CameraFlashes& flashes = Arena().flashes;
    const CrowdShapeReader shapes(audience.shapeBuffer);
    const int view = ViewOf(cameraHeading, facing);
    // Turns the figures' front (+x) and their signs to where the block faces; the view
    // direction picks the picture that shows them from the camera's side.
    world = Matrix::RotationY(facing * kDegrees);
    // The drawing order depends on the camera alone, so the heading is wrapped again here without
    // the block's facing.
    float heading = std::fmod(cameraHeading, 360.0f);
    if (heading < 0.0f) heading += 360.0f;
    // Advances once per draw and returns to 0 after 63.
    turnCounter = static_cast<uint8_t>((turnCounter + 1) & 63);

    // Back to front: the far rows and columns lie the way the camera looks.
    const bool rowsDown = heading < 180.0f;
    // At heading 45 rows and columns both run from the highest index down; at 200 both run
    // upwards.
    const bool columnsDown = heading < 90.0f || heading >= 270.0f;
    const int rowCount = std::clamp(rows, 0, kMaxCells);
    const int columnCount = std::clamp(columns, 0, kMaxCells);
    for (int i = 0; i < rowCount; ++i) {
        const int row = rowsDown ? rowCount - 1 - i : i;
        for (int j = 0; j < columnCount; ++j) {
            const int column = columnsDown ? columnCount - 1 - j : j;
            const int index = row * columnCount + column;
            // Rows and columns are clamped separately, so their product can still exceed the
            // cells.
            if (index >= kMaxCells) continue;
            CrowdCycle& cell = cells[static_cast<size_t>(index)];
            // The field named cleared holds the view last taken. Cells with different phases
            // refresh on different draws, so a turning camera does not flip the whole block at
            // once.
            if (cell.phase == turnCounter) cell.cleared = static_cast<uint8_t>(view);
            const int cellView = cell.cleared % kViews;
            const Vec3 at{origin.x + static_cast<float>(column) * kColumnStep, origin.y,
                          origin.z + static_cast<float>(row) * kRowStep};

            // Runs before the frame is read, so a cheer that starts now shows in this draw.
            StartCheer(cell, at, phase);
            const uint32_t colour = audience.ColourAt(at.x, at.z);
            // Neighbours in a row get different sets. Set 2 seen from view 5 uses picture 3, which
            // is texture 13.
            const int set = index % kCrowdDrawFigureSets;
            const TextureEntry* figure = audience.crowdTextures[static_cast<size_t>(
                set * kCrowdDrawPicturesPerSet + kViewPictures[cellView])];
            // Views 1 to 6 share their pictures with views 9 to 14 and are told apart by
            // mirroring.
            const bool mirrored = cellView >= 1 && cellView <= 6;
            AddQuad(batcher, kCrowdDrawFigureKey, figure,
                    shapes.QuadAt(FigureVertex(cellView, FrameOf(cell), mirrored)), world, at,
                    colour);
            if (HoldsSign(cell) && cell.group < Audience::kSigns) {
                // A sign whose picture is missing is left out.
                if (const TextureEntry* picture = audience.signPictures[cell.group]) {
                    for (bool back : {false, true})
                        AddQuad(batcher, kCrowdDrawSignKey, picture,
                                shapes.QuadAt(SignVertex(back)), world, at, colour);
                }
            }
            if (flashes.ShouldFlash()) {
                const float raise = cell.position == kTopPosition ? kFlashRaisedHigh : kFlashRaised;
                flashes.Add(at.x, at.y + raise, at.z);
            }
        }
    }
}

// Starts or restarts a cheer, only in phase 2 and only for cells close to the watched position.
// The negated comparison also turns away a distance that is not a number.
void CrowdBlock::StartCheer(CrowdCycle& cell, const Vec3& cellPosition, int phase) {
    if (phase != 2 || !(watchedDistance < kWatchReach)) return;
    float distance = 0.0f;
    if (!IsNearXZBox(cellPosition, watched, kCheerReach, distance)) return;
    GameRandom& random = Shell().random;
    if (cell.target == 0) {
        // A cell that is not yet cheering has one chance in ten at each draw.
        if (random.Next() % 10 != 0) return;
        cell.target = 2;
        cell.position = 1;
        cell.stepSign = 1;
        cell.frame = 0;
        cell.direction = 1;
        // The rate falls between 50 and 169.
        cell.rate = static_cast<int16_t>(random.Next() % 120 + 50);
    } else if (cell.frame == 0) {
        // A cell that already has a target is sent forward again once it is back at frame 0.
        cell.frame = 1;
        cell.direction = 1;
    }
}

void CrowdGroup::Draw(Audience& audience, QuadBatcher& batcher) {
    const CrowdShapeReader shapes(audience.shapeBuffer);
    // An unknown side uses the left set, which keeps the texture index in range.
    const int set = side < kGroupSets ? static_cast<int>(side) : static_cast<int>(kLeft);
    const TextureEntry* texture =
        audience.crowdTextures[static_cast<size_t>(set * kCrowdDrawPicturesPerSet)];
    // Groups are not turned, and their picture ignores the camera.
    const Matrix identity = Matrix::Identity();
    for (int i = 0; i < kFigures; ++i) {
        const Vec3 at = origin + step * static_cast<float>(i);
        // The figures share one texture; the figure number selects the shape, so it must stay
        // below kGroupFigures.
        const int figure = std::min<int>(figures[static_cast<size_t>(i)], kGroupFigures - 1);
        const int frame = FrameOf(cycles[static_cast<size_t>(i)]);
        AddQuad(batcher, kCrowdDrawFigureKey, texture,
                shapes.QuadAt(GroupVertex(set, figure, frame)), identity, at,
                audience.ColourAt(at.x, at.z));
    }
}

}  // namespace bex
