// A firework list ("efc") taken from the input: read alone, then loaded against the sample's
// definitions and run and drawn for a few ticks on the recording device: a list that cannot
// hold its count is refused, and entries naming no definition or position are left out.
#include <cstdlib>
#include <vector>

#include "FireworkFileWriters.h"
#include "FireworksFuzzWorld.h"
#include "FuzzSeeds.h"
#include "arena/effects/FireworksManager.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<uint8_t> sample = FireworksFuzzWorld::SampleFile("effect\\c000.efc");
    const std::vector<uint8_t> mixed = datakit::FireworkListBytes(
        {{0, 0, 0}, {0, 1, 43}, {-5, 1, 53}, {15, 110, 0}, {15, 0, 54}, {15, -1, -1}, {60, 1, 0}});
    std::vector<uint8_t> huge = sample;
    huge[3] = 0x7F;
    return {sample, mixed, {mixed.begin(), mixed.end() - 4}, huge, {}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FireworksFuzzWorld fuzz;
    static const std::vector<uint8_t> definitions =
        FireworksFuzzWorld::SampleFile("effect\\effectbase.bin");
    const std::vector<uint8_t> bytes(data, data + size);
    bex::FireworkList list;
    if (!list.Parse(bytes.data(), bytes.size(), "c000.efc")) {
        if (!list.entries.empty()) std::abort();
        return 0;
    }
    if (list.entries.size() > size / 12) std::abort();
    bex::FireworksManager& fireworks = fuzz.world.game->fireworks;
    const int count = fireworks.LoadList(list, definitions, "effectbase.bin");
    if (count < 0 || static_cast<size_t>(count) > list.entries.size()) std::abort();
    if (fireworks.events.size() > 2 * list.entries.size()) std::abort();
    fuzz.Run(30);
    return 0;
}
