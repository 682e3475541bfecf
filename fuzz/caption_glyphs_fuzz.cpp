// The caption fonts read from the archives, then laid out by both caption builders: the match
// captions' three strips and the loading screen's outlined name. The input is the font table
// text, and what follows its first NUL is the caption text. Rows may hold any 32-bit values.
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FdaRows.h"
#include "FuzzArchiveSet.h"
#include "FuzzDeviceGame.h"
#include "FuzzSeeds.h"
#include "arena/overlays/BitmapFont.h"
#include "arena/overlays/Superimpose.h"
#include "frontend/loading/LoadingScreen.h"

namespace {

const char* const kCaptionFontPaths[] = {
    "PellwickFiles\\Fda\\Font\\CaptionName.fda", "PellwickFiles\\Fda\\Font\\NickName.fda",
    "PellwickFiles\\Fda\\Font\\Faction.fda", "PellwickFiles\\Fda\\Font\\Loading.fda"};

std::vector<uint8_t> CaptionSeed(const std::vector<datakit::Glyph16Row>& rows,
                                 const std::string& text) {
    std::vector<uint8_t> bytes = datakit::FdaBytes(datakit::Glyph16Table(rows));
    bytes.push_back(0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Every font reads the input's table, held in memory in place of the archived fonts.
void InstallCaptionFonts(FuzzHeldFiles& held, const std::vector<uint8_t>& table) {
    for (const char* path : kCaptionFontPaths)
        held.Hold(path, table.data(), table.size());
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::vector<datakit::Glyph16Row> grid = datakit::GridGlyphRows();
    std::vector<datakit::Glyph16Row> farU(95, {INT_MAX, 0, 16, 16});
    std::vector<datakit::Glyph16Row> farV(95, {0, INT_MAX, 16, INT_MAX});
    std::vector<datakit::Glyph16Row> lowest(95, {INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    std::vector<datakit::Glyph16Row> mixed(95, {INT_MAX, INT_MIN, INT_MAX, INT_MIN});
    mixed[33] = {INT_MIN, INT_MAX, INT_MIN, INT_MAX};
    return {
        CaptionSeed(grid, "THE CHAMPION"),
        CaptionSeed(farU, "AAAA"),
        CaptionSeed(farV, "Mr. V"),
        CaptionSeed(lowest, std::string(130, 'W')),
        CaptionSeed(mixed, "BABABABABABABABABA"),
        CaptionSeed({}, "no rows"),
        datakit::FdaBytes(datakit::Glyph16Table(grid)),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDeviceGame world;
    bex::GameContext& game = *world.game;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string text(split == std::string_view::npos ? "" : input.substr(split + 1));
    InstallCaptionFonts(world.held,
                        {data, data + (split == std::string_view::npos ? size : split)});

    bex::Superimpose& captions = game.superimpose;
    captions.font = std::make_unique<bex::BitmapFont>();
    captions.SetCaptions(text.c_str(), text.c_str(), text.c_str());
    for (const bex::Superimpose::Strip& strip : captions.strips) {
        if (strip.glyphCount > bex::Superimpose::kMaxGlyphs) std::abort();
    }
    captions.flags = bex::CaptionFlag::kShown;
    captions.Draw();
    captions.Reset();
    captions.font.reset();

    bex::LoadingScreen& loading = game.loadingScreen;
    if (loading.captionFont.Load(bex::BitmapFont::kLoading)) {
        loading.DrawCaptionText(text.c_str(), 100.0f, 50.0f, false, 0x80);
        loading.DrawCaptionText(text.c_str(), 100.0f, 50.0f, true, 0xFF);
    }
    loading.captionFont.Release();
    return 0;
}
