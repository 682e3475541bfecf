#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bex {

// One argument of a system message: a number (for %c, %d, %i, %u, %x, %X) or a text (%s).
struct MessageArg {
    enum class Kind : uint8_t { Number, Text };

    MessageArg(int value) : kind(Kind::Number), number(value) {}
    MessageArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    MessageArg(std::string value) : kind(Kind::Text), text(std::move(value)) {}

    Kind kind;
    int32_t number = 0;
    std::string text;
};
using MessageArgs = std::initializer_list<MessageArg>;

// The longest formatted text of a message (its buffer holds 256 bytes).
constexpr size_t kMessageTextLimit = 255;

// The conversion letters of a format text in order, "%%" left out; nothing when the text
// holds a conversion this formatter does not take (only flags, a width and a precision
// before c, s, d, i, u, x or X).
std::optional<std::string> MessagePlaceholders(std::string_view format);

// The letters of the arguments, as MessagePlaceholders gives them: 'c' for a number, 's' for
// a text.
std::string ArgumentLetters(std::span<const MessageArg> args);

// Whether every placeholder takes an argument of its kind from a caller passing these
// argument letters (a caller may pass more than the text uses).
bool PlaceholdersFit(std::string_view placeholders, std::string_view callerArguments);

// printf-style formatting that never writes more than the limit and takes each argument only
// by its own kind: a placeholder without a fitting argument gives nothing. A %c of 0 ends the
// text there, as it ends a C string.
std::string FormatMessage(std::string_view format, std::span<const MessageArg> args,
                          size_t limit = kMessageTextLimit);

}  // namespace bex
