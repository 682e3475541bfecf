#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/motion/MotionEntry.h"

namespace bex {

// Stored key units per degree (channels 0 to 2) and per unit of length (channels 3 to 5).
constexpr float kRotationKeyScale = 20.0f;
constexpr float kTranslationKeyScale = 75.0f;

// value x scale truncated toward zero to 16 bits. Values beyond the 16-bit range are
// saturated (and NaN taken as 0) rather than wrapped; saturated is set then.
int16_t QuantizeKey(float value, float scale, bool* saturated);

// Reads a ".fmo" image into the tracks, length and track count of entry. Every count is
// checked against the image; a length of 0 or key frames going backwards are refused (the
// time wrap and the key search need them). The translation keys of "HAND_L" and "HAND_R"
// are dropped. False with error set when the image is refused; warning tells of saturated
// keys. registerBone gives a bone's registry entry (null: refused, the registry is full).
bool ParseFmo(std::span<const uint8_t> bytes,
              const std::function<BoneEntry*(std::string_view)>& registerBone,
              const std::function<void()>& progress, MotionEntry& entry, std::string* error,
              std::string* warning);

// The channel value at time t in stored units. hint is the channel's search hint (any value
// is safe; the result never depends on it). Sets bit 0 of hasKeys when there are keys.
float SampleMotionKeys(float t, uint16_t& hint, uint16_t keyCount, const MotionKey* keys,
                       uint8_t& hasKeys);

}  // namespace bex
