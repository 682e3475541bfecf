#pragma once
#include <string>

#include "FmlWriter.h"

namespace datakit {

// The pads flying off the sample body's elbows: a first root frame whose three children are
// the looks at the elbows, thrown out and lying on the floor, each with the same two pads.
FmlModel EffectPadModel();

// Where the game looks for it, and for its picture.
inline const std::string kEffectModelPath = "QUIBFILES\\Fml\\Ruvex\\misc\\elbo.fml";
inline const std::string kEffectPicturePath = "TexFiles\\Ruvex\\misc\\elbo.bmp";

}  // namespace datakit
