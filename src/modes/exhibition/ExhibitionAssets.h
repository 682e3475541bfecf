#pragma once

namespace bex {

class ExhibitionScreen;

// The match types' plate textures, by type.
extern const char* const kTypePlateTextures[8];

// The screen's models and textures; a missing file leaves its pointer null.
void LoadExhibitionAssets(ExhibitionScreen& screen);
// The stamp, menu, title and versus quads; false when one could not be made.
bool CreateExhibitionQuads(ExhibitionScreen& screen);
// Frees what the two above made and clears the pointers; safe to repeat.
void ReleaseExhibitionAssets(ExhibitionScreen& screen);

}  // namespace bex
