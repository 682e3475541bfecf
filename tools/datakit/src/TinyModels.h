#pragma once
#include <cstdint>
#include <vector>

#include "FmlWriter.h"
#include "FmoWriter.h"

namespace datakit {

// The two tiny models every arena model file can be a copy of: one root frame holding one
// mesh of one part (3 vertices, 3 indices, one strip of 3), one material of flags 0 with the
// texture "t.bmp". Pre-lit models carry white vertex colours and no normals; the other kind
// carries normals (for rigid loads with normals).
enum class TinyModelKind { PreLit, WithNormals };
struct TinyModelShape {
    // Identical copies of the root frame's mesh as children of the first root frame (item
    // looks, effect frames).
    int childFrames = 0;
    // A second root frame (an item's shadow frame).
    bool secondRoot = false;
};
FmlModel TinyModel(TinyModelKind kind, const TinyModelShape& shape = {});

// A 4 x 4 32-bit picture, stored under every texture name a fixture needs.
std::vector<uint8_t> TinyTextureBytes();

// The rope motion at rest: the twelve rope-point tracks "SA1_R_eff" .. "SD3_R_eff", each with
// translation keys at its rest point in file units (x and z negated).
FmoMotion RopeRestMotion(uint16_t length);

}  // namespace datakit
