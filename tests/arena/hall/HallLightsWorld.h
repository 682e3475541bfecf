#pragma once
#include <optional>
#include <vector>

#include "FdaRows.h"
#include "engine/EngineTestSupport.h"
#include "game/GameContext.h"

namespace bex::test {

// A game whose archives hold only the sweep-spot table (when rows are given), with the hall,
// the light set and the hall's seams at hand.
struct HallLightsWorld {
    explicit HallLightsWorld(std::optional<std::vector<datakit::P12Row>> sweepRows = {})
        : game(SweepFiles(sweepRows)) {}

    static std::vector<datakit::ArchiveFile> SweepFiles(
        const std::optional<std::vector<datakit::P12Row>>& rows) {
        if (!rows) return {};
        return {
            {"QUIBFILES\\Fda\\LightData\\LListA.fda", datakit::FdaBytes(datakit::P12Table(*rows))}};
    }

    // Gives the rig light-set nodes, as its position table would.
    void AddRigLights(int count) {
        for (int i = 0; i < count; ++i)
            hall.rig.lights.push_back(lights.AddLight());
    }

    EngineGame game;
    Hall& hall = Arena().hall;
    LightSet& lights = Engine().lights;
};

inline HallLightRecord RecordWithBrightness(uint16_t brightness) {
    HallLightRecord record;
    record.brightness = brightness;
    return record;
}

}  // namespace bex::test
