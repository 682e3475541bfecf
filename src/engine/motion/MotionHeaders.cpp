/*
 * Reads motion-header files into base sets and finds records within a set. LoadFMH_Base opens the
 * file and ParseFmhBase checks it and copies its three tables as raw bytes, which LoadFMH later
 * links into DescB records. Find serves both forms, while BaseMove, RefOf and Neighbour work on
 * linked records and give nothing for a base set.
 */
#include "engine/motion/MotionHeaders.h"

#include <cstring>
#include <functional>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/FileBuffers.h"
#include "engine/models/ModelManager.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr size_t kMotionHeadersHeaderBytes = 8;
constexpr char kFmhFolder[] = "QuibFiles\\Fmh\\";
}  // namespace

std::string FieldText(const uint8_t* field, size_t bytes) {
    const char* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, bytes));
}

// A linear search in which the first match wins, so a name that occurs again later in the table or
// in a later table is not reached.
MoveRef MotionHeaders::Find(const char* name) const {
    for (int t = 0; t < 3; ++t) {
        for (uint16_t i = 0; i < counts[t]; ++i) {
            const bool same =
                linked ? records[t][i].name == name
                       : FieldText(fileRecords[t].data() + i * kFmhRecordBytes[t] + FmhField::kName,
                                   FmhField::kNameBytes) == name;
            if (same) return {static_cast<uint8_t>(t), i};
        }
    }
    return {};
}

const DescB* MotionHeaders::BaseMove(int n) const {
    const std::vector<DescB>& table = records[0];
    if (!linked || n < 0 || static_cast<size_t>(n) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(n)];
}

MoveRef MotionHeaders::RefOf(const DescB* record) const {
    if (!record) return {};
    // Comparing pointers into different arrays with < has no specified result; std::less gives a
    // total order, so a record of another table or set is sorted out reliably.
    const std::less<const DescB*> before;
    for (int t = 0; t < 3; ++t) {
        const std::vector<DescB>& table = records[t];
        if (table.empty()) continue;
        const DescB* first = table.data();
        if (before(record, first) || !before(record, first + table.size())) continue;
        // The subtraction is valid only because the range test has placed the record in this
        // table.
        return {static_cast<uint8_t>(t), static_cast<uint16_t>(record - first)};
    }
    return {};
}

const DescB* MotionHeaders::Neighbour(const DescB* record, int step) const {
    const MoveRef ref = RefOf(record);
    if (ref.Empty()) return nullptr;
    // The sum is signed and wide, so stepping back from index 0 gives -1 and is refused instead of
    // wrapping. A step does not cross into the next table.
    const int64_t index = int64_t{ref.index} + step;
    const std::vector<DescB>& table = records[ref.table];
    if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
    return &table[static_cast<size_t>(index)];
}

// The caller owns the returned set.
MotionHeaders* ParseFmhBase(std::span<const uint8_t> bytes, std::string* error) {
    // The extra 6 bytes are the three 16-bit record counts.
    if (bytes.size() < kMotionHeadersHeaderBytes + 6) {
        if (error) *error = "the file is shorter than its header";
        return nullptr;
    }
    auto* set = new MotionHeaders;
    size_t at = kMotionHeadersHeaderBytes;
    for (uint16_t& count : set->counts) {
        // Counts are stored low byte first: 0x2C, 0x01 is 300.
        count = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
        at += 2;
    }
    for (int t = 0; t < 3; ++t) {
        const size_t size = size_t{set->counts[t]} * kFmhRecordBytes[t];
        // at never passes the end of the image, so the subtraction cannot wrap. Ten first-table
        // records need 2320 bytes. Bytes left after the third table are ignored.
        if (size > bytes.size() - at) {
            if (error) {
                *error = "table " + std::to_string(t + 1) + " of " +
                         std::to_string(set->counts[t]) + " records exceeds the file";
            }
            delete set;
            return nullptr;
        }
        // The bytes are copied, so the set does not depend on the file buffer, which LoadFMH_Base
        // closes right after parsing.
        set->fileRecords[t].assign(bytes.begin() + static_cast<long>(at),
                                   bytes.begin() + static_cast<long>(at + size));
        at += size;
    }
    for (uint16_t i = 0; i < set->counts[1]; ++i) {
        uint8_t* record = set->FileRecord(1, i);
        if (FieldText(record + FmhField::kName, FmhField::kNameBytes) == "RAtk_EX") {
            // The nine bytes copied next are the text without its terminator; clearing the whole
            // field first supplies the zero.
            std::memset(record + FmhField::kSecondNextName, 0, FmhField::kNameBytes);
            std::memcpy(record + FmhField::kSecondNextName, "RAtk_EX_A", 9);
            break;
        }
    }
    return set;
}

// The caller owns the result and frees it with ModelManager::FreeFMH. A file that does not open
// gives one error line, a refused one a second line with the reason.
MotionHeaders* LoadFMH_Base(const char* name) {
    ModelManager& models = Engine().models;
    const std::string path = Shell().app.install.MakeInstallPath(std::string(kFmhFolder) + name);
    models.ReportProgress();
    FileBuffers reader;
    FileBuffer* buffer = reader.OpenFile(path.c_str());
    if (!buffer) {
        DebugLine("*** Error *** LoadFMH_Base -> %s\n", path.c_str());
        return nullptr;
    }
    models.ReportProgress();
    std::string error;
    MotionHeaders* set = ParseFmhBase(std::span<const uint8_t>(buffer->data, buffer->size), &error);
    reader.Close(buffer);
    if (!set) {
        DebugLine("*** Error *** LoadFMH_Base -> %s\n", path.c_str());
        DebugLine("LoadFMH_Base: %s: %s", path.c_str(), error.c_str());
    }
    models.ReportProgress();
    return set;
}

}  // namespace bex
