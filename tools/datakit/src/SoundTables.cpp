/*
 * Turns rows of sound data into binary tables: a 16-byte header, then fixed-size rows with no
 * separators. The row builders supply the content, the two-argument byte writers lay it out with
 * the help of Header, and the one-argument forms only add the table's own magic and the default
 * version. Row order matters in the effect table, since each row also stores its position.
 */
#include "SoundTables.h"

#include "DataWriter.h"
#include "shell/sound/SeParamTable.h"

namespace datakit {

namespace {
constexpr size_t kStemField = 20;
constexpr size_t kSeRowSize = 136;
constexpr size_t kSeRowTail = kSeRowSize - 32;  // after id, chain, stem and slot

void Header(ByteWriter& out, const SoundTableHeader& header, size_t rows) {
    out.U32(header.magic);
    out.U32(header.version);
    // A given count is written as it is, even when it disagrees with the rows that follow.
    out.I32(header.count.value_or(static_cast<int32_t>(rows)));
    out.U32(0);
}
}  // namespace

std::vector<SeInfoRow> StandardSeInfoRows() {
    std::vector<SeInfoRow> rows;
    for (const bex::SeParamRow& row : bex::SeParamTable()) {
        rows.push_back(SeInfoRow{row.id, row.chainedId, row.stem});
    }
    return rows;
}

std::vector<std::string> SampleMenuMusicNames() {
    return {"mu_main_menu", "mu_exhibition", "mu_title_match", "mu_tournament",
            "mu_museum",    "mu_results",    "mu_results_2",   "mu_tournament_2",
            "mu_title_2",   "mu_spare_9",    "mu_editor",      "mu_spare_11",
            "mu_spare_12",  "mu_spare_13",   "mu_spare_14",    "mu_spare_15"};
}

std::vector<BgmVolRow> SampleBgmVolRows() {
    std::vector<BgmVolRow> rows = {{"mu_main_menu", 0}, {"mu_game_0", 0}};
    // The match music picks one of five game tracks.
    for (int track = 1; track <= 5; ++track)
        rows.push_back({"mu_game_" + std::to_string(track), 0});
    const std::vector<std::string> menu = SampleMenuMusicNames();
    // Starts at the second name because "mu_main_menu" already heads the list; the result is 2 + 5
    // + 15 = 22 rows.
    for (auto name = menu.begin() + 1; name != menu.end(); ++name)
        rows.push_back({*name, 0});
    return rows;
}

std::vector<uint8_t> SeInfoBytes(const std::vector<SeInfoRow>& rows) {
    return SeInfoBytes(rows, SoundTableHeader{kSeInfoMagic});
}

std::vector<uint8_t> SeInfoBytes(const std::vector<SeInfoRow>& rows,
                                 const SoundTableHeader& header) {
    ByteWriter out;
    Header(out, header, rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        out.I32(rows[r].id);
        out.I32(rows[r].chainedId);
        out.FixedText(rows[r].stem, kStemField);
        out.I32(static_cast<int32_t>(r));
        // Pads the row with 136 - 32 = 104 zero bytes. The 32 covers id 4, chained id 4, stem 20
        // and slot 4, so a change to kStemField needs the same change in kSeRowTail.
        for (size_t i = 0; i < kSeRowTail; ++i)
            out.U8(0);
    }
    return std::move(out.Data());
}

std::vector<uint8_t> BgmVolBytes(const std::vector<BgmVolRow>& rows) {
    return BgmVolBytes(rows, SoundTableHeader{kBgmVolMagic});
}

std::vector<uint8_t> BgmVolBytes(const std::vector<BgmVolRow>& rows,
                                 const SoundTableHeader& header) {
    ByteWriter out;
    Header(out, header, rows.size());
    for (const BgmVolRow& row : rows) {
        out.FixedText(row.stem, kStemField);
        out.I32(row.volumeOffset);
    }
    return std::move(out.Data());
}

}  // namespace datakit
