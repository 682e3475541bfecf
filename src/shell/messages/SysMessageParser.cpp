#include "shell/messages/SysMessageParser.h"

#include <cmath>
#include <cstdlib>

namespace bex {

namespace {

constexpr int kEnd = -1;

enum class Section { Window, Font, Text };

class Reader {
public:
    Reader(std::string_view text, SysMessageFile& out) : text_(text), out_(out) {}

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
            if (c == kEnd || stops.find(static_cast<char>(c)) != std::string_view::npos) break;
            if (into.size() < limit) {
                into += static_cast<char>(c);
            } else {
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
        message_ = ParsedMessage{};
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
            Apply(section, key, value);
            if (stop == kEnd) return false;
            if (stop == '\n' && section == Section::Text) return true;
            c = Get();
            if (c == kEnd) return false;
            if (c == '\n') return true;
        }
    }

    void Apply(Section section, const std::string& key, const std::string& value) {
        const long number = std::strtol(value.c_str(), nullptr, 10);
        switch (section) {
            case Section::Window:
                if (key == "WIDTH") {
                    const double width = std::atof(value.c_str());
                    // The window must fit the 640-wide screen.
                    if (std::isfinite(width) && width > 0.0 && width <= 640.0) {
                        out_.windowWidth = static_cast<float>(width);
                    } else {
                        Warn("WIDTH=" + value + " refused (0 to 640)");
                    }
                }
                break;
            case Section::Font:
                if (key == "SIZE") {
                    const double size = std::atof(value.c_str());
                    // trunc(size x 20) is a glyph size in pixels.
                    if (std::isfinite(size) && size >= 0.0 && size <= 10.0) {
                        out_.fontSize = size;
                        out_.hasFontSize = true;
                    } else {
                        Warn("SIZE=" + value + " refused (0 to 10)");
                    }
                } else if (key == "R") {
                    out_.red &= static_cast<uint8_t>(number);
                } else if (key == "G") {
                    out_.green &= static_cast<uint8_t>(number);
                } else if (key == "B") {
                    out_.blue &= static_cast<uint8_t>(number);
                } else if (key == "A") {
                    out_.alpha &= static_cast<uint8_t>(number);
                }
                break;
            case Section::Text:
                if (key == "NO") {
                    message_.number = static_cast<uint8_t>(number);
                } else if (key == "TYPE") {
                    message_.type = static_cast<uint8_t>(number);
                } else if (key == "CENTER") {
                    if (number >= 1 && number <= 32) {
                        message_.centring |= 1u << (number - 1);
                    } else {
                        Warn("CENTER=" + value + " refused (lines 1 to 32)");
                    }
                }
                break;
        }
    }

    void Body() {
        std::string body;
        bool cut = false;
        int lines = 0;
        int c;
        while ((c = Get()) != '<') {
            if (c == kEnd) {
                Warn("message " + std::to_string(message_.number) +
                     " has no \"<\" before the end of the file: left out");
                return;
            }
            if (c == '\n') ++lines;
            // One more than the body holds, for the line break that is dropped.
            if (body.size() < SysMessageFile::kMaxBody + 1) {
                body += static_cast<char>(c);
            } else {
                cut = true;
            }
        }
        if (!body.empty()) body.pop_back();
        if (cut) {
            Warn("message " + std::to_string(message_.number) + " cut to " +
                 std::to_string(SysMessageFile::kMaxBody) + " characters");
        }
        message_.text = std::move(body);
        message_.lineCount = static_cast<uint8_t>(lines > 255 ? 255 : lines);
        out_.messages.push_back(std::move(message_));
    }

    std::string_view text_;
    size_t pos_ = 0;
    SysMessageFile& out_;
    ParsedMessage message_;
};

}  // namespace

void ParseSysMessage(std::string_view text, SysMessageFile& out) {
    Reader(text, out).Run();
}

}  // namespace bex
