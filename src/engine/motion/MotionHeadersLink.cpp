/*
 * Turns a base set of raw records into the linked set the engine works with, and frees both kinds.
 * LoadFMH makes two passes: the first decodes each record, takes a motion reference and looks up
 * its sounds while keeping the link names aside; the second resolves those names to table and
 * index, which needs all records in place. LoadMotionHeaders runs the whole path from file to
 * linked set. The motion references taken here are given back by FreeMotionHeaders, so a linked
 * set must be freed through it.
 */
#include <algorithm>
#include <cstring>
#include <span>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionHeaders.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Fields are read by their offsets in the record; one past the record's end reads 0 and marks
// the reader failed.
uint8_t U8(ByteReader& record, size_t at) {
    record.Seek(at);
    return record.U8();
}

uint16_t U16(ByteReader& record, size_t at) {
    record.Seek(at);
    return record.U16();
}

uint32_t U32(ByteReader& record, size_t at) {
    record.Seek(at);
    return record.U32();
}

std::string Text(ByteReader& record, size_t at, size_t bytes) {
    record.Seek(at);
    return record.Text(bytes);
}

template <size_t N>
void U16s(std::array<uint16_t, N>& out, ByteReader& record, size_t at) {
    for (size_t i = 0; i < N; ++i)
        out[i] = U16(record, at + 2 * i);
}

template <size_t N>
void Bytes(std::array<uint8_t, N>& out, ByteReader& record, size_t at) {
    record.Seek(at);
    record.Bytes(out);
}

bool StartsWith(const std::string& text, const char* prefix) {
    // A text shorter than the prefix compares as unequal, so an empty name matches none of the
    // prefixes used here.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A record's bytes in its table; shorter than the record when the table ends first.
std::span<const uint8_t> RecordBytes(const std::vector<uint8_t>& table, size_t index,
                                     size_t bytes) {
    // Both the start and the length are clamped: index 2 in a 464-byte table of 232-byte records
    // gives an empty span at its end, not one outside it.
    const size_t at = std::min(table.size(), index * bytes);
    return std::span<const uint8_t>(table).subspan(at, std::min(bytes, table.size() - at));
}

// The names a record links to, kept until every record of the set exists.
struct PendingLinks {
    std::string next;
    // Filled for second-table records only.
    std::string next2;
};

// Decodes the fields all three tables share. The next name is handed back as text, since the
// record it names may not be decoded yet.
void CopyCommon(ByteReader& r, DescB& d, std::string& next) {
    d.kind = U8(r, 0);
    d.name = Text(r, FmhField::kName, FmhField::kNameBytes);
    const std::string folder = Text(r, FmhField::kMotionFolder, FmhField::kNameBytes);
    const std::string motion = Text(r, FmhField::kMotionName, FmhField::kNameBytes);
    // Takes one reference on the motion for this record. The result may be null; the record is
    // kept without a motion.
    d.pFMO = LoadFMO((folder + "\\" + motion + ".fmo").c_str());
    next = Text(r, FmhField::kNextName, FmhField::kNextNameBytes);
    d.mask1 = U32(r, 96);
    d.mask2 = U32(r, 100);
    U16s(d.times4, r, 104);
    U16s(d.times3, r, 112);
    d.motionFlags = U32(r, 120);
    const size_t n = motion.size();
    // The length test keeps the two look-backs inside names shorter than two characters. "WALK_N"
    // sets the bit, "WALKN" does not.
    if (n >= 2 && motion[n - 2] == '_' &&
        (motion[n - 1] == 'N' || motion[n - 1] == 'X' || motion[n - 1] == 'Y')) {
        d.motionFlags |= 0x80000000u;
    }
    // The three shapes are 6 bytes apart: codes at 124, 130 and 136, starts at 126, 132 and 138,
    // ends at 128, 134 and 140.
    for (int s = 0; s < 3; ++s) {
        d.shapeCodes[s] = U8(r, 124 + 6 * s);
        d.shapeStarts[s] = U16(r, 126 + 6 * s);
        d.shapeEnds[s] = U16(r, 128 + 6 * s);
    }
    Bytes(d.impactStrengths, r, 142);
    U16s(d.impactTimes, r, 146);
    for (int s = 0; s < 10; ++s) {
        d.sounds[s].id = U16(r, 152 + 2 * s);
        // The id stays in the record even when no sound is found for it.
        d.sounds[s].record = Shell().sound.FindSe(d.sounds[s].id);
    }
    U16s(d.soundTimes, r, 172);
    Bytes(d.eventBytes3, r, 192);
    U16s(d.eventTimes3, r, 196);
    Bytes(d.eventBytes10, r, 202);
    U16s(d.eventTimes10, r, 212);
}

void CopyRecord(int table, ByteReader& r, DescB& d, PendingLinks& pending) {
    CopyCommon(r, d, pending.next);
    // First-table records end at byte 232, so any further read would run past them and mark the
    // reader failed.
    if (table == 0) return;
    d.classByte = U8(r, 232);
    d.rank = U8(r, 233);
    if (table == 1) {
        // Eight words fill bytes 234 to 249, right up to the second next name at 250.
        for (int v = 0; v < 8; ++v)
            d.values[v] = U16(r, 234 + 2 * v);
        pending.next2 = Text(r, FmhField::kSecondNextName, FmhField::kNameBytes);
        d.bleedChance = U8(r, 266);
        r.Seek(268);
        d.jump = r.F32();
        d.reaction = U16(r, 272);
    } else {
        // Only six words here, since byte 246 holds extraByte; the last two values stay 0.
        for (int v = 0; v < 6; ++v)
            d.values[v] = U16(r, 234 + 2 * v);
        d.extraByte = U8(r, 246);
    }
}

// "NULL..." links nothing; "NEXT..." (table 2) and "NEXT2", "NEXT", "LOOP" (table 3) count
// from the record; other names are searched in the set. A link past its table's end is
// left empty, like a name that is not found.
MoveRef Resolve(const MotionHeaders& set, int table, uint16_t index, const std::string& name,
                bool secondLink) {
    if (StartsWith(name, "NULL")) return {};
    int target = -1;
    if (table == 1 && StartsWith(name, "NEXT")) {
        // Record 10 links to record 11.
        target = index + 1;
    } else if (table == 2 && StartsWith(name, "NEXT2")) {
        target = index + 4;
    } else if (table == 2 && StartsWith(name, "NEXT")) {
        target = index + 2;
    } else if (table == 2 && StartsWith(name, "LOOP")) {
        target = index;
    } else {
        // First-table records always come here, so in that table "NEXT" or "LOOP" is searched as
        // an ordinary name.
        const MoveRef found = set.Find(name.c_str());
        if (!found.Empty()) return found;
    }
    // A failed search leaves target at -1, so it falls through to the same error line as a link
    // past the table's end.
    if (target >= 0 && target < set.counts[table]) {
        return {static_cast<uint8_t>(table), static_cast<uint16_t>(target)};
    }
    DebugLine(secondLink ? "*** Error *** LoadFMH NextEX> %s" : "*** Error *** LoadFMH Next -> %s",
              name.c_str());
    return {};
}

}  // namespace

