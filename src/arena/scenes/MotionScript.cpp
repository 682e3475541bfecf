/*
 * Turns an entrance script into start points and motion chains for the scene's performers. The
 * text is cut into lines from the ENTERMOTIONDATA marker on: a CharaNum line, then for each
 * performer a Start line and motion lines closed by EOF. Motions are loaded while parsing and
 * gathered in a ParsedScript, which owns them until the whole text has proved good. Only then does
 * ParseMotionScript hand them to the performers; on a failure it releases what was loaded and
 * leaves the performers as they were.
 */
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/scenes/ScenePerformers.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionCache.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr std::string_view kMarker = "ENTERMOTIONDATA";
constexpr char kMotionFolder[] = "Ruvex\\fmo\\";
// The name buffer the motion name is copied into; a longer name is refused.
constexpr size_t kMaxMotionName = 63;

struct CloseFile {
    void operator()(XpkFile* file) const { FileClose(file); }
};
using FileHandle = std::unique_ptr<XpkFile, CloseFile>;

// The script's lines, "\r" before a line end dropped.
class ScriptLines {
public:
    // Only a view is kept, so the text must outlive this object and the lines it hands out.
    explicit ScriptLines(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }
    std::string_view Next() {
        const size_t end = text_.find('\n');
        std::string_view line = text_.substr(0, end);
        // Without a further '\n' the rest of the text is the last line and the view becomes empty,
        // which is what AtEnd tests. A final '\n' therefore yields no extra empty line.
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }
    // The next line that is not empty, or false at the end of the text.
    bool NextFilled(std::string_view& line) {
        while (!AtEnd()) {
            line = Next();
            if (!line.empty()) return true;
        }
        return false;
    }

private:
    std::string_view text_;
};

