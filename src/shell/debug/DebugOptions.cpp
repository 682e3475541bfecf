/*
 * Turns the keys of a small INI file into bits of the debug option word. ReadDebugOptions loads
 * the file once and asks ReadProfileInt for each key in the table; that walks the text line by
 * line and hands the value to ParseLeadingInt. A missing file, section or key ends up the same as
 * a value of 0: no bit is set.
 */
#include "shell/debug/DebugOptions.h"

#include <cctype>
#include <climits>
#include <vector>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "common/OptionFlags.h"
#include "platform/FileSystem.h"

namespace bex {

namespace {

struct DebugKey {
    uint32_t bit;
    const char* key;
};

// "BLUROFF" is read but sets no bit.
constexpr DebugKey kDebugKeys[] = {
    {DebugOption::kNoBootSys, "NOBOOTSYS"},
    {DebugOption::kEasyDoubleFt, "EASY_DOUBLEFT"},
    {DebugOption::kAdeLightMax, "ADE_LIGHTMAX"},
    {DebugOption::kLoadSpecialData, "LOADSPECIALDATA"},
    {DebugOption::kOneFall, "ONEFALL"},
    {DebugOption::kSuddenlyChamp, "SUDDENLYCHAMP"},
    {0, "BLUROFF"},
    {DebugOption::kTexDirectFile, "TEXDIRECTFILE"},
    {DebugOption::kShowFrame, "SHOWFRAME"},
    {DebugOption::kShowDeviceInfo, "SHOWDEVICEINFO"},
    {DebugOption::kShowMemManageStat, "SHOWMEMMANAGESTAT"},
    {DebugOption::kShowFreeMem, "SHOWFREEMEM"},
    {DebugOption::kEntranceLowModel, "ENTRANCELOWMODEL"},
    {DebugOption::kWindowMode, "WINDOWMODE"},
};

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

bool SameFolded(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Stops at the first character that is not a digit, so "12abc" gives 12, "-3" gives -3 and "on"
// gives 0. Clamping after each digit also keeps the long long from overflowing on a long row of
// digits.
int ParseLeadingInt(const std::string& value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long number = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
        number = number * 10 + (value[i] - '0');
        if (number > INT_MAX) number = INT_MAX;  // saturate rather than wrap
    }
    return static_cast<int>(negative ? -number : number);
}

}  // namespace

int ReadProfileInt(const std::string& text, const std::string& section, const std::string& key) {
    bool inSection = false;
    size_t start = 0;
    // With no final line feed, end becomes the text's size and start passes it, so the last line
    // is still read and the loop then ends. Trim also removes the carriage return of a CR LF line
    // end.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            // A heading without its closing bracket belongs to no section, so the keys below it
            // are skipped until the next heading.
            inSection =
                close != std::string::npos && SameFolded(Trim(line.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The first match wins; a later line with the same key is not looked at.
        if (SameFolded(Trim(line.substr(0, eq)), key))
            return ParseLeadingInt(Trim(line.substr(eq + 1)));
    }
    return 0;
}

void ReadDebugOptions(FileSystem& files, const std::string& installFolder, uint32_t& debugOptions) {
    // The name is appended as it is, so installFolder has to end with a separator.
    const auto path = files.Resolve(installFolder + "vendiloqua.ini");
    if (!path) return;
    // A settings file of a few lines; anything larger is no settings file and is not read.
    constexpr size_t kMaxSettingsBytes = size_t{1} << 20;
    std::vector<uint8_t> bytes;
    const CappedRead read = files.ReadFileCapped(*path, kMaxSettingsBytes, bytes);
    if (read == CappedRead::kUnreadable) return;
    if (read == CappedRead::kTooLarge) {
        LoadFailed("Load Failed  %s: larger than %zu bytes, no settings file", path->c_str(),
                   kMaxSettingsBytes);
        return;
    }
    const std::string text(bytes.begin(), bytes.end());
    for (const DebugKey& entry : kDebugKeys) {
        // Bits are only added: a key set to 0 does not clear a bit the word already has, while any
        // other number, even -1, sets it.
        if (ReadProfileInt(text, "OPTION", entry.key) != 0) debugOptions |= entry.bit;
    }
}

}  // namespace bex
