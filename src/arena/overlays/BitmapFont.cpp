/*
 * Turns text into glyph rectangles read from a font table file. Loading picks a file by type,
 * checks the row size and keeps a private copy of the rows, so the parsed table can be freed at
 * once. Layout walks the text through the glyph lookup, skips what has no glyph, and records the
 * count and total width that callers use to build vertices.
 */
#include "arena/overlays/BitmapFont.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/models/FchTable.h"
#include "shell/ShellObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr const char* kFontFolder = "PellwickFiles\\Fda\\Font\\";
// Indexed by font type, so the order must follow kNormal to kLoading.
constexpr const char* kFontFiles[] = {"Normal.fda", "CaptionName.fda", "NickName.fda",
                                      "Faction.fda", "Loading.fda"};
constexpr uint16_t kRowBytes = sizeof(GlyphRow);
constexpr int kFirstCode = 32;
// Bytes from 128 up are Shift-JIS, which no font page holds.
constexpr int kEndCode = 128;

// The row counts like a character code less 32. Row 5 is therefore also the cell of the percent
// sign, which draws the same picture as the title.
struct TitleGlyph {
    std::string_view text;
    uint32_t row;
};

// Common name titles take one punctuation cell each; tried in this order, with case.
constexpr TitleGlyph kTitleGlyphs[] = {
    {"Mr.", 5}, {"Ms.", 10}, {"Mrs.", 27}, {"Miss", 28}, {"Mc", 30}, {"Dr.", 32}, {"Jr.", 59},
};

// The cursor's text starts with the title; compares no further than the text's end.
bool StartsWith(const char* text, std::string_view title) {
    return std::strncmp(text, title.data(), title.size()) == 0;
}

}  // namespace

// A glyph at u 64 and 32 wide on a page of 512 spans 0.125 to 0.1875.
GlyphTexRect GlyphTexCoords(const GlyphRow& glyph, float page) {
    const float u = static_cast<float>(glyph.u);
    const float v = static_cast<float>(glyph.v);
    return {u / page, v / page, (u + static_cast<float>(glyph.width)) / page,
            (v + static_cast<float>(glyph.height)) / page};
}

BitmapFont::~BitmapFont() {
    // The table lives in the game heap, which goes with its game.
    if (HasContext()) Release();
}

bool BitmapFont::Load(int newType) {
    // The old table goes first, so a failed load leaves a font without glyphs and not the previous
    // one.
    Release();
    type = newType;
    if (newType < kNormal || newType > kLoading) {
        DebugLine("BitmapFont::Load: font type %d has no table", newType);
        return false;
    }
    const std::string path =
        Shell().app.install.MakeInstallPath(std::string(kFontFolder) + kFontFiles[newType]);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) {
        LoadFailed("BitmapFont::Load: Load Failed  %s", path.c_str());
        return false;
    }
    const bool loaded = LoadRows(*table, path.c_str());
    FreeFchTable(table);
    return loaded;
}

bool BitmapFont::LoadRows(const FchTable& table, const char* path) {
    FreeGlyphs();
    if (table.rowSize != kRowBytes) {
        DebugLine("BitmapFont::Load: %s: rows of %u bytes, a glyph row takes %u", path,
                  unsigned{table.rowSize}, unsigned{kRowBytes});
        return false;
    }
    const size_t bytes = size_t{table.rowCount} * kRowBytes;
    auto* copy = static_cast<GlyphRow*>(MemAlloc(bytes));
    if (!copy) {
        DebugLine("BitmapFont::Load: %s: out of memory", path);
        return false;
    }
    // An empty table is accepted: with no rows counted, every lookup gives null.
    if (bytes > 0) std::memcpy(copy, table.rows, bytes);
    glyphs = copy;
    glyphRows = table.rowCount;
    return true;
}

void BitmapFont::FreeGlyphs() {
    if (glyphs) MemFree(glyphs);
    glyphs = nullptr;
    glyphRows = 0;
}

void BitmapFont::Release() {
    FreeGlyphs();
    type = 0;
    glyphCount = 0;
    totalWidth = 0;
}

// The cursor must not be on the text's end, because the single-character path would step past it.
// Layout checks this before each call.
const GlyphRow* BitmapFont::NextGlyph(const char*& cursor) const {
    uint32_t row = 0;
    bool found = false;
    for (const TitleGlyph& title : kTitleGlyphs) {
        if (StartsWith(cursor, title.text)) {
            cursor += title.text.size();
            row = title.row;
            found = true;
            break;
        }
    }
    if (!found) {
        // Without the unsigned cast, bytes from 128 up could turn negative.
        int code = static_cast<unsigned char>(*cursor++);
        if (code < kFirstCode || code >= kEndCode) return nullptr;
        // Only the Normal page has lowercase cells.
        if (type != kNormal && code >= 'a' && code <= 'z') code -= 'a' - 'A';
        // On the Faction page 'a' is first raised to 'A', code 65, and gives row 33; on the Normal
        // page it stays 97 and gives row 65.
        row = static_cast<uint32_t>(code - kFirstCode);
    }
    return glyphs && row < glyphRows ? &glyphs[row] : nullptr;
}

int32_t BitmapFont::Layout(std::span<GlyphRow> list, const char* text) {
    glyphCount = 0;
    totalWidth = 0;
    if (list.empty()) return 0;
    // One entry is held back for the end mark, so a list of 32 takes 31 glyphs. The text "Mr. T"
    // needs three: the title, a space and the T.
    const size_t room = list.size() - 1;
    const char* cursor = text ? text : "";
    size_t count = 0;
    int64_t total = 0;
    while (*cursor != '\0' && count < room) {
        const GlyphRow* glyph = NextGlyph(cursor);
        // This cannot loop forever, since NextGlyph has already moved the cursor.
        if (!glyph) continue;
        list[count++] = *glyph;
        // Widths come from the file: the sum stops at the 32-bit range instead of wrapping.
        total = std::clamp<int64_t>(total + glyph->width, INT32_MIN, INT32_MAX);
    }
    list[count] = {-1, -1, -1, -1};
    glyphCount = static_cast<int32_t>(count);
    totalWidth = static_cast<int32_t>(total);
    return totalWidth;
}

}  // namespace bex
