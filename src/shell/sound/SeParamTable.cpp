/*
 * Builds the table of sound playback parameters once, on first use, and hands out the same copy
 * from then on. BuildTable starts from the hand-listed effects and appends three generated blocks:
 * character voices, referee calls and menu calls. Position matters as much as content, because a
 * row is matched by its index to a row of se_info.bin. The order of the blocks and of the loops
 * inside them is therefore part of the data, and the total has to stay at kSeParamRows: 127 + 120
 * + 31 + 6 = 284.
 */
#include "shell/sound/SeParamTable.h"

namespace bex {

namespace {

// Short form for the rows below, where a plain 4 is kGroupFrontEnd and a plain 8 is kGroupMatch;
// all bits set puts a row in both. The ids have gaps, so an id is not a row index: id 55 sits in
// row 31. A chained id names another row by its id, and chains can run on, as 8 leads to 7 and 7
// to 80. Many pairs play one stem hard left and hard right with slightly different pitches, such
// as 64 at pitch 0 and 65 at 20 cents.
constexpr uint32_t kAll = kGroupAll;

// Rows 0 to 126: {id, chained id, stem, volume, pan, pitch, hold, loop, groups}.
const SeParamRow kListedRows[] = {
    {0, 0, "se_gongstart", -999, 0, 0, 0, 0, 8},
    {1, 0, "se_gongstart", -20, 0, 0, 0, 0, 8},
    {2, 80, "se_punch01", -20, 0, -150, 0, 0, 8},
    {3, 80, "se_punch01", -20, 0, -100, 0, 0, 8},
    {4, 80, "se_punch01", 0, 0, 100, 0, 0, 8},
    {5, 80, "se_kick00", -15, 0, -150, 0, 0, 8},
    {6, 80, "se_kick00", -10, 0, -100, 0, 0, 8},
    {7, 80, "se_kick00", 0, 0, 100, 0, 0, 8},
    {8, 7, "se_exp00", 0, 0, 0, 0, 0, 8},
    {9, 0, "se_kick_guard", -10, 0, 0, 0, 0, 8},
    {10, 0, "se_kick_guard", -10, 0, -200, 0, 0, 8},
    {11, 0, "se_swing_punch00", -20, 0, 0, 0, 0, 8},
    {12, 0, "se_swing_punch01", -20, 0, 0, 0, 0, 8},
    {13, 0, "se_swing_punch00", -10, 0, -320, 0, 0, 8},
    {14, 0, "se_swing_kick02", -10, 0, 100, 0, 0, 8},
    {15, 0, "se_swing_kick02", -10, 0, 0, 0, 0, 8},
    {16, 0, "se_swing_kick02", -10, 0, -200, 0, 0, 8},
    {17, 0, "se_item_swing00", -60, 0, 0, 0, 0, 8},
    {18, 0, "se_item_swing01", -20, 0, 0, 0, 0, 8},
    {19, 0, "se_swing_jump00", -40, 0, -294, 0, 0, 8},
    {20, 0, "se_swing_kick02", -40, 0, 500, 0, 0, 8},
    {21, 0, "se_down00", 0, 0, 0, 0, 0, 8},
    {22, 0, "se_down01", 0, 0, 0, 0, 0, 8},
    {23, 0, "se_down01", 0, 0, 30, 0, 0, 8},
    {24, 0, "se_rope", -30, 0, 0, 0, 0, 8},
    {25, 0, "se_step_jump_ring", 0, 0, 0, 0, 0, 8},
    {26, 0, "se_step_jump_ring", 0, 0, -100, 0, 0, 8},
    {27, 0, "se_step_metal00", -40, 0, 0, 0, 0, 8},
    {28, 0, "se_step_nor00", 0, 0, 0, 0, 0, 8},
    {29, 0, "se_claphand", -20, 0, 0, 0, 0, 8},
    {30, 0, "se_claphand2", -20, 0, 0, 0, 0, kAll},
    {55, 0, "se_strangle00", -20, 0, 0, 0, 0, 8},
    {56, 0, "se_crash_bone01", -24, 0, 0, 0, 0, 8},
    {57, 80, "se_downatk00", 0, 0, 0, 0, 0, 8},
    {58, 59, "se_kinteki", 0, 0, 0, 0, 0, 8},
    {59, 0, "se_kinteki", 0, 0, 0, 0, 0, 8},
    {60, 61, "se_rocket02", -90, -128, 0, 0, 0, 8},
    {61, 0, "se_rocket02", -90, 128, -50, 0, 0, 8},
    {62, 63, "se_rocket02", -90, -128, 50, 0, 0, 8},
    {63, 0, "se_rocket02", -90, 128, 100, 0, 0, 8},
    {64, 65, "se_baz_shot00", -50, -128, 0, 0, 0, 8},
    {65, 0, "se_baz_shot00", -50, 128, 20, 0, 0, 8},
    {66, 67, "se_fireworkskof3", -50, -128, 0, 0, 0, 8},
    {67, 0, "se_fireworkskof3", -50, 128, 20, 0, 0, 8},
    {68, 69, "se_fireworkskof3", -70, -128, 100, 0, 0, 8},
    {69, 0, "se_fireworkskof3", -70, 128, 80, 0, 0, 8},
    {70, 71, "se_fireworkskof3", -80, -128, -220, 0, 0, 8},
    {71, 0, "se_fireworkskof3", -80, 128, -200, 0, 0, 8},
    {74, 0, "se_boo", -10, 0, 0, 0, 0, 4},
    {75, 76, "se_baan", -10, -128, 0, 0, 0, 4},
    {76, 0, "se_baan", -10, 128, 10, 0, 0, 4},
    {77, 0, "se_win_open1", -40, 0, 0, 0, 0, kAll},
    {78, 0, "se_win_open2", -20, 0, 0, 0, 0, kAll},
    {79, 0, "se_cancel1", -10, 0, 0, 0, 0, 4},
    {80, 0, "se_down2mat00", 0, 0, 0, 0, 0, 4},
    {81, 0, "se_mainshow", -80, 0, 0, 0, 0, kAll},
    {82, 0, "se_mainshow2", -50, 0, 0, 0, 0, kAll},
    {83, 82, "se_bexhit", -50, 0, 0, 0, 0, kAll},
    {84, 0, "se_bexwind", -50, 0, 0, 0, 0, kAll},
    {85, 81, "se_bexkey", -60, 0, 0, 0, 0, kAll},
    {86, 0, "se_cursor1", -50, 0, 0, 0, 0, kAll},
    {87, 0, "se_cursor2", -50, 0, 0, 0, 0, kAll},
    {88, 0, "se_select1", -10, 0, 0, 0, 0, kAll},
    {89, 0, "se_select2", -10, 0, 0, 0, 0, 4},
    {90, 0, "se_cursor", -50, 0, 0, 0, 0, 4},
    {91, 0, "se_select", -10, 0, 0, 0, 0, 4},
    {92, 0, "se_cancel", -50, 0, 0, 0, 0, 4},
    {93, 0, "se_loadok", -40, 0, 0, 0, 0, kAll},
    {94, 0, "se_short_cursor", -10, 0, 0, 0, 0, kAll},
    {95, 0, "se_short_select", -10, 0, 0, 0, 0, kAll},
    {96, 0, "se_short_back", -10, 0, 0, 0, 0, 4},
    {97, 0, "se_char_cursor", -10, 0, 0, 0, 0, 4},
    {98, 0, "se_char_select", -10, 0, 0, 0, 0, 4},
    {99, 0, "se_char_cancel", -10, 0, 0, 0, 0, 4},
    {100, 0, "se_drop_cloth01", -50, 0, -150, 0, 0, 4},
    {101, 0, "se_drop_cloth00", -50, 0, 0, 0, 0, 4},
    {102, 101, "se_drop_cloth01", -50, 0, 0, 0, 0, 4},
    {103, 0, "se_drop_cloth01", -50, 0, 200, 0, 0, 4},
    {104, 0, "se_mic_echo00", 0, 0, 0, 0, 0, 4},
    {105, 0, "se_drop_can00", -60, 0, 0, 0, 0, 4},
    {106, 124, "se_bang_shelf01", -40, 0, 0, 0, 0, 4},
    {107, 122, "se_beat_wire01", -40, 0, 0, 0, 0, 4},
    {108, 121, "se_bang_big_mtl01", -20, 0, 0, 0, 0, 4},
    {109, 123, "se_hit_mtl_thing00", -40, 0, 0, 0, 0, 4},
    {110, 0, "se_bang_big_mtl00", -20, 0, 0, 0, 0, 4},
    {111, 122, "se_hit_flypan01", -20, 0, 50, 0, 0, 4},
    {112, 0, "se_beat_small_mtl00", -60, 0, 0, 0, 0, 4},
    {113, 123, "se_hit_mtl_stick00", -70, 0, 0, 0, 0, 4},
    {114, 0, "se_drop_mtl_lgt00", -50, 0, 0, 0, 0, 4},
    {115, 0, "se_hit_stair01", -50, 0, 0, 0, 0, 4},
    {116, 0, "se_hit_stair00", -60, 0, 0, 0, 0, 4},
    {117, 124, "se_bang_wood00", -20, 0, 0, 0, 0, 4},
    {118, 0, "se_drop_wood00", -50, 0, 0, 0, 0, 4},
    {121, 0, "se_atk_metal00", -50, 0, 0, 0, 0, 4},
    {122, 0, "se_hit_flypan00", -50, 0, 0, 0, 0, 4},
    {123, 0, "se_hit_flypan01", -50, 0, 0, 0, 0, 4},
    {124, 0, "se_hit_wood_stick00", -10, 0, 0, 0, 0, 4},
    {130, 0, "se_entrance00", 0, 0, 0, 0, 0, 4},
    {140, 0, "se_audi_nor00-L", -90, 0, 0, 0, 1, 8},
    {141, 0, "se_audi_nor00-L", -90, 128, 0, 0, 1, 8},
    {142, 0, "se_audi_nor02-L", -90, 0, 0, 0, 1, kAll},
    {143, 0, "se_audi_nor02-L", -90, 128, 0, 0, 1, kAll},
    {144, 145, "se_audi_up00-L", -40, -128, 20, 0, 0, 8},
    {145, 0, "se_audi_up00-L", -40, 128, 0, 0, 0, 8},
    {146, 147, "se_audi_up01-L", -40, -128, 20, 0, 0, 8},
    {147, 0, "se_audi_up01-L", -40, 128, 0, 0, 0, 8},
    {148, 149, "se_audi_up02-L", -40, -128, 20, 0, 0, 8},
    {149, 0, "se_audi_up02-L", -40, 128, 0, 0, 0, 8},
    {150, 151, "se_audi_sup05-L", -40, -128, 0, 0, 0, kAll},
    {151, 0, "se_audi_sup05-L", -40, 128, 20, 0, 0, kAll},
    {152, 153, "se_audi_aww", -60, -128, 20, 0, 0, 8},
    {153, 0, "se_audi_aww", -60, 128, 0, 0, 0, 8},
    {154, 155, "se_audi_up01-L", -20, -128, -190, 0, 0, 8},
    {155, 0, "se_audi_up01-L", -20, 128, -200, 0, 0, 8},
    {156, 157, "se_audi_aww", -20, -128, 10, 0, 0, 8},
    {157, 0, "se_audi_aww", -20, 128, 30, 0, 0, 8},
    {158, 159, "se_audi_claps", 0, -128, 0, 0, 0, 8},
    {159, 0, "se_audi_claps", 0, 128, 20, 0, 0, 8},
    {160, 161, "se_audi_boomono2", 0, -128, 0, 0, 0, 8},
    {161, 0, "se_audi_boomono2", 0, 128, 20, 0, 0, 8},
    {162, 163, "se_audi_one", -11, -128, 0, 0, 0, 8},
    {163, 0, "se_audi_one", -11, 128, 20, 0, 0, 8},
    {164, 165, "se_audi_two", -11, -128, 0, 0, 0, 8},
    {165, 0, "se_audi_two", -11, 128, 20, 0, 0, 8},
    {166, 167, "se_audi_three", -11, -128, 0, 0, 0, 8},
    {167, 0, "se_audi_three", -11, 128, 20, 0, 0, 8},
    {255, 0, "se_motioncheck", 0, 0, 0, 0, 0, 8},
};

// Adds rows 127 to 246, twelve clips for each of ten voice sets. Set k and clip c land in row 127
// + 12k + c, so reordering either name list would give the rows other stems under the same ids.
void AddVoiceClips(std::vector<SeParamRow>& rows) {
    const char* const sets[] = {"m1", "m2", "m3", "m4", "m5", "f1", "f2", "f3", "r1", "r2"};
    const char* const clips[] = {"gethit1",   "gethit2",   "gethit3", "strike1",
                                 "strike2",   "strike3",   "throw1",  "throw2",
                                 "getthrow1", "getthrow2", "submit1", "gasping1"};
    // The bounds 10 and 12 repeat the lengths of the two lists above and have to change with them.
    for (int k = 0; k < 10; ++k) {
        for (int c = 0; c < 12; ++c) {
            SeParamRow row;
            // Each set has a block of 100 ids: "vo_m1_gethit1" is 1000 and "vo_r2_gasping1" is
            // 1911. That stays clear of the referee calls, which start at 2000, and above 255, the
            // id of the row that divides effects from voices.
            row.id = 1000 + 100 * k + c;
            row.stem = std::string("vo_") + sets[k] + "_" + clips[c];
            // The last set, "r2", is a little louder: 1 - 35 / 100 = 0.65 against 0.55 for the
            // others.
            row.volume = k == 9 ? -35 : -45;
            row.groups = kGroupMatch;
            rows.push_back(row);
        }
    }
}

// Adds rows 247 to 277: eleven named calls with ids 2000 to 2010, then twenty numbered counts.
// Volume, pan and pitch keep their defaults of 0, which means a volume of 1, centred, at the
// recorded pitch.
void AddRefereeCalls(std::vector<SeParamRow>& rows) {
    const struct {
        const char* stem;
        // The three calls with a chained id point at crowd rows of the listed table: "vo_count_1e"
        // at 162, which itself chains to 163, the other side of the pair. Renumbering those rows
        // means changing these values too.
        int32_t chainedId;
    } calls[] = {{"vo_count_1e", 162}, {"vo_count_2e", 164}, {"vo_two_count4", 0},
                 {"vo_pinfall1", 166}, {"vo_submit1", 0},    {"vo_dis_q5", 0},
                 {"vo_timeup4", 0},    {"vo_ct_out1", 0},    {"vo_r_break4", 0},
                 {"vo_illem4", 0},     {"vo_DF03", 0}};
    // One counter runs through both loops, so a call added to the list above moves the id of each
    // count after it.
    int32_t id = 2000;
    for (const auto& call : calls) {
        SeParamRow row;
        row.id = id++;
        row.chainedId = call.chainedId;
        row.stem = call.stem;
        row.groups = kGroupMatch;
        rows.push_back(row);
    }
    // Counts from 1, as the stems do: "vo_DF_count1" gets id 2011 and "vo_DF_count20" gets 2030.
    for (int n = 1; n <= 20; ++n) {
        SeParamRow row;
        row.id = id++;
        row.stem = "vo_DF_count" + std::to_string(n);
        row.groups = kGroupMatch;
        rows.push_back(row);
    }
}

// Adds the last six rows, 278 to 283, with ids 2100 to 2105 in list order. They belong to the
// front-end group alone, unlike the voices and referee calls, which are in the match group.
void AddMenuCalls(std::vector<SeParamRow>& rows) {
    const char* const stems[] = {"vo_qhx_ex",    "vo_qhx_title", "vo_qhx_zel",
                                 "vo_qhx_crass", "vo_qhx_mus",   "vo_qhx_option"};
    int32_t id = 2100;
    for (const char* stem : stems) {
        SeParamRow row;
        row.id = id++;
        row.stem = stem;
        // Plays at 1 - 20 / 100 = 0.8.
        row.volume = -20;
        row.groups = kGroupFrontEnd;
        rows.push_back(row);
    }
}

std::vector<SeParamRow> BuildTable() {
    // The listed rows must come first: their last one, row 126 with id 255, is the one
    // kVoiceThresholdRow points at. An effect added to the list moves that row and all the
    // generated ones.
    std::vector<SeParamRow> rows(std::begin(kListedRows), std::end(kListedRows));
    AddVoiceClips(rows);
    AddRefereeCalls(rows);
    AddMenuCalls(rows);
    return rows;
}

}  // namespace

const std::vector<SeParamRow>& SeParamTable() {
    // A function-local static is built by the first call, even with several threads calling, and
    // later calls return the same vector. References to its rows therefore stay valid while the
    // program runs.
    static const std::vector<SeParamRow> table = BuildTable();
    return table;
}

}  // namespace bex
