#pragma once
#include "PictureWriter.h"

namespace datakit {

// "Menu\app_parts": ten colour swatches along the top quarter and the scale marker under the
// first of them, on the parts ground.
Picture AppearancePartsPicture();

}  // namespace datakit
