/*
 * Loads the edit-move headers, one file per table, as raw record bytes with an entry count. A list
 * file supplies the file names in table order; each file that opens is checked and copied by
 * ParseEditHeader. A table whose file cannot be opened or is refused stays empty while the others
 * load, so null means that the list itself was missing or had the wrong shape.
 */
#include "engine/motion/EditMoves.h"

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/models/FchTable.h"
#include "engine/models/FileBuffers.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionHeaders.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr size_t kHeaderBytes = 8;
}  // namespace

// Indexed by table number, so the order must match the list's rows. A pair tells how many records
// of the two sizes one entry holds: {4, 12} is four of kFmhRecordBytes[1] and twelve of
// kFmhRecordBytes[2].
const std::array<std::array<uint8_t, 2>, EditMoveHeaders::kTables> EditMoveHeaders::kEntryRecords =
    {{{1, 2}, {1, 0},  {1, 0},  {2, 2},  {2, 2},  {2, 2},  {2, 2},  {1, 0},  {2, 2},
      {1, 0}, {2, 2},  {2, 2},  {2, 2},  {3, 2},  {1, 0},  {1, 0},  {4, 12}, {0, 4},
      {0, 4}, {0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
      {1, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}}};

size_t EditMoveHeaders::EntryBytes(int table) {
    return kEntryRecords[table][0] * kFmhRecordBytes[1] +
           kEntryRecords[table][1] * kFmhRecordBytes[2];
}

bool ParseEditHeader(std::span<const uint8_t> bytes, int table, EditMoveHeaders& headers,
                     std::string* error) {
    // Guarantees that the count bytes exist and that the subtraction in the size check below
    // cannot wrap.
    if (bytes.size() < kHeaderBytes + 2) {
        if (error) *error = "the file is shorter than its header";
        return false;
    }
    // Low byte first: 0x02, 0x01 reads as 258.
    const uint16_t count =
        static_cast<uint16_t>(bytes[kHeaderBytes] | bytes[kHeaderBytes + 1] << 8);
    const size_t size = count * EditMoveHeaders::EntryBytes(table);
    // Bytes beyond the entries are tolerated, and a count of 0 passes as an empty table. The
    // headers are written after both checks, so a refused file leaves them unchanged.
    if (size > bytes.size() - kHeaderBytes - 2) {
        if (error) {
            *error = std::to_string(count) + " entries of " +
                     std::to_string(EditMoveHeaders::EntryBytes(table)) + " bytes exceed the file";
        }
        return false;
    }
    const auto first = bytes.begin() + static_cast<long>(kHeaderBytes + 2);
    headers.entries[table].assign(first, first + static_cast<long>(size));
    headers.counts[table] = count;
    return true;
}

EditMoveHeaders* LoadEditMoveHeaders() {
    const InstallPath& install = Shell().app.install;
    FchTable* list = LoadFchTable(install.MakeInstallPath(kEditHeaderListPath).c_str());
    if (!list) return nullptr;
    // One index serves both the list's rows and the tables, so the two counts must agree.
    if (list->rowCount != EditMoveHeaders::kTables || list->ColumnType(0) != FchColumn::kString) {
        DebugLine("LoadEditMoveHeaders: %s has %u rows, not %d file names", kEditHeaderListPath,
                  list->rowCount, EditMoveHeaders::kTables);
        FreeFchTable(list);
        return nullptr;
    }
    auto* headers = new EditMoveHeaders;
    FileBuffers reader;
    for (int t = 0; t < EditMoveHeaders::kTables; ++t) {
        const std::string path =
            install.MakeInstallPath(std::string(kEditHeaderFolder) + list->TextAt(t, 0));
        FileBuffer* buffer = reader.OpenFile(path.c_str());
        if (!buffer) continue;
        std::string error;
        if (!ParseEditHeader(std::span<const uint8_t>(buffer->data, buffer->size), t, *headers,
                             &error)) {
            LoadFailed("Load Failed  %s", path.c_str());
            DebugLine("LoadEditMoveHeaders: %s: %s (the table stays empty)", path.c_str(),
                      error.c_str());
        }
        // The entries were copied out, so the buffer is no longer needed.
        reader.Close(buffer);
    }
    FreeFchTable(list);
    return headers;
}

void FreeEditMoveHeaders(EditMoveHeaders* headers) {
    delete headers;
}

}  // namespace bex
