#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace bex {

// The run-in conditions of InterFlag.dat: three tables of 65 words; entry h is word h of each.
struct RunInConditionTable {
    static constexpr int kEntries = 65;
    static constexpr size_t kFileBytes = 3 * kEntries * 4;
    static constexpr char kPath[] = "FemtalFiles\\charheader\\InterFlag.dat";
    static constexpr char kFileName[] = "InterFlag.dat";

    std::array<std::array<uint32_t, kEntries>, 3> words{};

    // The three words of an entry 0..64 (an entry outside reads as zeros).
    std::array<uint32_t, 3> Entry(int h) const;
};

// The table from a file's bytes: false, and an all-zero table, when fewer than 780 bytes are
// given (bytes past the 780th are not read).
bool ParseRunInConditionTable(std::span<const uint8_t> bytes, RunInConditionTable& table);
// Reads the install's InterFlag.dat; false, and an all-zero table, when it is missing or short.
// The caller reports the failure.
bool ReadRunInConditionTable(RunInConditionTable& table);

}  // namespace bex
