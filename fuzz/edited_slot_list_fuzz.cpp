// Any edit-save image, padded or cut to 7696 bytes, through the slot list every select fills,
// the name line that shows its entries and the profile texts of every record: the list holds
// only "Back", picture ids below 100, "No Data" and "Not In Use", no line is longer than a slot
// name, and a profile has at most a height's four texts and a weight's two, none longer than
// "400lbs(?!?)".
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "FuzzSeeds.h"
#include "SaveWriter.h"
#include "common/DebugText.h"
#include "frontend/menu/CheckedEditSave.h"
#include "modes/shared/EditedProfileText.h"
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
    // The editor's placeholder heights and weights, and values past them.
    for (int slot = 4; slot < 8; ++slot) {
        datakit::EditedSuperstarDescription record = Superstar("ODD", 9);
        record.heightFeet = static_cast<int8_t>(slot == 7 ? -3 : 9);
        record.heightInches = static_cast<uint8_t>(slot - 1);
        record.weightLbs = static_cast<uint16_t>(slot == 7 ? 40000 : 600 + slot - 4);
        odd.Place(slot, record);
    }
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
    for (int slot = 0; slot < bex::EditedSuperstarBlock::kSlots; ++slot) {
        const bex::EditedRecordBytes record = bex::CheckedEditRecord(block, slot);
        const bex::EditedProfileText profile{bex::EditedSuperstarRecord(record)};
        int heights = 0;
        for (int k = 0; k < profile.count; ++k) {
            const bex::EditedProfileText::Piece& piece = profile.pieces[static_cast<size_t>(k)];
            const std::string_view text(piece.text.data());
            if (text.empty() || text.size() > 11) std::abort();
            heights += piece.y == bex::EditedProfileText::kHeightRow;
        }
        if (profile.count > bex::EditedProfileText::kMaxPieces || heights > 4 ||
            profile.count - heights > 2)
            std::abort();
    }
    return 0;
}
