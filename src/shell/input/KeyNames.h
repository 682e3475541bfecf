#pragma once
#include <cstdint>
#include <span>

namespace bex {

struct KeyName {
    uint8_t code = 0;
    const char* name = nullptr;
};

// The keys the options screen can name, in its order, without the closing row of code 0.
std::span<const KeyName> KeyNameTable();
// Null when the code has no name.
const char* FindKeyName(int code);

namespace Key {
constexpr uint8_t kEscape = 1;
constexpr uint8_t kW = 17;
constexpr uint8_t kE = 18;
constexpr uint8_t kO = 24;
constexpr uint8_t kP = 25;
constexpr uint8_t kReturn = 28;
constexpr uint8_t kA = 30;
constexpr uint8_t kS = 31;
constexpr uint8_t kD = 32;
constexpr uint8_t kH = 35;
constexpr uint8_t kK = 37;
constexpr uint8_t kL = 38;
constexpr uint8_t kSemicolon = 39;
constexpr uint8_t kC = 46;
constexpr uint8_t kB = 48;
constexpr uint8_t kN = 49;
constexpr uint8_t kM = 50;
constexpr uint8_t kSlash = 53;
constexpr uint8_t kSpace = 57;
constexpr uint8_t kUp = 200;
constexpr uint8_t kLeft = 203;
constexpr uint8_t kRight = 205;
constexpr uint8_t kDown = 208;
}  // namespace Key

}  // namespace bex
