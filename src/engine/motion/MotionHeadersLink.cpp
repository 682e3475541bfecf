#include <cstring>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionHeaders.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

uint16_t U16(const uint8_t* record, size_t at) {
    return static_cast<uint16_t>(record[at] | record[at + 1] << 8);
}

uint32_t U32(const uint8_t* record, size_t at) {
    uint32_t v;
    std::memcpy(&v, record + at, 4);
    return v;
}

template <size_t N>
void U16s(std::array<uint16_t, N>& out, const uint8_t* record, size_t at) {
    for (size_t i = 0; i < N; ++i)
        out[i] = U16(record, at + 2 * i);
}

template <size_t N>
void Bytes(std::array<uint8_t, N>& out, const uint8_t* record, size_t at) {
    std::memcpy(out.data(), record + at, N);
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The names a record links to, kept until every record of the set exists.
struct PendingLinks {
    std::string next;
    std::string next2;
};

void CopyCommon(const uint8_t* r, DescB& d, std::string& next) {
    d.kind = r[0];
    d.name = FieldText(r + FmhField::kName, FmhField::kNameBytes);
    const std::string folder = FieldText(r + FmhField::kMotionFolder, FmhField::kNameBytes);
    const std::string motion = FieldText(r + FmhField::kMotionName, FmhField::kNameBytes);
    d.pFMO = LoadFMO((folder + "\\" + motion + ".fmo").c_str());
    next = FieldText(r + FmhField::kNextName, FmhField::kNextNameBytes);
    d.mask1 = U32(r, 96);
    d.mask2 = U32(r, 100);
    U16s(d.times4, r, 104);
    U16s(d.times3, r, 112);
    d.motionFlags = U32(r, 120);
    const size_t n = motion.size();
    if (n >= 2 && motion[n - 2] == '_' &&
        (motion[n - 1] == 'N' || motion[n - 1] == 'X' || motion[n - 1] == 'Y')) {
        d.motionFlags |= 0x80000000u;
    }
    for (int s = 0; s < 3; ++s) {
        d.shapeCodes[s] = r[124 + 6 * s];
        d.shapeStarts[s] = U16(r, 126 + 6 * s);
        d.shapeEnds[s] = U16(r, 128 + 6 * s);
    }
    Bytes(d.impactStrengths, r, 142);
    U16s(d.impactTimes, r, 146);
    for (int s = 0; s < 10; ++s) {
        d.sounds[s].id = U16(r, 152 + 2 * s);
        d.sounds[s].record = Shell().sound.FindSe(d.sounds[s].id);
    }
    U16s(d.soundTimes, r, 172);
    Bytes(d.eventBytes3, r, 192);
    U16s(d.eventTimes3, r, 196);
    Bytes(d.eventBytes10, r, 202);
    U16s(d.eventTimes10, r, 212);
}

void CopyRecord(int table, const uint8_t* r, DescB& d, PendingLinks& pending) {
    CopyCommon(r, d, pending.next);
    if (table == 0) return;
    d.classByte = r[232];
    d.rank = r[233];
    if (table == 1) {
        for (int v = 0; v < 8; ++v)
            d.values[v] = U16(r, 234 + 2 * v);
        pending.next2 = FieldText(r + FmhField::kSecondNextName, FmhField::kNameBytes);
        d.bleedChance = r[266];
        std::memcpy(&d.jump, r + 268, 4);
        d.reaction = U16(r, 272);
    } else {
        for (int v = 0; v < 6; ++v)
            d.values[v] = U16(r, 234 + 2 * v);
        d.extraByte = r[246];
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
        target = index + 1;
    } else if (table == 2 && StartsWith(name, "NEXT2")) {
        target = index + 4;
    } else if (table == 2 && StartsWith(name, "NEXT")) {
        target = index + 2;
    } else if (table == 2 && StartsWith(name, "LOOP")) {
        target = index;
    } else {
        const MoveRef found = set.Find(name.c_str());
        if (!found.Empty()) return found;
    }
    if (target >= 0 && target < set.counts[table]) {
        return {static_cast<uint8_t>(table), static_cast<uint16_t>(target)};
    }
    DebugLine(secondLink ? "*** Error *** LoadFMH NextEX> %s" : "*** Error *** LoadFMH Next -> %s",
              name.c_str());
    return {};
}

}  // namespace

MotionHeaders* LoadFMH(const MotionHeaders* base) {
    if (!base || base->linked) return nullptr;
    ModelManager& models = Engine().models;
    auto* set = new MotionHeaders;
    set->linked = true;
    set->counts = base->counts;
    std::array<std::vector<PendingLinks>, 3> pending;
    for (int t = 0; t < 3; ++t) {
        set->records[t].resize(base->counts[t]);
        pending[t].resize(base->counts[t]);
        for (uint16_t i = 0; i < base->counts[t]; ++i) {
            CopyRecord(t, base->fileRecords[t].data() + i * kFmhRecordBytes[t], set->records[t][i],
                       pending[t][i]);
        }
    }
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

MotionHeaders* ModelManager::LoadMotionHeaders(const char* name) {
    MotionHeaders* base = LoadFMH_Base(name);
    if (!base) return nullptr;
    MotionHeaders* linked = LoadFMH(base);
    FreeFMH(base);
    return linked;
}

void ModelManager::FreeFMH(MotionHeaders* base) {
    if (!base) return;
    if (assignerBase == base) assignerBase = nullptr;
    delete base;
}

void ModelManager::FreeMotionHeaders(MotionHeaders* linked) {
    if (!linked) return;
    for (auto& table : linked->records) {
        for (DescB& record : table)
            ReleaseFMO(record.pFMO);
    }
    if (motionHeaders == linked) motionHeaders = nullptr;
    delete linked;
}

DescB* ModelManager::FindMotionHeader(const char* name) const {
    if (!motionHeaders) return nullptr;
    return motionHeaders->Record(motionHeaders->Find(name));
}

}  // namespace bex
