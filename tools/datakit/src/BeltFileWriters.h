#pragma once
#include <cstdint>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"
#include "PictureWriter.h"

namespace datakit {

// The six belts by type: the stems of their pictures.
constexpr const char* kBeltStems[6] = {"heavy", "ic", "european", "hardcore", "l_heavy", "women"};

// The card's six quads in its own space (the eye 576 units before it, about 576 x 448 units in
// view), each centred on the origin for the card's matrices to place: the belt (180 x 76), the
// large emblem (96), the flash over it (112), the name plate (340 x 40, stored upside down as
// the card turns it at load), the corner emblem (36) and the small emblem (32). Quads run
// (left, top), (right, top), (right, bottom), (left, bottom), opaque white.
std::vector<V24Row> ChampionRows();
// "PellwickFiles\Fda\Champion.fda" with the first `rows` of the layout; rows past its 24
// repeat its last row.
ArchiveFile ChampionTableFile(uint32_t rows);

// "Pellwick\Champ\Etc\etc_<stem>", 256 x 256: the belt's medallion in its colour (upper left,
// also the corner and small emblems), a soft white flash (upper right) and the name plate's bar
// (a band across the middle), on transparent texels.
Picture BeltEmblemPicture(int type);
// "Pellwick\Champ\Belts\belt_<stem>", 256 x 128: a leather strap with side plates and a large
// centre plate in the belt's colour.
Picture BeltPicture(int type);

// The table and both pictures of every belt, by the paths the game opens; the caption font the
// card also uses comes with the captions' files.
std::vector<ArchiveFile> SampleBeltFiles();

}  // namespace datakit
