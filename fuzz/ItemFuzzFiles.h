#pragma once
// The item files the item targets take from their input: the first byte picks which file (header
// file, layout or box file), the rest is the file.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzArchiveSet.h"
#include "FuzzDeviceGame.h"
#include "ItemFileWriters.h"
#include "arena/items/ItemManager.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace itemfuzz {

enum Reader : uint8_t { kHeaders, kLayout, kBox, kReaders };
constexpr std::array<const char*, kReaders> kPaths = {
    "RUVEXFILES\\ITH\\fuzz.ith", "RUVEXFILES\\Layout\\fuzz.bsh", "RUVEXFILES\\BSH\\fuzz.bsh"};

inline std::vector<uint8_t> Seed(Reader reader, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> seed = {reader};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    return seed;
}

inline void AddWholeAndHalf(std::vector<std::vector<uint8_t>>& seeds, Reader reader,
                            const std::vector<uint8_t>& bytes) {
    seeds.push_back(Seed(reader, bytes));
    seeds.push_back(
        Seed(reader, {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)}));
}

inline std::vector<std::vector<uint8_t>> Seeds() {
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

// The fuzzed box file placed twice; boxes never count as items.
inline void PlaceFuzzBoxes(bex::ItemManager& items) {
    for (int i = 0; i < 2; ++i)
        items.LoadBoxPlacement("fuzz.bsh", {}, 0.0f, true);
    if (items.InstanceCount() != 0) std::abort();
}

// The fuzz game over the sample items with their default headers loaded.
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
        world.held.Hold(kPaths[reader], data, size);
    }

    FuzzDeviceGame world;
};

}  // namespace itemfuzz
