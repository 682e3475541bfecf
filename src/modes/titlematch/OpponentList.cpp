/*
 * Loads the table of candidate opponents for each belt from a text file and draws a random ladder
 * from one of its rows. The loader turns comma-separated lines into rows filled up with 255, and
 * that value is what later ends a row's candidates. DrawLadder walks a row at random and falls
 * back on UsableOpponents when the walk takes too long. Both apply the same limits on ids, so a
 * change to one has to be made in the other.
 */
#include "modes/titlematch/OpponentList.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/DebugText.h"
#include "common/GameRandom.h"
#include "common/LoadFailed.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr int kLineChars = 1023;
constexpr size_t kFieldChars = 32;
// Entry 19 of a row is never a candidate.
constexpr int kCandidateEntries = 19;
constexpr int kWalkLimit = 1000;

bool EndsLine(const std::string& piece) {
    return !piece.empty() && piece.back() == '\n';
}

// The low 8 bits of the C library's decimal conversion of the field's first 32 characters.
uint8_t FieldValue(const std::string& field) {
    const std::string head = field.substr(0, kFieldChars);
    // A field that does not start with a number gives 0, which is a valid roster id, and 300 gives
    // 44.
    return static_cast<uint8_t>(std::strtoll(head.c_str(), nullptr, 10) & 0xFF);
}

// Stores up to 20 fields of a line; false when a field was too long.
bool ReadRow(const std::string& line, std::array<uint8_t, kOpponentEntries>& row, int belt) {
    bool good = true;
    size_t start = 0;
    for (int field = 0; field < kOpponentEntries; ++field) {
        size_t end = line.find(',', start);
        if (end == std::string::npos) end = line.size();
        const std::string text = line.substr(start, end - start);
        // An over-long field is reported and spoils the result, but its first 32 characters are
        // still converted and stored.
        if (text.size() >= kFieldChars) {
            DebugLine("%s: row %d field %d is %zu characters long", kOpponentListPath, belt, field,
                      text.size());
            good = false;
        }
        row[static_cast<size_t>(field)] = FieldValue(text);
        // The last field ends at the end of the line. Entries after it are not touched and keep
        // the 255 they were filled with.
        if (end == line.size()) break;
        start = end + 1;
    }
    return good;
}

}  // namespace

bool LoadEnemyList(OpponentTable& table) {
    XpkFile* file = FileOpen(kOpponentListPath, "r");
    if (!file) {
        LoadFailed("Load Failed  enemylst.lst");
        return false;
    }
    bool good = true;
    std::string buffer(kLineChars + 2, '\0');
    for (int belt = 0; belt < kOpponentRows; ++belt) {
        if (!FileGets(buffer.data(), kLineChars, file)) break;
        // The copy stops at the terminator, so nothing left in the buffer from a longer earlier
        // row gets in.
        std::string line = buffer.c_str();
        if (!EndsLine(line)) {
            // The rest of an over-long line is read and dropped so the next row stays in step.
            while (FileGets(buffer.data(), kLineChars, file) && !EndsLine(buffer.c_str())) {
            }
            DebugLine("%s: row %d is longer than %d characters; the rest of it is ignored",
                      kOpponentListPath, belt, kLineChars);
            good = false;
        } else {
            line.pop_back();
        }
        table[static_cast<size_t>(belt)].fill(kNoOpponent);
        // ReadRow stands before the && so that it still runs for later rows once good is false.
        good = ReadRow(line, table[static_cast<size_t>(belt)], belt) && good;
    }
    FileClose(file);
    return good;
}

int UsableOpponents(std::span<const uint8_t, kOpponentEntries> row, uint8_t excluded,
                    std::array<uint8_t, kOpponentEntries>& out) {
    int count = 0;
    for (int j = 0; j < kCandidateEntries && row[static_cast<size_t>(j)] != kNoOpponent; ++j) {
        const uint8_t id = row[static_cast<size_t>(j)];
        // Ids from 47 to 254 are passed over without ending the row: 5, 60, 5, 9, 255 with 9
        // excluded leaves just 5.
        if (id > kLastLadderId || id == excluded) continue;
        // The search covers the filled part alone, since the rest of out holds whatever the caller
        // passed in.
        const auto taken = out.begin() + count;
        if (std::find(out.begin(), taken, id) != taken) continue;
        out[static_cast<size_t>(count++)] = id;
    }
    return count;
}

void DrawLadder(std::span<const uint8_t, kOpponentEntries> row, uint8_t excluded, int length,
                GameRandom& random, std::span<uint8_t> opponents) {
    std::fill(opponents.begin(), opponents.end(), kNoOpponent);
    length = std::clamp(length, 0, static_cast<int>(opponents.size()));
    // Looks at the slots above this one, which are the ones already filled because the ladder is
    // drawn from the top down.
    auto drawn = [&](int slot, uint8_t id) {
        return std::find(opponents.begin() + slot + 1, opponents.begin() + length, id) !=
               opponents.begin() + length;
    };
    // Each walk starts at the front of the row and accepts a usable id on an even number, so the
    // last match, drawn first, favours the row's first entries.
    for (int s = length - 1; s >= 0; --s) {
        const size_t slot = static_cast<size_t>(s);
        int j = 0;
        int calls = 0;
        bool taken = false;
        while (!taken && calls < kWalkLimit) {
            // Wraps before the entry is read, at the row's 255 or at entry 19, so a walk can pass
            // over the row many times.
            if (row[static_cast<size_t>(j)] == kNoOpponent || j == kCandidateEntries) j = 0;
            // Skipped and rejected entries count as well, which bounds the walk when no id is left
            // to take.
            ++calls;
            if (random.Next() & 1) {
                ++j;
                continue;
            }
            const uint8_t c = row[static_cast<size_t>(j)];
            if (c > kLastLadderId || c == excluded || drawn(s, c)) {
                ++j;
                continue;
            }
            opponents[slot] = c;
            taken = true;
        }
        if (taken) continue;
        std::array<uint8_t, kOpponentEntries> usable{};
        const int count = UsableOpponents(row, excluded, usable);
        // This choice uses no random numbers. If the usable ids are all drawn already, the slot
        // keeps the 255 from the fill above.
        for (int k = 0; k < count; ++k) {
            if (drawn(s, usable[static_cast<size_t>(k)])) continue;
            opponents[slot] = usable[static_cast<size_t>(k)];
            break;
        }
    }
}

}  // namespace bex
