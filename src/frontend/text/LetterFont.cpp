/*
 * Lays out strings as textured quads in screen pixels and draws them as one indexed triangle
 * strip. Init loads the sheet and string lines and makes both buffers; the index buffer is filled
 * once, as its pattern is the same for any text. DrawString then builds the vertices on the CPU,
 * taking each glyph through SelectGlyph, shifts them for centring and passes them to Submit, which
 * copies them into the vertex buffer and draws. Init must therefore come before any string that
 * has glyphs.
 */
#include "frontend/text/LetterFont.h"

#include <cstring>

#include "engine/EngineObjects.h"
#include "frontend/draw/TextQuadStates.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr uint32_t kVertexFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kStride = sizeof(LetterVertex);

int32_t ViewportCentreX() {
    const Viewport& viewport = Engine().camera.secondViewport;
    return static_cast<int32_t>(viewport.x + viewport.width / 2);
}

}  // namespace

LetterFont::LetterFont() {
    BuildGlyphTable();
}

// The buffers and the sheet belong to the application's tables, which are emptied at exit.
LetterFont::~LetterFont() = default;

void LetterFont::BuildGlyphTable() {
    FillLetterGlyphTable(glyphs_);
}

void LetterFont::Init() {
    EngineObjects& engine = Engine();
    const ModelManager::ProgressCallback callback = engine.models.GetProgressCallback();
    void* user = engine.models.ProgressUser();
    // The callback is saved above, cleared for the loading and put back as the last step; a return
    // added in between would leave it switched off.
    engine.models.SetProgressCallback(nullptr, nullptr);

    // Frees what an earlier Init made, so calling it again does not pile up buffers.
    Release();
    texture = engine.textures.LoadTexture(LetterSheet::kName, 0);
    LoadStringLines();

    GraphicsDevice& graphics = engine.graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat, StateValue(Pool::Default)};
    graphics.CreateVertexBuffer(kVertexCount * kStride, Usage::kWriteOnly, kVertexFormat,
                                StateValue(Pool::Default), vertexBuffer);
    std::vector<uint16_t> indices(kIndexCount);
    for (int k = 0; k < kMaxGlyphs; ++k) {
        const auto first = static_cast<uint16_t>(4 * k);
        // The last two indices repeat this quad's last corner and name the next quad's first,
        // which joins the quads with triangles of no area. Two glyphs read 0 1 2 3 3 4 4 5 6 7,
        // and six indices a glyph keep the winding the same for each.
        const uint16_t quad[6] = {first,
                                  static_cast<uint16_t>(first + 1),
                                  static_cast<uint16_t>(first + 2),
                                  static_cast<uint16_t>(first + 3),
                                  static_cast<uint16_t>(first + 3),
                                  static_cast<uint16_t>(first + 4)};
        std::memcpy(&indices[static_cast<size_t>(6 * k)], quad, sizeof(quad));
    }
    graphics.CreateIndexBufferWithData(indexBuffer, indices.data(),
                                       static_cast<uint32_t>(indices.size() * sizeof(uint16_t)));

    centreX = ViewportCentreX();
    secondValue = 224;
    lineCentring.fill(0);
    engine.models.SetProgressCallback(callback, user);
}

// Returns false when the file cannot be opened or holds fewer lines than textLines; lines read
// before the end are kept, the others stay empty.
bool LetterFont::LoadStringLines() {
    for (std::string& line : textLines)
        line.clear();
    const std::string path = Shell().app.install.MakeInstallPath(kStringLinesPath);
    XpkFile* file = FileOpen(path.c_str(), "r");
    if (!file) return false;
    // Lines of at most kStringLineSize - 1 characters; room for the line end and the NUL.
    constexpr int kChars = kStringLineSize - 1;
    std::vector<char> buffer(kChars + 2);
    bool all = true;
    for (std::string& line : textLines) {
        if (!FileGets(buffer.data(), kChars, file)) {
            all = false;
            break;
        }
        line = buffer.data();
    }
    FileClose(file);
    return all;
}

void LetterFont::SelectGlyph(uint8_t code) {
    if (RenderDevice* device = Shell().app.Device())
        device->SetTexture(0, texture ? texture->texture : nullptr);
    const LetterGlyph& glyph = glyphs_[code];
    current.width = glyph.width;
    // Only the top is folded; the cell hangs down from it.
    const float top = LetterSheet::FoldV(glyph.top);
    current.left = LetterSheet::U(glyph.left);
    current.right = LetterSheet::U(glyph.left + glyph.width);
    current.top = LetterSheet::V(top);
    current.bottom = LetterSheet::V(top + static_cast<float>(LetterCellHeight(code)));
}

// Moves the line from its start at x to the viewport's middle, less half its width. With centreX
// 320, x 100 and pen 200, the left edge goes from 100 to 220. It works up to the end of the
// vertices, so it must run before the next line adds any.
void LetterFont::CentreLine(size_t firstVertex, int32_t x, int32_t pen) {
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        vertices_[i].x = static_cast<float>(centreX) + (vertices_[i].x - static_cast<float>(x)) -
                         static_cast<float>(pen / 2);
    }
}

