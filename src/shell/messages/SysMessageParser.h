#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bex {

// One TEXT entry of the system message file.
struct ParsedMessage {
    uint8_t number = 0;
    uint8_t type = 0;
    uint32_t centring = 0;  // bit i: line i + 1 is centred
    uint8_t lineCount = 0;
    std::string text;
};

// What the system message file sets. Values the file leaves out keep these defaults.
struct SysMessageFile {
    static constexpr size_t kMaxWord = 11;
    static constexpr size_t kMaxValue = 15;
    static constexpr size_t kMaxBody = 255;
    // The size used when the file gives none or a refused one.
    static constexpr double kDefaultFontSize = 1.0;

    float windowWidth = 440.0f;
    bool hasFontSize = false;
    double fontSize = 0.0;
    uint8_t red = 255, green = 255, blue = 255, alpha = 0;
    std::vector<ParsedMessage> messages;
    // Lines that name what was cut, skipped or refused.
    std::vector<std::string> warnings;
};

// Reads the text of "QoFiles\System\SysMessage.txt". Words, keys, values and bodies longer
// than the format allows are cut (with a warning), never written past their buffers.
void ParseSysMessage(std::string_view text, SysMessageFile& out);

}  // namespace bex
