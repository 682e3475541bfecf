#include "platform/host/HostLocalTime.h"

namespace bex {

LocalDateTime LocalDateTimeAt(std::time_t moment) {
    std::tm parts{};
    // A moment the C library cannot convert leaves the default date.
    if (!localtime_r(&moment, &parts)) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

LocalDateTime HostLocalTime() {
    return LocalDateTimeAt(std::time(nullptr));
}

}  // namespace bex