MotionHeaders* LoadFMH(const MotionHeaders* base) {
    // A linked set has no file records to decode, so it is refused like null.
    if (!base || base->linked) return nullptr;
    ModelManager& models = Engine().models;
    auto* set = new MotionHeaders;
    set->linked = true;
    set->counts = base->counts;
    // Runs parallel to the records: pending[t][i] holds the names of record i of table t until the
    // second pass.
    std::array<std::vector<PendingLinks>, 3> pending;
    for (int t = 0; t < 3; ++t) {
        set->records[t].resize(base->counts[t]);
        pending[t].resize(base->counts[t]);
        for (uint16_t i = 0; i < base->counts[t]; ++i) {
            // Each record gets its own reader, so a failure in one is not reported for the next. A
            // record cut short is still kept, with zeros for what could not be read.
            ByteReader record(RecordBytes(base->fileRecords[t], i, kFmhRecordBytes[t]));
            CopyRecord(t, record, set->records[t][i], pending[t][i]);
            if (record.Failed())
                DebugLine("*** Error *** LoadFMH: record %u of table %d is cut short", i, t + 1);
        }
    }
    // Only the pointer is replaced: a set that was current before keeps its records and motion
    // references until it is passed to FreeMotionHeaders.
    models.motionHeaders = set;
    for (int t = 0; t < 3; ++t) {
        for (uint16_t i = 0; i < set->counts[t]; ++i) {
            DescB& d = set->records[t][i];
            d.next = Resolve(*set, t, i, pending[t][i].next, false);
            if (t == 1) d.next2 = Resolve(*set, t, i, pending[t][i].next2, true);
            models.ReportProgress();
        }
    }
    return set;
}

// The linked set copies all it needs, so the base set can be freed as soon as linking is done.
// Null when the base set does not load.
MotionHeaders* ModelManager::LoadMotionHeaders(const char* name) {
    MotionHeaders* base = LoadFMH_Base(name);
    if (!base) return nullptr;
    MotionHeaders* linked = LoadFMH(base);
    FreeFMH(base);
    return linked;
}

void ModelManager::FreeFMH(MotionHeaders* base) {
    if (!base) return;
    // The move assigner's pointer is cleared first, so it cannot outlast the set it refers to.
    if (assignerBase == base) assignerBase = nullptr;
    delete base;
}

void ModelManager::FreeMotionHeaders(MotionHeaders* linked) {
    if (!linked) return;
    // Each record holds its own reference, so a motion shared by 20 records is released 20 times.
    // Records without a motion pass null, which ReleaseFMO ignores.
    for (auto& table : linked->records) {
        for (DescB& record : table)
            ReleaseFMO(record.pFMO);
    }
    // Freeing a set that is not the current one leaves the current one in place.
    if (motionHeaders == linked) motionHeaders = nullptr;
    delete linked;
}

// Searches the current set; null when there is none or the name is not found. The record still
// belongs to the set, so the pointer is good only until that set is freed.
DescB* ModelManager::FindMotionHeader(const char* name) const {
    if (!motionHeaders) return nullptr;
    return motionHeaders->Record(motionHeaders->Find(name));
}

}  // namespace bex
