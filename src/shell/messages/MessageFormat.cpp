/*
 * Turns a format text and typed arguments into the final message text, passing only vetted
 * conversions to snprintf. The scan that lists a text's placeholders and the formatting itself
 * read conversions through the same function, so both judge a text alike. The scan's letters can
 * be compared with a caller's argument letters before anything is formatted. Nothing is kept
 * between calls.
 */
#include "shell/messages/MessageFormat.h"

#include <algorithm>
#include <cstdio>

namespace bex {

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kConversions = "csdiuxX";
// A width or precision above this is refused: no message line is that wide.
constexpr int kMaxField = 255;

struct Conversion {
    std::string directive;  // "%" flags width precision letter
    char letter = 0;
};

// Reads one conversion after its "%"; false when the text holds none this formatter takes.
bool ReadConversion(std::string_view format, size_t& i, Conversion& out) {
    out.directive.assign(1, '%');
    std::string flags;
    bool precision = false;
    while (i < format.size() && kFlags.find(format[i]) != std::string_view::npos)
        flags += format[i++];
    out.directive += flags;
    // Two rounds share one digit loop: first the width, then, only after a dot, the precision.
    // "%5.3d" reads 5, then 3.
    for (int part = 0; part < 2; ++part) {
        if (part == 1) {
            if (i >= format.size() || format[i] != '.') break;
            precision = true;
            out.directive += format[i++];
        }
        int value = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            value = value * 10 + (format[i] - '0');
            // Tested after each digit, so the value never passes 2559 and cannot overflow however
            // many digits follow.
            if (value > kMaxField) return false;
            out.directive += format[i++];
        }
    }
    if (i >= format.size() || kConversions.find(format[i]) == std::string_view::npos) return false;
    out.letter = format[i++];
    out.directive += out.letter;
    // Only the flags each conversion defines, so that no combination is undefined.
    std::string_view allowed;
    switch (out.letter) {
        case 'c':
            if (precision) return false;
            allowed = "-";
            break;
        case 's':
            allowed = "-";
            break;
        case 'd':
        case 'i':
            allowed = "-+ 0";
            break;
        case 'u':
            allowed = "-0";
            break;
        default:
            allowed = "-#0";
            break;
    }
    // One flag outside the allowed set refuses the whole conversion: "%+x" fails because "+" is
    // not in "-#0".
    return flags.find_first_not_of(allowed) == std::string::npos;
}

char KindLetter(char conversion) {
    return conversion == 's' ? 's' : 'c';
}

}  // namespace

std::optional<std::string> MessagePlaceholders(std::string_view format) {
    std::string letters;
    for (size_t i = 0; i < format.size();) {
        if (format[i++] != '%') continue;
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        Conversion conversion;
        if (!ReadConversion(format, i, conversion)) return std::nullopt;
        letters += KindLetter(conversion.letter);
    }
    return letters;
}

std::string ArgumentLetters(std::span<const MessageArg> args) {
    std::string letters;
    for (const MessageArg& arg : args)
        letters += arg.kind == MessageArg::Kind::Text ? 's' : 'c';
    return letters;
}

bool PlaceholdersFit(std::string_view placeholders, std::string_view callerArguments) {
    // A prefix test: "cc" fits a caller passing "cccsss". With fewer caller letters than
    // placeholders the cut piece is shorter and the comparison fails.
    return callerArguments.substr(0, placeholders.size()) == placeholders;
}

std::string FormatMessage(std::string_view format, std::span<const MessageArg> args, size_t limit) {
    std::string out;
    size_t next = 0;
    auto append = [&](std::string_view piece) {
        if (out.size() < limit) out.append(piece.substr(0, limit - out.size()));
    };
    for (size_t i = 0; i < format.size() && out.size() < limit;) {
        const char c = format[i++];
        if (c != '%') {
            append(std::string_view(&c, 1));
            continue;
        }
        if (i < format.size() && format[i] == '%') {
            ++i;
            append("%");
            continue;
        }
        Conversion conversion;
        // An unreadable conversion ends the text here; what was already written is kept.
        if (!ReadConversion(format, i, conversion)) break;
        if (next >= args.size()) continue;
        const MessageArg& arg = args[next++];
        const bool wantsText = conversion.letter == 's';
        // The mismatched argument is already used up, so the next placeholder takes the one after
        // it.
        if (wantsText != (arg.kind == MessageArg::Kind::Text)) continue;
        // Width and precision stop at 255, so a formatted number fits with its sign or prefix. A
        // longer text argument is cut by snprintf at 573 characters.
        char piece[kMaxField * 2 + 64];
        int written;
        if (wantsText) {
            written =
                std::snprintf(piece, sizeof(piece), conversion.directive.c_str(), arg.text.c_str());
        } else if (conversion.letter == 'c') {
            // Only the low byte counts, as %c prints it: 256 ends the text just as 0 does.
            if (static_cast<unsigned char>(arg.number) == 0) break;
            written = std::snprintf(piece, sizeof(piece), conversion.directive.c_str(), arg.number);
        } else {
            written = std::snprintf(piece, sizeof(piece), conversion.directive.c_str(), arg.number);
        }
        if (written > 0) {
            // snprintf returns the length it wanted, not the length it wrote, so a cut piece must
            // be clamped to the buffer.
            append(
                std::string_view(piece, std::min(static_cast<size_t>(written), sizeof(piece) - 1)));
        }
    }
    return out;
}

}  // namespace bex
