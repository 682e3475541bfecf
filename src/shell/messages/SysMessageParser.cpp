/*
 * Reads the system message text in one pass, one character at a time, and fills in the settings
 * and messages it finds. An entry starts at ">" with a section word and key=value settings; a TEXT
 * entry then has a body that runs to "<". All steps share one read position, so each must consume
 * its part in full, even when it is cut or refused, for the next to start in the right place.
 * Faults become warnings and reading goes on.
 */
#include "shell/messages/SysMessageParser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

namespace bex {

namespace {

// Get returns 0 to 255 for characters, so -1 cannot be mistaken for one, not even for byte 0xFF.
constexpr int kEnd = -1;

enum class Section { Window, Font, Text };

class Reader {
public:
    Reader(std::string_view text, SysMessageFile& out) : text_(text), out_(out) {}

    // Characters between entries are skipped. ">TEXT NO=5 TYPE=1", a line "Hello" and then "<"
    // give message 5 of type 1 with the text "Hello" and a line count of 1.
    void Run() {
        while (true) {
            int c = Get();
            if (c == kEnd) return;
            if (c == '>') Entry();
        }
    }

private:
    // A character, CR before LF dropped as a text-mode read does.
    int Get() {
        if (pos_ >= text_.size()) return kEnd;
        char c = text_[pos_++];
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') c = text_[pos_++];
        return static_cast<unsigned char>(c);
    }

    void Warn(std::string line) { out_.warnings.push_back(std::move(line)); }

    // Characters up to a stop character, kept up to the limit; the stop (or kEnd) is returned.
    int ReadUntil(std::string& into, size_t limit, std::string_view stops, int first,
                  const char* what) {
        into.clear();
        bool cut = false;
        int c = first;
        while (true) {
            // The end is tested first, because kEnd narrowed to a char would look like byte 0xFF.
            if (c == kEnd || stops.find(static_cast<char>(c)) != std::string_view::npos) break;
            if (into.size() < limit) {
                into += static_cast<char>(c);
            } else {
                // Characters past the limit are still read up to the stop, only not kept;
                // otherwise the rest of a long word would be taken as the next field.
                cut = true;
            }
            c = Get();
        }
        if (cut)
            Warn(std::string(what) + " cut to " + std::to_string(limit) + " characters: " + into);
        return c;
    }

    void Entry() {
        std::string word;
        const int stop = ReadUntil(word, SysMessageFile::kMaxWord, " \n", Get(), "section word");
        // Only a space leads on to settings. A section word that ends its line, or the text, drops
        // the entry without a warning.
        if (stop != ' ') return;
        int c = Get();
        if (c == '\n' || c == kEnd) return;
        Section section;
        if (word == "WINDOW") {
            section = Section::Window;
        } else if (word == "FONT") {
            section = Section::Font;
        } else if (word == "TEXT") {
            section = Section::Text;
        } else {
            Warn("unknown section \"" + word + "\" skipped");
            while (c != '\n' && c != kEnd)
                c = Get();
            return;
        }
        // Reset for each entry, so that no number, centring or refusal carries over from the one
        // before.
        message_ = ParsedMessage{};
        refused_ = false;
        if (!Settings(section, c)) return;
        if (section == Section::Text) Body();
    }

    // The settings of an entry, from the first character of the first key. False at the end
    // of the text.
    bool Settings(Section section, int c) {
        while (true) {
            std::string key;
            int stop = ReadUntil(key, SysMessageFile::kMaxWord, "=\n", c, "key");
            if (stop == kEnd) return false;
            if (stop == '\n') {
                Warn("key without a value: " + key);
                return true;
            }
            std::string value;
            stop = ReadUntil(value, SysMessageFile::kMaxValue, " \n", Get(), "value");
            // Applied before the end test, so a last value without a line break after it still
            // counts.
            Apply(section, key, value);
            if (stop == kEnd) return false;
            // The settings of a TEXT entry end with their line, because the next character already
            // belongs to the body. Other sections may go on over several lines until a blank line;
            // without one, the next line is read as more settings, even if it starts with ">".
            if (stop == '\n' && section == Section::Text) return true;
            c = Get();
            if (c == kEnd) return false;
            if (c == '\n') return true;
        }
    }

