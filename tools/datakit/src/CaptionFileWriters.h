#pragma once
#include <cstdint>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaRows.h"
#include "PictureWriter.h"

namespace datakit {

// The caption plate, its animation, the run-in prompt and the glyphs of all five font tables, as
// rows.
struct CaptionTables {
    std::vector<V24Row> plate;
    std::vector<SiAnim28Row> anim;
    std::vector<V28Row> prompt;
    std::vector<Glyph16Row> glyphs;
};

// The sample's tables: a plate of nine quads (a band under the name, gold edges, two accents, a
// faction tab and a corner tab) in caption space; a fly-in from the left, piece after piece, and
// a fly-out to the right; the prompt's four boxes.
CaptionTables SampleCaptionTables();

// The caption font page "Pellwick\CaptionFont", 512 x 512: block letters with a black outline
// in 32-texel cells (character 32 + i in cell i, 16 cells a line), lowercase letters as small
// capitals, and the seven title glyphs ("Mr.", "Ms.", ...) as ligatures below them.
Picture CaptionFontPicture();
// The glyph rows of the font tables for that page (95 rows, the title rows on the ligatures).
std::vector<Glyph16Row> CaptionGlyphRows();
// "Pellwick\name_window", 512 x 512: the prompt's label rows, message boxes and second marker
// in the upper part, the plate's band, gold, tab and accent areas at the bottom.
Picture NameWindowPicture();

// Every file the captions read: the three tables as given, the five font tables and both
// pictures, by the paths the game opens.
std::vector<ArchiveFile> CaptionFiles(const CaptionTables& tables);
std::vector<ArchiveFile> SampleCaptionFiles();

}  // namespace datakit
