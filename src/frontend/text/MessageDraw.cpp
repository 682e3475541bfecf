#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/EngineObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/text/MessageLayout.h"
#include "frontend/text/MessageText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kMessageDrawStride = sizeof(MessageVertex);
// The immediate draw joins its glyphs into one strip: the four corners, then the bottom-right
// corner again and the next glyph's top-left.
constexpr size_t kStripSlots = 6;
constexpr size_t kMeshSlots = 4;
// One message of the front end's file is set a little wider after this glyph.
constexpr int kWiderMessage = 5;
constexpr int kWiderAfterGlyph = 471;
constexpr float kWiderBy = 0.65f;

MessageVertex Corner(float x, float y, uint32_t colour, float u, float v) {
    MessageVertex vertex;
    vertex.x = x;
    vertex.y = y;
    vertex.colour = colour;
    vertex.u = u;
    vertex.v = v;
    return vertex;
}

// A glyph's corners; a glyph without a quad gives none.
int Corners(const MessageQuad& q, const uint32_t (&colours)[4], MessageVertex* out) {
    if (!q.drawn) return 0;
    out[0] = Corner(q.left, q.top, colours[0], q.u0, q.v0);
    out[1] = Corner(q.right, q.top, colours[1], q.u1, q.v0);
    out[2] = Corner(q.left, q.bottom, colours[2], q.u0, q.v1);
    out[3] = Corner(q.right, q.bottom, colours[3], q.u1, q.v1);
    return 4;
}

// A join vertex: the corner's place and colour, without sheet coordinates.
MessageVertex Join(const MessageVertex& corner) {
    return Corner(corner.x, corner.y, corner.colour, 0, 0);
}

// Six slots a glyph. The slots of a glyph without a quad all stand on a join point (the next
// quad's top-left, else the last quad's bottom-right), so that every triangle through them has
// no area instead of reaching to the origin.
std::vector<MessageVertex> StripVertices(const MessageBlock& block) {
    const size_t n = block.quads.size();
    std::vector<MessageVertex> slots(n * kStripSlots);
    std::vector<bool> drawn(n);
    for (size_t i = 0; i < n; ++i)
        drawn[i] = Corners(block.quads[i], block.colours, &slots[i * kStripSlots]) > 0;
    const MessageVertex* nextTopLeft = nullptr;
    size_t lastDrawn = n;
    for (size_t i = n; i-- > 0;) {
        MessageVertex* glyph = &slots[i * kStripSlots];
        if (drawn[i]) {
            glyph[4] = Join(glyph[3]);
            glyph[5] = Join(nextTopLeft ? *nextTopLeft : glyph[3]);
            nextTopLeft = &glyph[0];
            if (lastDrawn == n) lastDrawn = i;
        } else if (nextTopLeft) {
            std::fill_n(glyph, kStripSlots, Join(*nextTopLeft));
        }
    }
    if (lastDrawn == n) return slots;
    const MessageVertex end = Join(slots[lastDrawn * kStripSlots + 3]);
    for (size_t i = lastDrawn + 1; i < n; ++i)
        std::fill_n(&slots[i * kStripSlots], kStripSlots, end);
    return slots;
}

}  // namespace

