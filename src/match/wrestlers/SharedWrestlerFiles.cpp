/*
 * Loads the files all wrestlers share, each kind behind its own flag so that later calls return at
 * once. The textures go through the engine's texture manager, and the motions are named by the
 * rows of a table.
 */
#include "match/wrestlers/SharedWrestlerFiles.h"

#include <cstdio>
#include <string>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "engine/motion/MotionCache.h"
#include "shell/ShellObjects.h"

namespace bex {

void SharedWrestlerFiles::LoadBloodTextures() {
    if (bloodTexturesLoaded_) return;
    TextureManager& textures = Engine().textures;
    bloodTexture_ = textures.LoadTexture("Character\\c999\\blood", 0);
    for (int n = 0; n < kMarkTextures; ++n) {
        // These four numbers are not loaded, and their entries stay null.
        if (n == 24 || n == 54 || n == 57 || n == 64) continue;
        char name[32];
        // The number is padded to three digits: 7 becomes "I007".
        std::snprintf(name, sizeof name, "Character\\c999\\I%.3d", n);
        markTextures_[n] = textures.LoadTexture(name, 0);
    }
    bloodTexturesLoaded_ = 1;
}

void SharedWrestlerFiles::LoadDefaultMotions() {
    if (defaultMotionsLoaded_) return;
    FchTable* table =
        LoadFchTable(Shell().app.install.MakeInstallPath(kDefaultMotionsPath).c_str());
    // Leaves before the flag is set, so a later call can try again.
    if (!table) return;
    int column = 0;
    // Stops at the first string column. The count is tested first so that no column past the end
    // is asked for its type.
    while (column < table->ColumnCount() && table->ColumnType(column) != FchColumn::kString)
        ++column;
    if (column == table->ColumnCount()) {
        DebugLine("LoadDefaultMotions: %s has no STRING column", kDefaultMotionsPath);
    } else {
        // The references are never dropped: the default motions stay cached until exit.
        for (uint32_t row = 0; row < table->rowCount; ++row)
            LoadFMO((std::string(table->TextAt(row, column)) + ".fmo").c_str());
    }
    FreeFchTable(table);
    // Also set when the table has no string column, so that message is not repeated.
    defaultMotionsLoaded_ = 1;
}

}  // namespace bex
