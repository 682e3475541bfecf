#include "AnnouncerTones.h"

namespace datakit {

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleAnnouncerSounds() {
    return {};
}

}  // namespace datakit