bool MessageText::DrawMessage3D(int number, const Matrix& world, float alpha) {
    const MessageRecord* record = Record(number);
    if (!record) return false;
    if (log) log->push_back({TextDraw::Kind::kMessage, {}, number, boxWidth, boxHeight, world});
    MessageLayoutRules rules;
    rules.extraLarge = MessageLayoutRules::ExtraLarge::kSecondHalf;
    rules.firstGlyphPlain = true;
    if (number == kWiderMessage) {
        rules.widerAfter = kWiderAfterGlyph;
        rules.widerBy = kWiderBy;
    }
    const MessageBlock block = LayOutMessage(*record, Glyphs(number), boxWidth, alpha, rules);
    const std::vector<MessageVertex> slots = StripVertices(block);
    lastHeight = block.height;
    const auto n = static_cast<uint32_t>(block.quads.size());
    if (n == 0) return true;

    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    const auto bytes = static_cast<uint32_t>(slots.size() * kMessageDrawStride);
    if (graphics.LockVertexBuffer(textBuffer, 0, bytes, &data, 0) != DeviceResult::Ok) return true;
    std::memcpy(data, slots.data(), bytes);
    graphics.UnlockVertexBuffer(textBuffer, true);

    RenderDevice* device = Shell().app.Device();
    if (!device) return true;
    ApplyTextState(true);
    ApplyTextMaterial();
    const MessagePlacement place = PlaceMessage(*record, block, boxWidth, boxHeight, centred == 1);
    Matrix scale, shift;
    MatrixScratch::Scale(scale, place.scaleX, place.scaleY, 1.0f);
    MatrixScratch::Translate(shift, place.shiftX, place.shiftY, 0.0f);
    device->SetTransform(TransformType::World, scale * shift * world);
    graphics.SetStreamSource(0, textBuffer, kMessageDrawStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 6 * n - 4);
    RestoreTextState();
    return true;
}

bool MessageText::BuildMessageMesh(MenuTextMesh& mesh, int number, float alpha) {
    const MessageRecord* record = Record(number);
    if (!record) return false;
    const MessageBlock block =
        LayOutMessage(*record, Glyphs(number), boxWidth, alpha, MessageLayoutRules{});
    const MessagePlacement place = PlaceMessage(*record, block, boxWidth, boxHeight, true);
    const auto n = static_cast<uint16_t>(block.quads.size());
    mesh.glyphCount = n;
    if (n == 0) return true;

    std::vector<MessageVertex> vertices(n * kMeshSlots);
    // Glyphs without a quad keep four zero corners: the strip indices repeat each join, so
    // they only add triangles without area.
    std::memset(static_cast<void*>(vertices.data()), 0, vertices.size() * kMessageDrawStride);
    for (size_t i = 0; i < n; ++i) {
        MessageVertex* corners = &vertices[i * kMeshSlots];
        const int made = Corners(block.quads[i], block.colours, corners);
        for (int c = 0; c < made; ++c) {
            corners[c].x = corners[c].x * place.scaleX + place.shiftX;
            corners[c].y = corners[c].y * place.scaleY + place.shiftY;
        }
    }
    GraphicsDevice& graphics = Engine().graphics;
    const BufferDefaults& defaults = graphics.bufferDefaults;
    // Sized like the immediate draw's six slots a glyph; four are filled.
    graphics.CreateVertexBuffer(n * kStripSlots * kMessageDrawStride, defaults.usage,
                                defaults.vertexFormat, defaults.pool, mesh.buffer);
    void* data = nullptr;
    const auto bytes = static_cast<uint32_t>(vertices.size() * kMessageDrawStride);
    if (graphics.LockVertexBuffer(mesh.buffer, 0, bytes, &data, 0) == DeviceResult::Ok) {
        std::memcpy(data, vertices.data(), bytes);
        graphics.UnlockVertexBuffer(mesh.buffer, true);
    }
    return true;
}

void MessageText::DrawTextMesh(const MenuTextMesh& mesh, const Matrix& world) {
    const uint32_t n = mesh.glyphCount;
    RenderDevice* device = Shell().app.Device();
    if (n == 0 || mesh.buffer == 0 || !device) return;
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetStreamSource(0, mesh.buffer, kMessageDrawStride);
    ApplyTextState(false);
    ApplyTextMaterial();
    device->SetTransform(TransformType::World, world);
    graphics.SetIndices(stripIndices, 0);
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0, 4 * n, 0, 6 * n - 4);
    RestoreTextState();
}

void MessageText::FreeTextMesh(MenuTextMesh& mesh) {
    Engine().graphics.ReleaseVertexBuffer(mesh.buffer);
}

}  // namespace bex
