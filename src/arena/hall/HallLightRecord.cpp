#include "arena/hall/HallLightRecord.h"

namespace bex {

HallLightRecord ReadHallLightRecord(std::span<const uint8_t, HallLightRecord::kBytes>) {
    return {};
}

}  // namespace bex
