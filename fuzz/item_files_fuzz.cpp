// An item header file, a layout or a box file taken from the input (its first byte picks which),
// loaded by the item manager among the sample items, the items it places spawned and released:
// a short, odd or hostile file is refused or placed without reading past it.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "FuzzSeeds.h"
#include "ItemFuzzFiles.h"
#include "arena/items/ItemManager.h"
#include "game/GameContext.h"

namespace {

using namespace itemfuzz;

// Headers spawned from a header file: each spawn loads its model, which is no part of the header
// reader, so an input spawns a few, from the header its first byte picks onwards.
constexpr int kSpawned = 3;

void CheckReleased(const bex::ItemManager& items) {
    if (items.Head() || items.InstanceCount() != 0) std::abort();
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    return Seeds();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ItemFuzzWorld fuzz;
    if (size == 0) return 0;
    bex::GameContext& game = *fuzz.world.game;
    bex::ItemManager& items = game.items;
    const auto reader = static_cast<Reader>(data[0] % kReaders);
    fuzz.Install(reader, data + 1, size - 1);

    switch (reader) {
        case kHeaders:
            items.ReleaseHeaders();
            if (items.LoadHeaders("fuzz.ith") && items.HeaderCount() > 0) {
                const int count = items.HeaderCount();
                const int first = data[0] / kReaders % count;
                for (int k = 0; k < std::min(kSpawned, count); ++k) {
                    const int i = (first + k) % count;
                    items.SpawnAt(i, static_cast<uint8_t>(i % 3), {}, {}, 0.0f, true);
                }
                items.LoadDefaultLayoutFile();
                if (items.InstanceCount() > bex::ItemManager::kMaxItems) std::abort();
            }
            items.ReleaseHeaders();
            CheckReleased(items);
            if (!items.LoadDefaultHeaders()) std::abort();
            break;
        case kLayout:
            items.LoadLayout("fuzz.bsh", true);
            items.LoadRandomLayoutFiles();
            items.ShowAll();
            if (items.InstanceCount() > bex::ItemManager::kMaxItems) std::abort();
            break;
        case kBox:
            PlaceFuzzBoxes(items);
            break;
        default:
            break;
    }
    items.Release();
    CheckReleased(items);
    return 0;
}
