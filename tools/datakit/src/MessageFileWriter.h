#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// A glyph rectangle of a message, in letter-sheet texels.
struct MessageGlyph {
    uint16_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const MessageGlyph&) const = default;
};

constexpr MessageGlyph kMessageLineBreak{0, 0, 0, 0};
constexpr MessageGlyph kMessageSeparator{0, 432, 10, 456};

// One record of a .str message file ("FemtalFiles\string\MES_Text.str", "bio.str").
struct MessageDescription {
    std::vector<MessageGlyph> glyphs;
    // ARGB: top-left, top-right, bottom-left, bottom-right.
    std::array<uint32_t, 4> colours = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    float lineHeight = 1.0f;
    float scale = 1.0f;
    float spacing = 0.05f;
    uint8_t wrap = 0;
    uint8_t fit = 0;
    uint8_t sizeClass = 0;
};

// A text as message glyphs: "\n" a line break, a blank the word separator, every other
// character the message text's glyph of that code. Throws std::invalid_argument for a
// character the table has no glyph for.
std::vector<MessageGlyph> SpellMessage(const std::string& text);
// A message of that text in one colour, the other fields as described by default.
MessageDescription TextMessage(const std::string& text, uint32_t colour = 0xFFFFFFFFu);

// 33 + 8n bytes a record, records one after another, no file header; the glyph count is the
// number of glyphs given.
std::vector<uint8_t> MessageRecordBytes(const MessageDescription& message);
std::vector<uint8_t> MessageFileBytes(const std::vector<MessageDescription>& messages);

}  // namespace datakit
