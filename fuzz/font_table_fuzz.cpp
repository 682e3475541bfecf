// A font table read from memory, then laid out over text: the input is the table text, and
// what follows its first NUL (or the whole input when there is none) is the text.
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FdaRows.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "arena/overlays/BitmapFont.h"
#include "engine/models/FchTable.h"
#include "shell/ShellObjects.h"

namespace {

// Builds a font from the table part of the input and lays out the text part with it, then walks
// the same text glyph by glyph. Layout and the walk run even if the table was refused, so a font
// with no rows is covered too. All memory comes from the shell's pool, whose used count must be
// the same at the end as at the start.
std::vector<uint8_t> Seed(const datakit::FdaTable& table, const std::string& text) {
    std::vector<uint8_t> bytes = datakit::FdaBytes(table);
    // This NUL is what the run splits on.
    bytes.push_back(0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const datakit::FdaTable grid = datakit::Glyph16Table(datakit::GridGlyphRows());
    // Extreme widths, both positive and negative, strain the sums made during layout.
    std::vector<datakit::Glyph16Row> wide(95, {0, 0, INT_MAX, 16});
    wide[1].width = INT_MIN;
    std::vector<uint8_t> cut = datakit::FdaBytes(grid);
    cut.resize(cut.size() / 2);
    return {
        Seed(grid, "Mrs. Smith"),
        Seed(grid, "Mr.Ms.Miss Mc Dr.Jr. MISS Mr mixed Case ~"),
        Seed(grid, std::string("A\x01\tB\x7f\x80\x93\xff C") + std::string(80, 'W')),
        Seed(datakit::Glyph16Table({{0, 0, 16, 16}, {16, 0, 16, 16}}), "!! Jr."),
        Seed(datakit::Glyph16Table({}), "empty"),
        Seed(datakit::Glyph16Table(wide), "!!!!!!!!\"\"\"\"\"\"\"\""),
        Seed(datakit::V24Table({{}, {}}), "rows of another size"),
        cut,
        datakit::FdaBytes(grid),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame fuzz;
    bex::PoolAllocator& heap = bex::Shell().app.pool;
    const uint32_t before = heap.UsedBytes();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    // For "abc", NUL, "xy" the text is "xy"; without a NUL the table's own characters serve as
    // text. The parser below still gets the whole input.
    const std::string text(split == std::string_view::npos ? input : input.substr(split + 1));

    std::string error;
    bex::FchTable* table = bex::ParseFchTable(input, heap, {}, &error);
    bex::BitmapFont font;
    if (table) {
        // Read before the table is freed. Rows load exactly when their size is that of a GlyphRow.
        const bool fits = table->rowSize == sizeof(bex::GlyphRow);
        const bool loaded = font.LoadRows(*table, "fuzz.fda");
        // The font is used after this, so it must not rely on the table's memory.
        bex::FreeFchTable(table);
        if (loaded != fits) std::abort();
    }
    // Gives a type from 0 to 4: 'M' is 77 and gives 2. The unsigned cast keeps bytes above 127
    // from giving a negative remainder.
    font.type = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % 5;

    // A list of exactly the room given, so a write past it is caught.
    std::vector<bex::GlyphRow> list(text.size() % 70);
    const int32_t total = font.Layout(list, text.c_str());
    if (total != font.totalWidth || font.glyphCount < 0) std::abort();
    if (list.empty()) {
        if (font.glyphCount != 0) std::abort();
    } else {
        // The end marker needs a slot of its own. A text of 80 characters gets a list of 10, which
        // can hold 9 glyphs at most.
        if (static_cast<size_t>(font.glyphCount) >= list.size()) std::abort();
        const bex::GlyphRow& end = list[static_cast<size_t>(font.glyphCount)];
        if (end.u != -1 || end.v != -1 || end.width != -1 || end.height != -1) std::abort();
    }

    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        const char* was = cursor;
        const bex::GlyphRow* glyph = font.NextGlyph(cursor);
        // Each call must move forward, or the loop would not end, and may reach the closing NUL
        // but not pass it.
        if (cursor <= was || cursor > text.c_str() + text.size()) std::abort();
        // Null is allowed for a character without a glyph; any other pointer must lie within the
        // loaded rows.
        if (glyph && (glyph < font.glyphs || glyph >= font.glyphs + font.glyphRows)) std::abort();
    }
    // Has to precede the count, since the font may still hold pool memory.
    font.Release();
    if (heap.UsedBytes() != before) std::abort();
    return 0;
}
