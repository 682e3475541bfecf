/*
 * Parses arbitrary text as a system message file, checks the window width, font size and text
 * lengths that result, then formats every message with one fixed set of arguments. Input with no
 * usable lines goes through the same checks, so the defaults in SysMessageFile must pass them too.
 * FuzzSeeds gives a complete sample and several malformed texts.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSeeds.h"
#include "SysMessageWriter.h"
#include "shell/messages/MessageFormat.h"
#include "shell/messages/SysMessageParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bex::SysMessageFile file;
    bex::ParseSysMessage(text, file);
    // The range is negated so that a NaN width, which fails both comparisons, traps as well.
    if (!(file.windowWidth > 0.0f && file.windowWidth <= 640.0f)) __builtin_trap();
    if (file.fontSize < 0.0 || file.fontSize > 10.0) __builtin_trap();
    // A size taken from the file draws glyphs of at least one pixel.
    if (file.hasFontSize && file.fontSize * 20.0 < 1.0) __builtin_trap();
    const bex::MessageArg args[] = {186, 189, "Hard Disk", "x", "y", "z"};
    for (const bex::ParsedMessage& message : file.messages) {
        if (message.text.size() > bex::SysMessageFile::kMaxBody) __builtin_trap();
        // Whatever the file holds, formatting stays inside its limit.
        if (bex::FormatMessage(message.text, args).size() > bex::kMessageTextLimit)
            __builtin_trap();
        bex::MessagePlaceholders(message.text);
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    auto bytes = [](const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    const std::string sample = datakit::SysMessageText(datakit::SampleSysMessages());
    // The width 1e40 is past the largest float, about 3.4e38, so it tests the conversion as well
    // as the range limit.
    std::vector<std::vector<uint8_t>> seeds = {
        bytes(sample),
        bytes(sample.substr(0, sample.size() / 2)),
        bytes(">WINDOW WIDTH=1e40 \n>FONT SIZE=nan \n"),
        bytes(">TEXT NO=1 TYPE=0 CENTER=99 CENTER=-1\n%99999s %n %c%.3c%#s\n<"),
        bytes(">TEXT NO=2 TYPE=1\n" + std::string(600, 'a') + "\n<"),
        bytes(">" + std::string(40, 'W') + " KEY" + std::string(40, 'K') + "=" +
              std::string(40, '9') + " \n"),
        bytes(">TEXT NO=3 TYPE=0\nno end"),
        bytes(">BOGUS X=1\n>FONT R=0\r\n"),
    };
    return seeds;
}
