// An item header file, a layout or a box file taken from the input (its first byte picks which),
// loaded by the item manager among the sample items, the items it places spawned and released:
// a short, odd or hostile file is refused or placed without reading past it.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzArchiveSet.h"
#include "FuzzDeviceGame.h"
#include "FuzzSeeds.h"
#include "ItemFileWriters.h"
#include "arena/items/ItemManager.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

enum Reader : uint8_t { kHeaders, kLayout, kBox, kReaders };
constexpr std::array<const char*, kReaders> kPaths = {
    "RUVEXFILES\\ITH\\fuzz.ith", "RUVEXFILES\\Layout\\fuzz.bsh", "RUVEXFILES\\BSH\\fuzz.bsh"};

std::vector<uint8_t> Seed(Reader reader, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> seed = {reader};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    return seed;
}

void AddWholeAndHalf(std::vector<std::vector<uint8_t>>& seeds, Reader reader,
                     const std::vector<uint8_t>& bytes) {
    seeds.push_back(Seed(reader, bytes));
    seeds.push_back(
        Seed(reader, {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)}));
}

void CheckReleased(const bex::ItemManager& items) {
    if (items.Head() || items.InstanceCount() != 0) std::abort();
}

class ItemFuzzWorld {
public:
    ItemFuzzWorld() {
        datakit::WriteArchiveSet(FuzzArchiveFolder::Scratch().Path(),
                                 SampleArchivesHolding(datakit::SampleItemFiles()));
        if (!bex::InitArchive(*world.game)) std::abort();
        if (!world.game->items.LoadDefaultHeaders()) std::abort();
    }

    // The input stands in the fuzzed file's place among the sample items.
    void Install(Reader reader, const uint8_t* data, size_t size) {
        HoldFuzzFile(kPaths[reader], data, size);
    }

    FuzzDeviceGame world;
};

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    std::vector<datakit::ItemHeaderRecord> headers = datakit::SampleItemHeaders();
    AddWholeAndHalf(seeds, kHeaders, datakit::ItemHeaderFileBytes(headers));
    headers = datakit::ChairAndBinHeaders();
    headers[0].debris[0] = {32, 1, 2, 90};
    headers[0].debris[1] = {20, -1, -2, 0};
    headers[1].size3 = 2.0f;
    headers[1].model1 = "chair.fml";
    seeds.push_back(Seed(kHeaders, datakit::ItemHeaderFileBytes(headers)));

    datakit::ItemLayout layout;
    layout.boxes = {{"box0.bsh", 0, 0, 60, 1}, {"fuzz.bsh", 5, 0, 5, 0}};
    layout.items = {{20, 40, 0, 40, 90, 1}, {32, -4, 0, 3, 0, 0}, {77, 0, 0, 0, 0, 0}};
    AddWholeAndHalf(seeds, kLayout, datakit::LayoutBytes(layout));
    seeds.push_back(Seed(kLayout, datakit::LayoutBytes({})));

    AddWholeAndHalf(seeds, kBox, datakit::BoxBytes({"box.fml", "", {{20, 0}, {57, 0}, {32, 5}}}));
    seeds.push_back(Seed(kBox, datakit::BoxBytes({"chair.fml", "", {{99, -3}, {32, 1}}})));
    seeds.push_back(Seed(kBox, datakit::BoxBytes({"none.fml", "", {}})));
    return seeds;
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
            if (items.LoadHeaders("fuzz.ith")) {
                for (int i = 0; i < items.HeaderCount(); ++i)
                    items.SpawnAt(i, static_cast<uint8_t>(i % 3), {}, {}, 0.0f, true);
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
            for (int i = 0; i < 2; ++i)
                items.LoadBoxPlacement("fuzz.bsh", {}, 0.0f, true);
            if (items.InstanceCount() != 0) std::abort();
            break;
        default:
            break;
    }
    items.Release();
    CheckReleased(items);
    return 0;
}
