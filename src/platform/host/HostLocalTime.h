#pragma once
#include <ctime>

#include "platform/Clock.h"

namespace bex {

// The local date and time of a moment, by the C library's time zone rules.
LocalDateTime LocalDateTimeAt(std::time_t moment);
// The local date and time now.
LocalDateTime HostLocalTime();

}  // namespace bex
