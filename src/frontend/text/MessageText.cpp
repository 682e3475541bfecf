/*
 * Owns the message store and the buffers behind the menus' 3D text. Init releases what is held,
 * loads the letter sheet, creates the buffers and fills the shared strip indices; because it also
 * drops loaded messages, Load has to come after it. Load turns a file into two parallel tables,
 * records_ and glyphs_, indexed by message number, and count_ tells Record and Glyphs how far they
 * are filled. Release gives back both the messages and the graphics resources.
 */
#include "frontend/text/MessageText.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/LetterSheet.h"
#include "frontend/text/MenuTextRenderer.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr uint32_t kStripIndexCount = MessageText::kTextVertices;
// What follows the glyphs of a record: four colours, three floats and three flag bytes.
constexpr size_t kRecordTailBytes = 31;
constexpr size_t kGlyphBytes = 8;

uint16_t FoldEdge(uint16_t value) {
    return static_cast<uint16_t>(LetterSheet::FoldTop(value));
}

}  // namespace

MessageText::~MessageText() {
    // An instance that outlives its game has nothing left to give back.
    if (HasContext()) Release();
}

bool MessageText::Init() {
    Release();
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    count_ = 0;
    boxWidth = boxHeight = 1.0f;
    texture = engine.textures.LoadTexture(LetterSheet::kName, 0);

    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat, StateValue(Pool::Default)};
    graphics.CreateVertexBuffer(kTextVertices * sizeof(MessageVertex), Usage::kWriteOnly,
                                kVertexFormat, StateValue(Pool::Default), textBuffer);
    graphics.CreateVertexBuffer(kKeyboardVertices * sizeof(MessageVertex), Usage::kWriteOnly,
                                kVertexFormat, StateValue(Pool::Default), keyboardUpper);
    graphics.CreateVertexBuffer(kKeyboardVertices * sizeof(MessageVertex), Usage::kWriteOnly,
                                kVertexFormat, StateValue(Pool::Default), keyboardLower);
    BuildKeyboardMeshes();

    std::vector<uint16_t> indices(kStripIndexCount);
    for (uint32_t k = 0; k < kStripIndexCount / 6; ++k) {
        const uint32_t first = 4 * k;
        // Joins the quads into one strip: the repeated 4k + 3 and the step to 4k + 4 give
        // triangles of no area between neighbours. Quads 0 and 1 become 0 1 2 3 3 4 4 5 6 7 7 8,
        // so a run of glyphs can go out in a single draw. The largest index, 2400, fits in 16
        // bits.
        const uint32_t quad[6] = {first, first + 1, first + 2, first + 3, first + 3, first + 4};
        for (uint32_t i = 0; i < 6; ++i)
            indices[6 * k + i] = static_cast<uint16_t>(quad[i]);
    }
    graphics.CreateIndexBufferWithData(stripIndices, indices.data(),
                                       static_cast<uint32_t>(indices.size() * sizeof(uint16_t)));
    lastHeight = 0.0f;
    centred = 1;
    return true;
}

