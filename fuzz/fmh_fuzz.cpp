// The motion-header readers. Input: one byte (below 35: an EditHeader image of that edit
// table follows; otherwise a ".fmh" image, which is then linked and given a default move
// table), then the image.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FmhWriter.h"
#include "FuzzGame.h"
#include "FuzzSeeds.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"
#include "game/GameContext.h"

namespace {

// Only the game's model manager is used (no archive: motions are missing, which the linker
// takes).
using HeaderGame = FuzzGame;

// Drives two header readers, picked by the first input byte. An edit image is only parsed and its
// entry storage measured. The other kind goes through a chain: ParseFmhBase, then LoadFMH to link
// it, a check of every link between moves, and LoadFCH for the default move table. The linked
// headers are also held by the static game's model manager, so each run must free them before the
// next begins.
datakit::FmhRecord Rec(const char* name, const char* next, const char* next2 = "NULL") {
    datakit::FmhRecord r;
    r.name = name;
    r.motionFolder = "M";
    r.motionName = "Run_N";
    r.next = next;
    r.next2 = next2;
    return r;
}

std::vector<uint8_t> Seed(uint8_t selector, std::vector<uint8_t> file) {
    file.insert(file.begin(), selector);
    return file;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    // The moves name each other across the three tables: "S0" in the first finds a record in the
    // second, while "Gone" matches no record at all.
    std::array<std::vector<datakit::FmhRecord>, 3> t;
    t[0] = {Rec("NAtk_EX", "S0"), Rec("I0RAtk", "Gone")};
    t[1] = {Rec("S0", "NEXT", "NEXT"), Rec("RAtk_EX", "NEXT"), Rec("NGrp", "NEXT")};
    t[2] = {Rec("L0", "NEXT"), Rec("L1", "NEXT2"), Rec("L2", "LOOP"), Rec("RAtk_EX_A", "L0")};
    const std::vector<uint8_t> fmh = datakit::FmhBytes(t);
    datakit::EditMoveEntry entry;
    entry.second = {Rec("E", "NULL")};
    entry.third = {Rec("E1", "NULL"), Rec("E2", "NULL")};
    const std::vector<uint8_t> edit = datakit::EditHeaderBytes(0, {entry, entry});
    // 200 is past the edit tables and so picks the linked path. The last seed offers the bytes of
    // the edit image under another table number, 16.
    return {
        Seed(200, fmh),
        Seed(200, {fmh.begin(), fmh.end() - 3}),
        Seed(200, {fmh.begin(), fmh.begin() + 12}),
        Seed(0, edit),
        Seed(0, {edit.begin(), edit.end() - 1}),
        Seed(16, edit),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Must come first: data[0] would not exist, and size - 1 would wrap to a huge length.
    if (size == 0) return 0;
    static HeaderGame header;
    const std::span<const uint8_t> image(data + 1, size - 1);
    if (data[0] < bex::EditMoveHeaders::kTables) {
        bex::EditMoveHeaders headers;
        const int table = data[0];
        // Refusal is a fine outcome here. An accepted image must have storage for exactly its
        // count times the entry size of that table.
        if (bex::ParseEditHeader(image, table, headers, nullptr) &&
            headers.entries[table].size() !=
                headers.counts[table] * bex::EditMoveHeaders::EntryBytes(table)) {
            std::abort();
        }
        return 0;
    }
    bex::ModelManager& models = header.game->models;
    std::string error;
    bex::MotionHeaders* base = bex::ParseFmhBase(image, &error);
    if (!base) {
        if (error.empty()) std::abort();
        return 0;
    }
    bex::MotionHeaders* linked = bex::LoadFMH(base);
    // The base is freed before the links are walked, so the linked headers must not depend on it.
    models.FreeFMH(base);
    // Linking must also leave the result installed as the manager's current headers.
    if (!linked || models.motionHeaders != linked) std::abort();
    for (int t = 0; t < 3; ++t) {
        for (const bex::DescB& d : linked->records[t]) {
            for (const bex::MoveRef& ref : {d.next, d.next2}) {
                // An empty reference is allowed. Any other must name table 0, 1 or 2 and an
                // existing record: with three records in a table, index 2 passes and 3 aborts.
                if (!ref.Empty() && (ref.table > 2 || ref.index >= linked->counts[ref.table]))
                    std::abort();
            }
        }
    }
    bex::DefaultMoveTable* table = bex::LoadFCH();
    if (table) {
        for (int i = 0; i < table->count; ++i) {
            if (!table->Record(i)) std::abort();
        }
    } else if (linked->counts[0] != 0) {
        // Having no default table is accepted only when the first linked table has no records.
        std::abort();
    }
    models.FreeList(table);
    models.FreeMotionHeaders(linked);
    return 0;
}
