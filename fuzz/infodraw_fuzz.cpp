// The banners over an arbitrary typed table taken as their layout, then a few frames of
// referee calls drawn on the recording device: nothing may read past the table or the buffer.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FdaRows.h"
#include "FdaWriter.h"
#include "FuzzDeviceGame.h"
#include "FuzzSeeds.h"
#include "FuzzTableSeeds.h"
#include "InfoDrawFileWriters.h"
#include "arena/overlays/InfoDraw.h"
#include "engine/models/FchTable.h"
#include "game/GameContext.h"

// The seeds are banner tables with row counts around 84, an empty one and damaged variants. An
// accepted table is drawn through twelve staged referee calls of three frames each; only the rules
// are reset between calls, so the banners carry their own state from one call into the next. Both
// outcomes then meet at the same release.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    for (uint32_t rows : {84u, 83u, 90u, 0u})
        seeds.push_back(datakit::InfoDrawTableFile(rows).bytes);
    fuzzseeds::AddDamagedVertexSeeds<datakit::V24Row, datakit::V28Row>(
        seeds, datakit::InfoDrawRows(), 3, 84);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDeviceGame world;
    bex::GameContext& game = *world.game;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bex::FchTable* table = bex::ParseFchTable(text, game.app.pool, {}, &error);
    if (!table) return 0;
    bex::InfoDraw& banners = game.infoDraw;
    if (banners.LoadTable(*table, "fuzz.fda")) {
        if (banners.vertexBuffer == 0) std::abort();
        // The referee's calls one after another, each over a few frames, the counts taken
        // from the table's bytes.
        const uint32_t bytes = uint32_t{table->rowCount} * table->rowSize;
        bex::MatchRules& rules = game.rules;
        for (int call = 0; call < 12; ++call) {
            rules = bex::MatchRules{};
            // Steps seven bytes per call and wraps at the table's end: in a 50-byte table call 11
            // reads byte 27 (77 % 50). An accepted table must therefore hold at least one byte.
            const uint8_t b = table->rows[static_cast<uint32_t>(call) * 7 % bytes];
            // Only the first four calls carry a pin, its state being the byte's low four bits:
            // 0x2B gives 0xB.
            rules.pinState = call < 4 ? static_cast<uint8_t>(b & 0xF) : 0;
            rules.pinCount = static_cast<float>(b) * 2.0f;
            // Calls 0, 5 and 10 set 0x1 and calls 1, 6 and 11 set 0x4, so a count-out overlaps
            // some of the pins and some of the single announcements below.
            rules.countOutState = static_cast<uint8_t>(call % 5 == 0   ? 0x1
                                                       : call % 5 == 1 ? 0x4
                                                                       : 0);
            rules.countOutCount = static_cast<float>(b) * 5.0f;
            rules.ruleWord = b & 1 ? bex::RuleFlag::kCountOut600 : bex::RuleFlag::kNoCountOut2;
            // Calls 6 to 11 raise one announcement each: Show, rope break, disqualification,
            // submission, start and time, in that order.
            rules.timeState = call == 11 ? 0x1 : 0;
            rules.startState = call == 10 ? 0x1 : 0;
            rules.dqDisplay.showing = call == 8;
            rules.submissionDisplay.showing = call == 9;
            rules.ropeBreakDisplay.showing = call == 7;
            if (call == 6) banners.Show();
            // A step of 1 to 4, so the same three frames cover different lengths of time.
            game.frame.delta = static_cast<float>(1 + b % 4);
            for (int frame = 0; frame < 3; ++frame) {
                banners.Frame();
                banners.Draw();
            }
        }
    } else if (banners.vertexBuffer != 0) {
        std::abort();
    }
    // Runs after a refusal too, and before the table is freed, so the next input starts with the
    // banners released.
    banners.Release();
    bex::FreeFchTable(table);
    return 0;
}
