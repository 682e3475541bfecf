/*
 * Loads the run-in condition words from the install's file and hands them out by entry.
 * ReadRunInConditionTable opens the file and passes its bytes to ParseRunInConditionTable, which
 * fills the table that Entry reads.
 */
#include "frontend/lists/RunInConditionTable.h"

#include "engine/models/FileBuffers.h"
#include "shell/ShellObjects.h"

namespace bex {

std::array<uint32_t, 3> RunInConditionTable::Entry(int h) const {
    if (h < 0 || h >= kEntries) return {};
    const size_t i = static_cast<size_t>(h);
    return {words[0][i], words[1][i], words[2][i]};
}

bool ParseRunInConditionTable(std::span<const uint8_t> bytes, RunInConditionTable& table) {
    table = {};
    if (bytes.size() < RunInConditionTable::kFileBytes) return false;
    size_t at = 0;
    // The file holds one whole table after another: word 2 of the second table starts at byte (65
    // + 2) * 4 = 268.
    for (auto& column : table.words) {
        for (uint32_t& word : column) {
            // Low byte first, whatever the machine's own order: 01 02 00 00 gives 513.
            word = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                   static_cast<uint32_t>(bytes[at + 2]) << 16 |
                   static_cast<uint32_t>(bytes[at + 3]) << 24;
            at += 4;
        }
    }
    return true;
}

bool ReadRunInConditionTable(RunInConditionTable& table) {
    table = {};
    const std::string path = Shell().app.install.MakeInstallPath(RunInConditionTable::kPath);
    FileBuffers reader;
    FileBuffer* buffer = reader.OpenFile(path.c_str());
    if (!buffer) return false;
    const bool read = ParseRunInConditionTable({buffer->data, buffer->size}, table);
    // Closed only after the parse, which reads straight from the buffer.
    reader.Close(buffer);
    return read;
}

}  // namespace bex
