/*
 * Turns text into glyph rectangles and messages into the bytes of a message file. SpellMessage
 * feeds TextMessage, whose result MessageRecordBytes lays out field by field, and MessageFileBytes
 * joins such records. The order of the writes is the file format, so fields can't be reordered
 * freely.
 */
#include "MessageFileWriter.h"

#include <stdexcept>

#include "DataWriter.h"
#include "frontend/text/LetterGlyphs.h"

namespace datakit {

std::vector<MessageGlyph> SpellMessage(const std::string& text) {
    std::vector<MessageGlyph> glyphs;
    glyphs.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            glyphs.push_back(kMessageLineBreak);
            continue;
        }
        if (c == ' ') {
            glyphs.push_back(kMessageSeparator);
            continue;
        }
        bex::SheetGlyph glyph;
        // The cast keeps bytes above 0x7F from turning negative where char is signed.
        if (!bex::FindAsciiGlyph(static_cast<uint8_t>(c), glyph))
            throw std::invalid_argument(std::string("no message glyph for '") + c + "'");
        glyphs.push_back({static_cast<uint16_t>(glyph.left), static_cast<uint16_t>(glyph.top),
                          static_cast<uint16_t>(glyph.right), static_cast<uint16_t>(glyph.bottom)});
    }
    return glyphs;
}

MessageDescription TextMessage(const std::string& text, uint32_t colour) {
    MessageDescription message;
    message.glyphs = SpellMessage(text);
    // One colour at all four corners gives an even tint with no gradient.
    message.colours.fill(colour);
    return message;
}

std::vector<uint8_t> MessageRecordBytes(const MessageDescription& message) {
    // The count is stored in 16 bits, so a longer message is refused before the cast could cut it
    // short.
    if (message.glyphs.size() > 0xFFFF) throw std::length_error("message of too many glyphs");
    ByteWriter out;
    out.U16(static_cast<uint16_t>(message.glyphs.size()));
    for (const MessageGlyph& glyph : message.glyphs) {
        out.U16(glyph.left);
        out.U16(glyph.top);
        out.U16(glyph.right);
        out.U16(glyph.bottom);
    }
    // The fixed tail is 16 bytes of colours, 12 of floats and 3 of flags. With the 2-byte count, 5
    // glyphs make 2 + 40 + 31 = 73 bytes.
    for (const uint32_t colour : message.colours)
        out.U32(colour);
    out.F32(message.lineHeight);
    out.F32(message.scale);
    out.F32(message.spacing);
    out.U8(message.wrap);
    out.U8(message.fit);
    out.U8(message.sizeClass);
    return std::move(out.Data());
}

std::vector<uint8_t> MessageFileBytes(const std::vector<MessageDescription>& messages) {
    std::vector<uint8_t> bytes;
    for (const MessageDescription& message : messages) {
        const std::vector<uint8_t> record = MessageRecordBytes(message);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

}  // namespace datakit