// Reads one number after optional blanks and moves past it.
template <typename T>
bool TakeNumber(std::string_view& text, T& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // Parsing stops at the first character that doesn't fit, so "12abc" gives 12 and leaves "abc".
    // A leading '+' is refused, and so is a value out of range for T.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

bool TakeComma(std::string_view& text) {
    if (text.empty() || text.front() != ',') return false;
    text.remove_prefix(1);
    return true;
}

// "Prefix,<a>,<b>" with the text after the numbers ignored.
template <typename T>
bool ReadPair(std::string_view line, std::string_view prefix, T& a, T& b) {
    if (!line.starts_with(prefix)) return false;
    line.remove_prefix(prefix.size());
    return TakeNumber(line, a) && TakeComma(line) && TakeNumber(line, b);
}

struct ParsedScript {
    int count = 0;
    std::array<Vec3, ScenePerformers::kPerformers> starts{};
    std::array<std::vector<PerformerMotion>, ScenePerformers::kPerformers> chains;

    // Gives back each motion a failed parse had loaded. Clearing the chains means a second call
    // releases nothing twice.
    void ReleaseMotions() {
        for (auto& chain : chains) {
            for (PerformerMotion& line : chain)
                Engine().models.ReleaseFMO(line.motion);
            chain.clear();
        }
    }
};

// Reads the motion lines up to "EOF"; an empty reason on success.
std::string ReadChain(ScriptLines& lines, std::vector<PerformerMotion>& chain) {
    while (!lines.AtEnd()) {
        std::string_view line = lines.Next();
        // The match is exact, so "EOF" with a trailing blank is taken as a motion line and
        // refused. Blank lines are refused here too, unlike those before the CharaNum and Start
        // lines.
        if (line == "EOF") return {};
        const size_t comma = line.find(',');
        const std::string_view name = line.substr(0, comma);
        if (name.size() > kMaxMotionName) {
            return "motion name longer than " + std::to_string(kMaxMotionName) + " characters";
        }
        int ground = 0;
        int blend = 0;
        // The first comma stays in the fields so that TakeComma can consume it like the second.
        // "walk,1,8" splits into the name "walk" and ",1,8", giving ground 1 and blend 8.
        std::string_view fields = comma == std::string_view::npos ? "" : line.substr(comma);
        if (!TakeComma(fields) || !TakeNumber(fields, ground) || !TakeComma(fields) ||
            !TakeNumber(fields, blend) || blend < 0) {
            return "malformed motion line \"" + std::string(line) + "\"";
        }
        const std::string motionName(name);
        MotionEntry* motion = LoadFMO((kMotionFolder + motionName).c_str());
        if (!motion) {
            DebugLine("EnterSceneLoadError -> %s\n", motionName.c_str());
            return "motion " + motionName + " does not load";
        }
        PerformerMotion entry;
        entry.motion = motion;
        entry.ground = ground == 1 ? 1 : 0;
        // The file gives the blend as a number of steps and the entry stores the weight added per
        // step: 8 becomes 0.125. Zero would divide by zero, so it stays 0, which AdvanceMotion
        // reads as a cut without blending.
        entry.blendStep = blend == 0 ? 0.0f : 1.0f / static_cast<float>(blend);
        chain.push_back(entry);
    }
    return "the chain has no EOF line";
}

// Parses the script text into parsed; an empty reason on success.
std::string ParseScript(std::string_view text, ParsedScript& parsed) {
    const size_t marker = text.find(kMarker);
    if (marker == std::string_view::npos) {
        DebugLine("could not found term [ENTERMOTIONDATA].\n");
        return "no ENTERMOTIONDATA";
    }
    ScriptLines lines(text.substr(marker));
    // Drops the rest of the marker's own line.
    lines.Next();
    std::string_view line;
    int count = 0;
    if (!lines.NextFilled(line) || !line.starts_with("CharaNum,")) return "no CharaNum line";
    // Nine is the length of "CharaNum,".
    std::string_view number = line.substr(9);
    if (!TakeNumber(number, count)) return "malformed CharaNum line";
    // The set-up has three slots and the prop takes the last performer.
    if (count < 1 || count > ScenePerformers::kPerformers) {
        return "CharaNum " + std::to_string(count) + " is outside 1.." +
               std::to_string(ScenePerformers::kPerformers);
    }
    parsed.count = count;
    for (int i = 0; i < count; ++i) {
        float x = 0.0f;
        float z = 0.0f;
        // from_chars accepts "inf" and "nan" for floats, so a start that parses must still be
        // checked for being finite.
        if (!lines.NextFilled(line) || !ReadPair(line, "Start,", x, z) || !std::isfinite(x) ||
            !std::isfinite(z)) {
            return "no start line for performer " + std::to_string(i);
        }
        parsed.starts[static_cast<size_t>(i)] = {x, 0.0f, z};
        std::string reason = ReadChain(lines, parsed.chains[static_cast<size_t>(i)]);
        // Motions loaded so far stay in parsed, including those of the performer that failed; the
        // caller has to release them.
        if (!reason.empty()) return reason;
    }
    return {};
}

}  // namespace

bool ScenePerformers::ReadMotionScript(const std::string& path) {
    FileHandle file(FileOpen(path.c_str(), "rt"));
    if (!file) {
        DebugLine("ReadMotionScript: %s does not open", path.c_str());
        return false;
    }
    const long size = FileSize(file.get());
    // The extra zero byte ends the text, because the view passed on below is built from a bare
    // pointer. It also keeps the buffer valid for an empty file, which then fails for want of a
    // marker.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 0) + 1, '\0');
    // The whole file is asked for as one item, so any result but 1 means it was not read in full.
    if (size > 0 && FileRead(buffer.data(), static_cast<size_t>(size), 1, file.get()) != 1) {
        DebugLine("ReadMotionScript: %s cannot be read", path.c_str());
        return false;
    }
    file.reset();

    return ParseMotionScript(std::string_view(buffer.data()), path);
}

bool ScenePerformers::ParseMotionScript(std::string_view text, const std::string& name) {
    ParsedScript parsed;
    const std::string reason = ParseScript(text, parsed);
    if (!reason.empty()) {
        parsed.ReleaseMotions();
        DebugLine("ReadMotionScript: %s: %s", name.c_str(), reason.c_str());
        return false;
    }
    count = static_cast<uint16_t>(parsed.count);
    // Performers past the script's count get a zero start and an empty chain, so nothing of an
    // earlier script remains in them.
    for (size_t i = 0; i < performers.size(); ++i) {
        performers[i].start = parsed.starts[i];
        performers[i].chain = std::move(parsed.chains[i]);
        performers[i].cursor = 0;
    }
    return true;
}

}  // namespace bex