// Earlier messages go first, so that loading again never leaves blocks behind.
bool MessageText::Load(const char* path) {
    // From here on, a file that cannot be read leaves an empty store, not the previous messages.
    FreeMessages();
    const std::string file = Shell().app.install.MakeInstallPath(path ? path : "");
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(file, bytes)) {
        LoadFailed("Load Failed  %s", file.c_str());
        return false;
    }
    ModelManager& models = Engine().models;
    ByteReader in{std::span<const uint8_t>(bytes)};
    uint16_t loaded = 0;
    bool glyphsCut = false;
    while (in.Left() > 0) {
        // The tables hold no more; the rest of the file is left unread.
        if (loaded == kMaxMessages) {
            DebugLine("MessageText::Load: %s holds more than %d messages; the rest are not loaded",
                      file.c_str(), kMaxMessages);
            break;
        }
        const uint16_t glyphCount = in.U16();
        // Checks for the whole record before anything is allocated: with 2 glyphs, 2 * 8 + 31 = 47
        // bytes must remain. The reads below therefore cannot run out halfway through a record.
        if (in.Failed() || in.Left() < glyphCount * kGlyphBytes + kRecordTailBytes) {
            DebugLine(
                "MessageText::Load: %s ends inside message %u; the messages before it are "
                "loaded",
                file.c_str(), unsigned{loaded});
            break;
        }
        // The buffers hold no more than kMaxGlyphs quads a message.
        const uint16_t kept = std::min<uint16_t>(glyphCount, kMaxGlyphs);
        if (kept < glyphCount && !glyphsCut) {
            DebugLine("MessageText::Load: %s: message %u has %u glyphs; those past %d are skipped",
                      file.c_str(), unsigned{loaded}, unsigned{glyphCount}, kMaxGlyphs);
            glyphsCut = true;
        }
        auto* record = HeapNew<MessageRecord>();
        auto* glyphs =
            kept > 0 ? static_cast<GlyphRect*>(MemAlloc(kept * sizeof(GlyphRect))) : nullptr;
        // A message without glyphs has a null array, so null glyphs are a failure only when kept
        // is above 0.
        if (!record || (kept > 0 && !glyphs)) {
            DebugLine("MessageText::Load: %s: no room for message %u", file.c_str(),
                      unsigned{loaded});
            HeapDelete(record);
            MemFree(glyphs);
            break;
        }
        // Runs over every glyph in the file, not just the kept ones, so that the reader stands at
        // the colours when the loop ends.
        for (uint16_t g = 0; g < glyphCount; ++g) {
            GlyphRect rect;
            rect.left = in.U16();
            rect.top = FoldEdge(in.U16());
            rect.right = in.U16();
            rect.bottom = FoldEdge(in.U16());
            if (g < kept) glyphs[g] = rect;
        }
        record->glyphCount = kept;
        record->topLeft = in.U32();
        record->topRight = in.U32();
        record->bottomLeft = in.U32();
        record->bottomRight = in.U32();
        record->lineHeight = in.F32();
        record->scale = in.F32();
        record->spacing = in.F32();
        record->wrap = in.U8();
        record->fit = in.U8();
        record->sizeClass = in.U8();
        records_[loaded] = record;
        glyphs_[loaded] = glyphs;
        ++loaded;
        models.ReportProgress();
    }
    // One more than the number loaded: three messages give 4, and Record then accepts 0 to 2. A
    // file cut short keeps its complete messages and still returns true.
    count_ = static_cast<uint16_t>(loaded + 1);
    models.ReportProgress();
    return true;
}

// Pointers obtained earlier from Record or Glyphs are dead after this. The walk covers the whole
// table and does not rely on count_.
void MessageText::FreeMessages() {
    for (size_t k = 0; k < records_.size(); ++k) {
        HeapDelete(records_[k]);
        MemFree(glyphs_[k]);
        records_[k] = nullptr;
        glyphs_[k] = nullptr;
    }
    count_ = 0;
}

void MessageText::Release() {
    FreeMessages();
    EngineObjects& engine = Engine();
    GraphicsDevice& graphics = engine.graphics;
    graphics.ReleaseVertexBuffer(textBuffer);
    graphics.ReleaseIndexBuffer(stripIndices);
    graphics.ReleaseVertexBuffer(keyboardUpper);
    graphics.ReleaseVertexBuffer(keyboardLower);
    engine.textures.ReleaseTexture(texture);
    texture = nullptr;
}

void MessageText::SetBoxSize(float width, float height) {
    boxWidth = width;
    boxHeight = height;
    // Writing the two fields directly, as Init does, does not reach the renderer; this call keeps
    // both in step when there is one.
    if (MenuTextRenderer* renderer = Frontend().menu.textRenderer.get())
        renderer->SetBoxSize(width, height);
}

// The + 1 allows for count_ being one above the number loaded; with nothing loaded it is 0 or 1,
// and number 0 gives null.
const MessageRecord* MessageText::Record(int number) const {
    if (number < 0 || number + 1 >= count_) return nullptr;
    return records_[static_cast<size_t>(number)];
}

// Null also for a loaded message without glyphs, so Record is the test of whether a number exists.
const GlyphRect* MessageText::Glyphs(int number) const {
    if (number < 0 || number + 1 >= count_) return nullptr;
    return glyphs_[static_cast<size_t>(number)];
}

}  // namespace bex
