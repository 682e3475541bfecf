#pragma once
#include "PictureWriter.h"

namespace datakit {

// "Menu\signboard\signcard_all": 16 x 16 sign cards, card n in column n mod 16 of row n / 16,
// each in a colour of its own with its number; the last cell is the locked card.
Picture SignCardSheet();

}  // namespace datakit
