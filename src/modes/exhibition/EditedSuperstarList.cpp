#include <algorithm>

#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kListBack = 119;
constexpr uint8_t kListEmptySlot = 124;
constexpr uint8_t kListFiller = 125;
// Every position reads the one edit save of the first device.
constexpr int kSaveDevice = 0;

}  // namespace

bool ExhibitionScreen::LoadEditedSuperstarBlock(int position) {
    if (position < 0 || position >= kPositions) return false;
    const size_t p = static_cast<size_t>(position);
    SuperstarCarousel* carousel = apEditCarousel[p].get();
    RosterPicturePanel* panel = apEditPanel[p].get();
    auto handOver = [&] {
        if (carousel) carousel->SetEntries(abEditList.data(), kEditListLength);
        if (panel) panel->SetIds(abEditList.data());
    };

    constexpr int kSlots = EditedSuperstarBlock::kSlots;
    std::fill(abEditList.begin() + 1, abEditList.begin() + 1 + kSlots, kListEmptySlot);
    std::fill(abEditList.begin() + 1 + kSlots, abEditList.end(), kListFiller);
    handOver();

    std::array<uint8_t, kEditBlockBytes>& copy = aEditBlock[p];
    StorageDevices& storage = Shell().storage;
    const std::span<uint8_t> global = Shell().settings.EditBuffer();
    const bool read = storage.SaveExists(kSaveDevice, kEditSave) &&
                      storage.ReadSave(kSaveDevice, kEditSave) && global.size() == copy.size();
    if (!read) {
        std::fill(global.begin(), global.end(), uint8_t{0});
        copy.fill(0);
        if (carousel) carousel->DisableAll();
        return false;
    }
    std::copy(global.begin(), global.end(), copy.begin());

    const EditedSuperstarBlock block(copy);
    // Entries enabled by an earlier opening must not stay selectable over "No Data".
    if (carousel) carousel->DisableAll();
    if (!block.HasTag()) return false;

    abEditList[0] = kListBack;
    for (int k = 0; k < kSlots; ++k) {
        const uint8_t status = block.SlotStatus(k);
        const bool used = status < EditedSuperstarBlock::kEmptySlot;
        abEditList[static_cast<size_t>(k + 1)] = used ? status : kListEmptySlot;
        if (used && carousel) carousel->SetDisabled(k + 1, 0);
    }
    handOver();
    return true;
}

}  // namespace bex
