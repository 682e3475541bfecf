#include "frontend/menu/SaveTimestamp.h"

#include "platform/Clock.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// The two decimal digits a field shows in the date and time texts.
uint8_t TwoDigits(int value) {
    return static_cast<uint8_t>(value % 100);
}
}  // namespace

void GetSaveTimestamp(uint8_t out[6]) {
    const LocalDateTime now = Shell().platform.clock->LocalTime();
    out[0] = TwoDigits(now.year);
    out[1] = TwoDigits(now.month);
    out[2] = TwoDigits(now.day);
    out[3] = TwoDigits(now.hour);
    out[4] = TwoDigits(now.minute);
    out[5] = TwoDigits(now.second);
}

}  // namespace bex
