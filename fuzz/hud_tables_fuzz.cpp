// An arbitrary typed table taken as the gauge display's layout and as the pause menu's, then one
// drawn frame of each on the recording device: nothing may read or write past the table.
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FdaRows.h"
#include "FdaWriter.h"
#include "FuzzDeviceGame.h"
#include "FuzzSeeds.h"
#include "FuzzTableSeeds.h"
#include "GaugeFileWriters.h"
#include "PauseMenuFileWriters.h"
#include "arena/hud/GaugeHud.h"
#include "arena/hud/PauseMenu.h"
#include "engine/models/FchTable.h"
#include "game/GameContext.h"

// The seeds are gauge layouts and pause menu tables with row counts at and around 168 and 156,
// plus damaged variants of the gauge layout. Each input is parsed once, and the same table is
// offered first to the gauge display and then to the pause menu, whatever the first made of it.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (uint32_t rows : {168u, 167u, 200u, 0u})
        seeds.push_back(datakit::GaugeLayoutFile(rows).bytes);
    for (uint32_t rows : {156u, 155u})
        seeds.push_back(datakit::PauseMenuTableFile(rows).bytes);
    fuzzseeds::AddDamagedVertexSeeds<datakit::V28Row, datakit::V24Row>(
        seeds, datakit::GaugeLayoutRows(), 5, 170);
    return seeds;
}

namespace {

// Four shown slots with shares, hints and an item, every display part switched on.
void SetUpMatch(bex::GameContext& game, uint8_t b) {
    bex::MatchRules& rules = game.rules;
    // The game lives across inputs, so the rules are reset first and no slot keeps values from an
    // earlier table.
    rules = bex::MatchRules{};
    rules.displayFlags = 0xFFFFFFFFu;
    rules.matchClock = static_cast<float>(b) * 997.0f;
    for (int slot = 0; slot < 4; ++slot) {
        bex::MatchRules::PerSlotRecord& record = rules.perSlot[static_cast<size_t>(slot)];
        record.shown = 1;
        record.specialReady = static_cast<uint8_t>((b >> slot) & 1);
        // The share runs from -0.5 (b % 7 is 0) to 1.0 (b % 7 is 6), so a gauge is also drawn from
        // a negative share; spiritShare below goes past full, up to 1.2.
        record.share = static_cast<float>(b % 7) * 0.25f - 0.5f;
        record.bodyShare = static_cast<float>(b % 3) * 0.3f;
        record.spiritShare = static_cast<float>(b % 5) * 0.3f;
        record.inputWord = b;
        record.inputClock = 1.0f;
        // Opponents form a ring, with slot 3 facing slot 0, so each index stays within the four
        // slots.
        record.opponent = static_cast<uint8_t>((slot + 1) % 4);
        rules.gaugeOrder[static_cast<size_t>(slot)] = static_cast<uint8_t>(slot);
    }
    game.gaugeHud.ShowItem(b % 6, b, (b & 1) != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDeviceGame world;
    bex::GameContext& game = *world.game;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bex::FchTable* table = bex::ParseFchTable(text, game.app.pool, {}, &error);
    if (!table) return 0;
    const uint32_t bytes = uint32_t{table->rowCount} * table->rowSize;
    // The middle byte of the table steers the match and menu state, so the input picks it too:
    // 4704 bytes give byte 2352. An empty table has no byte to read and gives 0.
    const uint8_t b = bytes ? table->rows[bytes / 2] : 0;

    bex::GaugeHud& gauges = game.gaugeHud;
    if (gauges.LoadTable(*table, "fuzz.fda")) {
        SetUpMatch(game, b);
        gauges.Draw();
    } else if (gauges.vertexBuffer != 0) {
        // A refused table must leave no vertex buffer. Nothing here releases one between inputs,
        // so that includes a buffer from an earlier accepted table.
        std::abort();
    }

    bex::PauseMenu& menu = game.pauseMenu;
    if (menu.LoadTable(*table, "fuzz.fda")) {
        menu.open = 1;
        menu.state = b % 3;
        menu.countdown = b % 31;
        menu.result = b & 1;
        menu.kind = b & 3;
        menu.SetupRows();
        // Taken after SetupRows so that the cursor falls inside the rows as set up; the modulo
        // needs RowCount to be above zero.
        menu.cursor = b % menu.RowCount();
        menu.controllingPad = b % 4;
        menu.DrawOverlay();
    } else if (menu.panelBuffer != 0) {
        std::abort();
    }
    // Freed only after both displays have drawn, and on refusal as well, since the pool outlives
    // the input.
    bex::FreeFchTable(table);
    return 0;
}
