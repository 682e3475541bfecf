#pragma once

#include "PictureWriter.h"

namespace datakit {

// "Menu\letter_": the 1024 x 512 letter sheet. Every cell the three glyph tables reach shows its
// character as a white block letter with a dark outline on a clear ground; the answer markers,
// device pictures and the name cursor have shapes of their own.
Picture LetterSheetPicture();

}  // namespace datakit
