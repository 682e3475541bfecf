// A .str message file in the front end's archive, loaded by the message text: whatever the file
// holds, the loaded messages fit their tables and buffers, are whole records of the file, and
// FreeMessages gives every heap byte back.
#include <cstdlib>
#include <vector>

#include "ArchiveFileFuzzWorld.h"
#include "FrontEndFiles.h"
#include "FuzzSeeds.h"
#include "MessageFileWriter.h"
#include "frontend/text/MessageText.h"
#include "game/GameContext.h"
#include "shell/app/StartUp.h"

namespace {

constexpr char kPath[] = "FemtalFiles\\string\\fuzz.str";

void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<datakit::MessageDescription> sample = datakit::DefaultFrontEndSet().messages;
    const std::vector<uint8_t> good = datakit::MessageFileBytes(sample);
    datakit::MessageDescription folded = datakit::TextMessage("Fold\nme up");
    folded.glyphs.push_back({512, 512, 522, 536});
    folded.glyphs.push_back({600, 1100, 620, 1124});
    folded.wrap = 1;
    const std::vector<uint8_t> one = datakit::MessageFileBytes({folded});
    // A glyph count far past what follows it.
    std::vector<uint8_t> hugeCount = one;
    PutU16(hugeCount, 0, 0xFFFF);
    datakit::MessageDescription longMessage;
    longMessage.glyphs.assign(601, {0, 100, 16, 124});
    const std::vector<uint8_t> tooManyGlyphs =
        datakit::MessageFileBytes({longMessage, folded, longMessage});
    const std::vector<uint8_t> tooManyMessages =
        datakit::MessageFileBytes(std::vector<datakit::MessageDescription>(
            bex::MessageText::kMaxMessages + 3, datakit::TextMessage("x")));
    std::vector<std::vector<uint8_t>> seeds = {good, one, hugeCount, tooManyGlyphs, tooManyMessages,
                                               {}};
    // Cut right after a glyph count, inside a glyph, inside the trailing fields, one byte short.
    for (const size_t cut : {size_t{2}, size_t{5}, one.size() - 10, one.size() - 1})
        seeds.push_back({one.begin(), one.begin() + static_cast<long>(cut)});
    seeds.push_back({good.begin(), good.begin() + static_cast<long>(good.size() / 2)});
    seeds.push_back({good.begin(), good.begin() + 1});
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ArchiveFileFuzzWorld fuzz(kPath);
    fuzz.Install(data, size);
    bex::GameContext& game = *fuzz.world.game;
    const uint32_t before = game.app.pool.UsedBytes();
    bex::MessageText text;
    if (!text.Load(kPath)) std::abort();
    const int loaded = text.Count() - 1;
    // Every record takes at least 33 bytes of the file.
    if (loaded < 0 || loaded > bex::MessageText::kMaxMessages ||
        static_cast<size_t>(loaded) * 33 > size)
        std::abort();
    for (int k = 0; k < loaded; ++k) {
        const bex::MessageRecord* record = text.Record(k);
        if (!record || record->glyphCount > bex::MessageText::kMaxGlyphs) std::abort();
        const bex::GlyphRect* glyphs = text.Glyphs(k);
        if ((record->glyphCount > 0) != (glyphs != nullptr)) std::abort();
    }
    if (text.Record(loaded) || text.Record(-1)) std::abort();
    text.FreeMessages();
    if (game.app.pool.UsedBytes() != before) std::abort();
    return 0;
}
