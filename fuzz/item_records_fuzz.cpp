// The item files read as the item manager reads them, without loading new headers: a header file
// through its reader alone, a layout or a box file placed over the sample headers loaded once.
// The placed items are taken away one by one, so the models loaded for them stay loaded for the
// next input. A short, odd or hostile file is refused or placed without reading past it.
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "ItemFuzzFiles.h"
#include "arena/items/ItemHeader.h"
#include "arena/items/ItemManager.h"
#include "game/GameContext.h"

namespace {

using namespace itemfuzz;

// Box slots are kept per model name, so fuzzed names add slots; the headers are loaded afresh
// now and then to give them back.
constexpr int kInputsPerReload = 512;

void CheckHeaderFile(std::span<const uint8_t> file) {
    std::vector<bex::ItemHeader> headers;
    std::string fault;
    const bool read = bex::ParseItemHeaderFile(file, bex::ItemManager::kMaxHeaders, headers, fault);
    if (read == !fault.empty()) std::abort();
    if (headers.size() > static_cast<size_t>(bex::ItemManager::kMaxHeaders) ||
        4 + headers.size() * bex::ItemHeader::kBytes > file.size() + (headers.empty() ? 4 : 0))
        std::abort();
    for (const bex::ItemHeader& header : headers) {
        if (header.mass == 0 || header.KindFlags() == 0) std::abort();
        for (int i = 0; i < 2; ++i) {
            if (header.ModelName(i).size() > bex::ItemHeader::kNameBytes) std::abort();
        }
    }
}

void TakeAway(bex::ItemManager& items) {
    while (bex::ItemInstance* item = items.Head()) {
        if (!items.RemoveItem(item)) std::abort();
    }
    if (items.InstanceCount() != 0) std::abort();
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    return Seeds();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ItemFuzzWorld fuzz;
    static int inputs = 0;
    if (size == 0) return 0;
    bex::ItemManager& items = fuzz.world.game->items;
    const auto reader = static_cast<Reader>(data[0] % kReaders);
    const std::span<const uint8_t> file(data + 1, size - 1);

    switch (reader) {
        case kHeaders:
            CheckHeaderFile(file);
            break;
        case kLayout:
            fuzz.Install(reader, file.data(), file.size());
            items.LoadLayout("fuzz.bsh", true);
            items.ShowAll();
            if (items.InstanceCount() > bex::ItemManager::kMaxItems) std::abort();
            break;
        case kBox:
            fuzz.Install(reader, file.data(), file.size());
            PlaceFuzzBoxes(items);
            break;
        default:
            break;
    }
    TakeAway(items);
    if (++inputs % kInputsPerReload == 0) {
        items.ReleaseHeaders();
        if (!items.LoadDefaultHeaders()) std::abort();
    }
    return 0;
}
