#pragma once
#include <string>
#include <vector>

#include "FmlWriter.h"

namespace datakit {

// One hall model of the sample install: its file name (under "Ruvex\HALL\") and its shape.
struct HallModelFile {
    std::string name;
    FmlModel model;
};

// The 37 hall models in slot order and then the stage control model: small pre-lit shapes
// with vertex colours over the one texture "t.bmp". The ring stands at the origin, the ramp
// runs up along +z to the stage at height 20 beyond z 260.
std::vector<HallModelFile> SampleHallModels();

}  // namespace datakit
