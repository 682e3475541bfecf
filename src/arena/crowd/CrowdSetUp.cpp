/*
 * Prepares blocks and groups of spectators and steps their animation cycles. Each Init stores the
 * placement, works out five points around the figures and resets the cycles with a counter passed
 * by reference from one reset to the next, so the order of set-up calls can affect the result.
 */
#include "arena/crowd/CrowdParts.h"
#include "shell/ShellObjects.h"

namespace bex {

bool CrowdBlock::Init(const Vec3& at, int rowCount, int columnCount, float defaultFacingDegrees,
                      int16_t& presetCounter) {
    // A refused size leaves the block as it was.
    if (rowCount <= 0 || columnCount <= 0 || rowCount * columnCount > kMaxCells) return false;
    origin = at;
    rows = rowCount;
    columns = columnCount;
    facing = defaultFacing = defaultFacingDegrees;
    // Measured between the outermost figures, hence one step fewer than columns: 16 columns span
    // 120.
    const float width = kColumnStep * static_cast<float>(columns - 1);
    const float depth = kRowStep * static_cast<float>(rows - 1);
    points = {{{at.x, at.y, at.z},
               {at.x + width, at.y, at.z},
               {at.x, at.y, at.z + depth},
               {at.x + width, at.y, at.z + depth},
               {at.x + 0.5f * width, at.y, at.z + 0.5f * depth}}};
    // Only the cells in use are reset.
    for (int i = 0; i < CellCount(); ++i)
        cells[static_cast<size_t>(i)].Reset(presetCounter);
    inView = false;
    // Far beyond the reach that StartCheer tests, so no cheer starts until a real distance is set.
    watchedDistance = 1.0e9f;
    watched = {};
    watching = false;
    cheerTimer = 0;
    turnCounter = 0;
    world = Matrix::Identity();
    return true;
}

void CrowdBlock::Step(int chanceA, int chanceB) {
    for (int i = 0; i < CellCount(); ++i)
        cells[static_cast<size_t>(i)].Step(chanceA, chanceB);
}

void CrowdGroup::Init(const Vec3& at, const Vec3& stepVector, uint8_t groupSide,
                      int16_t& presetCounter) {
    origin = at;
    step = stepVector;
    side = groupSide;
    constexpr float kLast = kFigures - 1;
    constexpr float kTall = 20.0f;
    // The twentieth figure stands 19 steps from the first.
    const Vec3 last{at.x + step.x * kLast, at.y + step.y * kLast, at.z + step.z * kLast};
    points = {
        {at,
         last,
         {at.x, at.y + kTall, at.z},
         {last.x, last.y + kTall, last.z},
         {0.5f * (at.x + last.x), 0.5f * (at.y + last.y) + 0.5f * kTall, 0.5f * (at.z + last.z)}}};
    for (CrowdCycle& cycle : cycles)
        cycle.Reset(presetCounter);
    GameRandom& random = Shell().random;
    for (size_t j = 0; j < figures.size(); ++j) {
        uint8_t figure = 0;
        do {
            // Repeats until the figure differs from its left neighbour, so the count of random
            // numbers used varies.
            figure = static_cast<uint8_t>(random.Next() % 12);
        } while (j > 0 && figure == figures[j - 1]);
        figures[j] = figure;
    }
    inView = false;
}

void CrowdGroup::Step(int chanceA, int chanceB) {
    for (CrowdCycle& cycle : cycles)
        cycle.Step(chanceA, chanceB);
}

}  // namespace bex