    // Keys that the section does not know are ignored without a warning.
    void Apply(Section section, const std::string& key, const std::string& value) {
        switch (section) {
            case Section::Window:
                if (key == "WIDTH") {
                    const std::optional<double> width = Number<double>(value);
                    // The window must fit the 640-wide screen.
                    if (width && *width > 0.0 && *width <= 640.0) {
                        out_.windowWidth = static_cast<float>(*width);
                    } else {
                        Warn("WIDTH=" + value + " refused (0 to 640)");
                    }
                }
                break;
            case Section::Font:
                if (key == "SIZE") {
                    const std::optional<double> size = Number<double>(value);
                    // trunc(size x 20) is the glyph size in pixels: below 1 nothing shows.
                    if (size && *size * 20.0 >= 1.0 && *size <= 10.0) {
                        out_.fontSize = *size;
                    } else {
                        // A refused size still counts as given, so the loader does not also report
                        // it as absent.
                        out_.fontSize = SysMessageFile::kDefaultFontSize;
                        Warn("SIZE=" + value + " refused (0.05 to 10): the default size used");
                    }
                    out_.hasFontSize = true;
                } else if (key == "R" || key == "G" || key == "B" || key == "A") {
                    uint8_t& channel = key == "R"   ? out_.red
                                       : key == "G" ? out_.green
                                       : key == "B" ? out_.blue
                                                    : out_.alpha;
                    if (const std::optional<uint8_t> byte = Byte(value)) {
                        channel &= *byte;
                    } else {
                        Warn(key + "=" + value + " refused (0 to 255)");
                    }
                }
                break;
            case Section::Text:
                if (key == "NO" || key == "TYPE") {
                    const std::optional<uint8_t> byte = Byte(value);
                    if (!byte) {
                        // The entry is only marked here; its body must still be read, so that the
                        // position ends up past its "<".
                        refused_ = true;
                        Warn(key + "=" + value + " refused (0 to 255): the message is left out");
                    } else if (key == "NO") {
                        message_.number = *byte;
                    } else {
                        message_.type = *byte;
                    }
                } else if (key == "CENTER") {
                    const std::optional<long> line = Number<long>(value);
                    if (line && *line >= 1 && *line <= 32) {
                        // CENTER=3 sets bit 2. Repeated keys add up, so one message can centre
                        // several lines.
                        message_.centring |= 1u << (*line - 1);
                    } else {
                        Warn("CENTER=" + value + " refused (lines 1 to 32)");
                    }
                }
                break;
        }
    }

    // A whole value in the form of T, or nothing.
    template <typename T>
    static std::optional<T> Number(const std::string& value) {
        T number{};
        const char* end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), end, number);
        // The number must fill the whole value: "12x", " 12", "+12" and an empty value are all
        // refused.
        if (error != std::errc{} || stop != end) return std::nullopt;
        if constexpr (std::is_floating_point_v<T>) {
            // from_chars also accepts "inf" and "nan", which must not reach the size checks.
            if (!std::isfinite(number)) return std::nullopt;
        }
        return number;
    }

    // A value of a one-byte field: anything past it is refused, never wrapped.
    static std::optional<uint8_t> Byte(const std::string& value) {
        // Parsed as long, so that 256 or -1 is seen as such and refused.
        const std::optional<long> number = Number<long>(value);
        if (number && *number >= 0 && *number <= 255) return static_cast<uint8_t>(*number);
        return std::nullopt;
    }

    void Body() {
        std::string body;
        bool cut = false;
        int lines = 0;
        int c;
        // The first "<" ends the body, so a message text cannot contain one.
        while ((c = Get()) != '<') {
            if (c == kEnd) {
                Warn("message " + std::to_string(message_.number) +
                     " has no \"<\" before the end of the file: left out");
                return;
            }
            // Counts the break before "<" too, and goes on counting in the part that is cut off.
            if (c == '\n') ++lines;
            // One more than the body holds, for the line break that is dropped.
            if (body.size() < SysMessageFile::kMaxBody + 1) {
                body += static_cast<char>(c);
            } else {
                cut = true;
            }
        }
        // Drops the last character kept: the line break before "<", or the 256th character of a
        // cut body, which leaves exactly 255.
        if (!body.empty()) body.pop_back();
        if (refused_) return;
        if (cut) {
            Warn("message " + std::to_string(message_.number) + " cut to " +
                 std::to_string(SysMessageFile::kMaxBody) + " characters");
        }
        message_.text = std::move(body);
        // Held at 255, since a plain conversion to one byte would turn 256 lines into 0.
        message_.lineCount = static_cast<uint8_t>(lines > 255 ? 255 : lines);
        out_.messages.push_back(std::move(message_));
    }

    std::string_view text_;
    size_t pos_ = 0;
    SysMessageFile& out_;
    ParsedMessage message_;
    // The TEXT entry being read has a NO or TYPE that does not fit its field.
    bool refused_ = false;
};

}  // namespace

// Values the text does not set stay as they are in out, and messages are added to those already
// there.
void ParseSysMessage(std::string_view text, SysMessageFile& out) {
    Reader(text, out).Run();
}

}  // namespace bex
