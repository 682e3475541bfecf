#pragma once
#include <cstdint>

namespace bex {

// The date stamp of a saved edited superstar, from the local date and time: year of the
// century, month, day, hour, minute, second.
void GetSaveTimestamp(uint8_t out[6]);

}  // namespace bex
