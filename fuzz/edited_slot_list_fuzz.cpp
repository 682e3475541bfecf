// Any edit-save image, padded or cut to 7696 bytes, through the slot list every select fills
// and the name line that shows its entries: the list holds only "Back", picture ids below 100,
// "No Data" and "Not In Use", and no line is longer than a slot name.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "FuzzSeeds.h"
#include "SaveWriter.h"
#include "common/DebugText.h"
#include "modes/shared/EditedSlotList.h"

namespace {

constexpr size_t kImage = bex::EditedSuperstarBlock::kBytes;

datakit::EditedSuperstarDescription Superstar(const char* name, uint8_t picture) {
    datakit::EditedSuperstarDescription record;
    record.name = name;
    record.pictureId = picture;
    return record;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::EditSaveDescription used;
    used.Place(0, Superstar("FIRST", 5));
    used.Place(3, Superstar("FOURTH", 80));
    datakit::EditSaveDescription odd = used;
    odd.statuses[1] = 128;
    odd.statuses[2] = 255;
    odd.statuses[15] = 99;
    odd.slotNames[3] = std::string(21, 'N');
    datakit::EditSaveDescription untagged = used;
    untagged.tagged = false;
    const std::vector<uint8_t> full = datakit::EditSaveBytes(odd);
    return {
        datakit::EditSaveBytes(used),       full,
        datakit::EditSaveBytes(untagged),   std::vector<uint8_t>(full.begin(), full.begin() + 100),
        std::vector<uint8_t>(kImage, 0xFF), {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        bex::SetDebugSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::array<uint8_t, kImage> image{};
    std::copy_n(data, std::min(size, kImage), image.begin());
    std::array<uint8_t, 52> list{};
    const bool tagged = bex::FillEditedSlotList(image, list, nullptr, nullptr);
    if (tagged != bex::EditedSuperstarBlock(image).HasTag()) std::abort();
    if (list[0] != bex::edited_slots::kBack) std::abort();
    const bex::EditedSuperstarBlock block(image);
    for (size_t e = 1; e < list.size(); ++e) {
        const uint8_t id = list[e];
        if (e > 16 ? id != bex::edited_slots::kNotInUse
                   : (id != bex::edited_slots::kNoData && id >= 100))
            std::abort();
        if (!tagged && e <= 16 && id != bex::edited_slots::kNoData) std::abort();
    }
    for (int index = -1; index <= 52; ++index) {
        for (uint8_t id : {list[static_cast<size_t>(std::clamp(index, 0, 51))], uint8_t{3}}) {
            if (bex::EditedSlotText(block, id, index).size() > 20) std::abort();
        }
    }
    return 0;
}
