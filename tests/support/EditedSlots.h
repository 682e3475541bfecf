#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "frontend/widgets/SuperstarCarousel.h"

namespace bex::test {

// The entries of a ring or slot list whose disabled flag is clear.
inline std::vector<int> EnabledEntries(const SuperstarCarousel& list) {
    std::vector<int> out;
    for (int e = 0; e < SuperstarCarousel::kEntries; ++e)
        if (!list.abDisabled[static_cast<size_t>(e)]) out.push_back(e);
    return out;
}

// An edited superstar as the editor saves it, with its name and face.
inline datakit::EditedSuperstarDescription EditedSuperstar(const std::string& name,
                                                           uint8_t picture) {
    datakit::EditedSuperstarDescription record;
    record.name = name;
    record.pictureId = picture;
    return record;
}

}  // namespace bex::test
