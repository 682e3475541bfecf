#include <array>

#include "arena/crowd/CrowdParts.h"
#include "arena/crowd/CrowdShapes.h"
#include "engine/EngineObjects.h"

namespace bex {

namespace {

constexpr int kCrowdBanksQuadsPerBank = CrowdBanks::kVerticesPerBank / 4;
constexpr int kQuadsPerRow = 10;
constexpr float kCell = 1.0f / 16.0f;
constexpr float kFrameRow = 1.0f / 8.0f;

// Runs fn(vertices) on the locked buffer; nothing when it cannot be locked.
template <class Fn>
void WithVertices(uint32_t buffer, Fn&& fn) {
    if (!buffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(buffer, 0, 0, &data, 0) != DeviceResult::Ok) return;
    fn(static_cast<WhiteVertex*>(data));
    graphics.UnlockVertexBuffer(buffer, true);
}

void SetRow(WhiteVertex* quad, int frame) {
    const float top = static_cast<float>(frame) * kFrameRow;
    const float bottom = static_cast<float>(frame + 1) * kFrameRow;
    quad[0].v = quad[1].v = top;
    quad[2].v = quad[3].v = bottom;
}

// Bank b's quads stand in two rows facing the point the bank turns about, the back row
// further out and higher; the whole bank is turned by its angle.
void BuildBank(int b, WhiteVertex* out, uint32_t colour) {
    const float turn = CrowdBanks::kTurns[b];
    for (int j = 0; j < kCrowdBanksQuadsPerBank; ++j) {
        const int row = j / kQuadsPerRow;
        const float centre = (static_cast<float>(j % kQuadsPerRow) - 4.5f) * 9.0f;
        const float distance = -170.0f - 15.0f * static_cast<float>(row);
        const float bottom = 25.0f + 14.0f * static_cast<float>(row), top = bottom + 17.0f;
        const float u = static_cast<float>((j * 5 + b * 3) % 16) * kCell;
        // Seen from the turning point, +x is on the left.
        const float xs[4] = {centre + 4.0f, centre - 4.0f, centre + 4.0f, centre - 4.0f};
        const float ys[4] = {top, top, bottom, bottom};
        const float us[4] = {u, u + kCell, u, u + kCell};
        WhiteVertex* quad = out + j * 4;
        for (int i = 0; i < 4; ++i) {
            float x = xs[i], z = distance;
            RotateXZ(x, z, turn);
            SetWhiteVertex(quad[i], x, ys[i], z, us[i], 0.0f);
            quad[i].diffuse = colour;
        }
        SetRow(quad, 0);
    }
}

}  // namespace

bool CrowdBanks::Init(uint32_t packedColour, int16_t& presetCounter) {
    Release();
    std::array<WhiteVertex, kVertices> vertices{};
    for (int b = 0; b < kBanks; ++b)
        BuildBank(b, &vertices[static_cast<size_t>(b) * kVerticesPerBank], packedColour);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kDynamic, kVertexFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(vertexBuffer, vertices.data(),
                                             static_cast<uint32_t>(sizeof vertices))) {
        vertexBuffer = 0;
        return false;
    }
    for (CrowdCycle& cycle : cycles)
        cycle.Reset(presetCounter);
    return true;
}

void CrowdBanks::Release() {
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
}

void CrowdBanks::SetColour(uint32_t packedColour) {
    WithVertices(vertexBuffer, [packedColour](WhiteVertex* vertices) {
        for (int i = 0; i < kVertices; ++i)
            vertices[i].diffuse = packedColour;
    });
}

void CrowdBanks::Step(int chanceA, int chanceB) {
    // The cycles step whether or not there is a buffer to show them: the random numbers they
    // draw must not depend on the device.
    for (CrowdCycle& cycle : cycles)
        cycle.Step(chanceA, chanceB);
    WithVertices(vertexBuffer, [this](WhiteVertex* vertices) {
        for (int q = 0; q < kCycles; ++q)
            SetRow(vertices + q * 4, cycles[static_cast<size_t>(q)].frame);
    });
}

}  // namespace bex