bool LetterFont::DrawString(const char* text, int32_t x, int32_t y, int32_t size,
                            int32_t lineHeight, int32_t spacing, uint32_t colour) {
    centreX = ViewportCentreX();
    // Cleared before the checks, so Vertices() is empty after a refused string.
    vertices_.clear();
    if (!text) return false;
    const size_t length = strnlen(text, kMaxGlyphs);
    if (length >= static_cast<size_t>(kMaxGlyphs)) return false;

    int32_t pen = 0;
    int32_t lineOffset = 0;
    size_t line = 0;
    size_t lineStart = 0;
    // Lines past the flags are never centred.
    auto centred = [&](size_t index) {
        return index < lineCentring.size() && lineCentring[index] == 1;
    };
    for (size_t i = 0; i < length; ++i) {
        const auto code = static_cast<uint8_t>(text[i]);
        if (code == '\n') {
            if (centred(line)) CentreLine(lineStart, x, pen);
            lineOffset += lineHeight;
            pen = 0;
            ++line;
            lineStart = vertices_.size();
            continue;
        }
        SelectGlyph(code);
        // Sheet cells are 24 high as a rule, so size is the scale in twenty-fourths: a glyph 12
        // wide at size 32 becomes 16 wide.
        const float w = current.width * static_cast<float>(size) / 24.0f;
        int32_t overhang = 0;
        // Taller cells reach past the line by the same amount above and below, which keeps their
        // scale. At a line height of 24 the 32-high cells get 4 on each side and the 48-high ones
        // 12; the code ranges must match LetterCellHeight.
        if (code == '@' || (code >= 186 && code <= 189)) {
            overhang = lineHeight / 6;
        } else if ((code >= 177 && code <= 185) || (code >= 192 && code <= 209)) {
            overhang = lineHeight / 2;
        }
        const float left = static_cast<float>(x + pen);
        const float right = left + w;
        const auto top = static_cast<float>(y + lineOffset - overhang);
        const auto bottom = static_cast<float>(y + lineOffset + lineHeight + overhang);
        vertices_.push_back({left, top, 0, 1, colour, current.left, current.top});
        vertices_.push_back({right, top, 0, 1, colour, current.right, current.top});
        vertices_.push_back({left, bottom, 0, 1, colour, current.left, current.bottom});
        vertices_.push_back({right, bottom, 0, 1, colour, current.right, current.bottom});
        // The pen moves by whole pixels: the fraction of the width is dropped before the spacing
        // is added.
        pen += static_cast<int32_t>(w) + spacing;
    }
    // The last line has no line break to trigger its centring in the loop.
    if (centred(line)) CentreLine(lineStart, x, pen);
    // Half the height of the whole block: two lines of 30 are lifted by 30 and so run from y - 30
    // to y + 30. A line break at the end counts as one more line.
    const auto lift = static_cast<float>((lineOffset + lineHeight) / 2);
    for (LetterVertex& vertex : vertices_)
        vertex.y -= lift;

    // Line breaks make no quad, so the count comes from the vertices and not from the text length.
    // An empty string draws nothing and still returns true.
    const auto glyphCount = static_cast<uint32_t>(vertices_.size() / 4);
    if (glyphCount > 0) Submit(glyphCount);
    return true;
}

void LetterFont::Submit(uint32_t glyphCount) {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    void* data = nullptr;
    // The character limit in DrawString keeps this within the buffer: 599 glyphs take 67088 of its
    // 67200 bytes.
    const auto bytes = static_cast<uint32_t>(vertices_.size() * kStride);
    if (graphics.LockVertexBuffer(vertexBuffer, 0, bytes, &data, 0) == DeviceResult::Ok) {
        std::memcpy(data, vertices_.data(), bytes);
        graphics.UnlockVertexBuffer(vertexBuffer, true);
    }
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetLinearFilter();
    device->SetTransform(TransformType::World, graphics.world);
    SetTextQuadStates(*device, graphics);
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetVertexFormat(kVertexFormat);
    graphics.SetStreamSource(0, vertexBuffer, kStride);
    graphics.SetIndices(indexBuffer, 0);
    // The joining indices after the last glyph are left out: one glyph is 2 triangles, and two are
    // 8, of which 4 have no area.
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0, glyphCount * 4, 0,
                                  glyphCount * 6 - 4);

    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    device->SetRenderState(RenderState::ColorVertex, 0);
    SetVertexColourMaterialSources(*device);
}

// Init calls this on a new font too, so each item is tested before it is given back.
void LetterFont::Release() {
    EngineObjects& engine = Engine();
    if (vertexBuffer) engine.graphics.ReleaseVertexBuffer(vertexBuffer);
    if (indexBuffer) engine.graphics.ReleaseIndexBuffer(indexBuffer);
    if (texture) {
        engine.textures.ReleaseTexture(texture);
        texture = nullptr;
    }
}

}  // namespace bex
