#include <algorithm>
#include <cmath>

#include "arena/ring/Ring.h"
#include "arena/ring/RingVertexWrite.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kMatStepTicks = 3.0f;
constexpr float kRopeGateTicks = 2.0f;

// How one screen's cells lie on its picture: a cell lasts `cellTicks`, the picture holds
// `columns` cells a row, and each cell's rectangle is inset by half a texel.
struct CellGrid {
    float period;
    float cellTicks;
    int columns;
    float width;
    float height;
    float insetU;
    float insetV;
};

constexpr CellGrid kUnderGrid = {128.0f, 4.0f, 8, 0.125f, 0.25f, 1.0f / 512.0f, 1.0f / 256.0f};

CellGrid SideGrid(uint8_t style) {
    // Any style but the two known ones shows only the first cell.
    const float period = style == 0 ? 134.0f : style == 1 ? 180.0f : 2.0f;
    return {period, 2.0f, 21, 0.046875f, 0.1875f, 1.0f / 1024.0f, 1.0f / 512.0f};
}

Ring::CellRect CellOf(const CellGrid& grid, uint16_t cell) {
    const auto column = static_cast<float>(cell % grid.columns);
    const auto row = static_cast<float>(cell / grid.columns);
    return {grid.width * column + grid.insetU, grid.width * (column + 1.0f) - grid.insetU,
            grid.height * row + grid.insetV, grid.height * (row + 1.0f) - grid.insetV};
}

void Animate(Ring::ScreenAnimation& screen, const CellGrid& grid, float delta) {
    screen.clock += delta;
    while (screen.clock >= grid.period)
        screen.clock -= grid.period;
    const auto cell = static_cast<uint16_t>(std::floor(screen.clock / grid.cellTicks));
    if (cell != screen.cell) {
        screen.previousCell = screen.cell;
        screen.cell = cell;
        screen.previous = CellOf(grid, screen.previousCell);
        screen.current = CellOf(grid, screen.cell);
    }
    screen.blend = (screen.clock - grid.cellTicks * static_cast<float>(cell)) / grid.cellTicks;
}

float DecayBand(float amplitude) {
    const float size = std::fabs(amplitude);
    if (size > 0.2f) return -0.8f;
    if (size > 0.1f) return -0.9f;
    return -0.95f;
}

}  // namespace

void Ring::Frame() {
    const float delta = Shell().frame.delta;
    while (matClock >= kMatStepTicks) {
        matClock -= kMatStepTicks;
        matDrop *= 0.75f;
        for (size_t v = 0; v < matVertices.size(); ++v) {
            matHeights[v] *= -0.9f;
            matVertices[v].y = matHeights[v];
        }
        CommitRingVertices(matVertexBuffer, matVertices.data(), matVertices.size());
    }
    matClock += delta;
    RopeStep();
    UpdateChains();
    AnimateScreens();
}

void Ring::RopeStep() {
    // The gate opens on every second tick, so a frame of several ticks runs it tick by tick;
    // the ropes then show the offsets of the frame's last tick.
    float left = Shell().frame.delta;
    do {
        const float step = std::min(left, 1.0f);
        for (size_t i = 0; i < ropeAmplitudes.size(); ++i) {
            if (!ropeGate) {
                ropeOffsets[i] = 0.0f;
                continue;
            }
            float& amplitude = ropeAmplitudes[i];
            amplitude *= DecayBand(amplitude);
            ropeOffsets[i] = amplitude > 0.0f ? amplitude * 0.5f : amplitude;
        }
        ropeGateClock += step;
        if (ropeGateClock >= kRopeGateTicks) {
            ropeGateClock = 0.0f;
            ropeGate = 1;
        } else {
            ropeGate = 0;
        }
        left -= step;
    } while (left > 0.0f);
    for (int rope = 0; rope < kRopes; ++rope)
        UpdateRope(rope);
}

void Ring::UpdateChains() {
    // The chain of rope i joins it to the rope of the same height on the next side.
    constexpr std::array<float, 5> kSwing = {0.3f, 0.0f, -0.3f, 0.0f, 0.3f};
    for (size_t i = 0; i < chains.size(); ++i) {
        Chain& chain = chains[i];
        if (chain.vertices.size() < kSwing.size()) continue;
        const float middle = (ropeOffsets[i] + ropeOffsets[(i + 3) % kRopes]) / 2.0f;
        for (size_t v = 0; v < kSwing.size(); ++v)
            chain.vertices[v].y = middle + kSwing[v];
        CommitRingVertices(chain.vertexBuffer, chain.vertices.data(), chain.vertices.size());
    }
}

void Ring::AnimateScreens() {
    const float delta = Shell().frame.delta;
    Animate(sideScreen, SideGrid(Match().rules.tournamentMatch), delta);
    Animate(underScreen, kUnderGrid, delta);
}

}  // namespace bex
