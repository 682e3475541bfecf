/*
 * Turns the text of a sphere file into a heap-allocated CollisionSpheres whose entries are bound
 * to bones of the ModelManager. LoadFCO collects the text and passes it to ParseFCO, which has
 * ReadSpheres check the header and the sphere lines, then scales the numbers and registers the
 * bones in a second pass. A refusal travels back as false or null with a reason string, which
 * LoadFCO writes as a debug line. ModelManager::FreeList is the counterpart that deletes a list.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/models/ModelManager.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr char kFcoFolder[] = "QuibFiles\\Fco\\";
constexpr size_t kLineChars = 255;
// The first length that is refused: a name of 15 characters passes, one of 16 does not.
constexpr size_t kNameChars = 16;
constexpr int kHeaderLines = 10;

struct Marker {
    int line;
    const char* text;
};
constexpr Marker kMarkers[] = {
    {1, "FileID"}, {4, "FileVersion"}, {7, "ObjectValue"}, {10, "ObjectData"}};
constexpr int kCountLine = 8;

// The six characters isspace accepts in the C locale, tested without a locale and without the
// undefined behaviour isspace has for negative char values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Lines as FileGets delivers them: LF, CR LF or CR ends one, and text after the last line end
// is no line.
class LineReader {
public:
    // Without a NUL, find returns npos and substr keeps the whole text. The reader holds only a
    // view, so the text must outlive it.
    explicit LineReader(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    bool Next(std::string_view& line) {
        const size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) return false;
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        // CR LF is one line end. Without this skip the LF would deliver an extra empty line and
        // shift the line numbers the header check relies on.
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++number_;
        return true;
    }
    // 0 before the first Next, then the number of the line last delivered, counted from 1.
    int Number() const { return number_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

// The fields of one sphere line, "%s , %f, %f, %f, %f, %d;". Only the name may be followed by
// blanks before its comma, as in the scanf form.
class SphereLine {
public:
    explicit SphereLine(std::string_view line) : line_(line) {}

    // Fields are stored as they are read, so a refused line can leave sphere partly filled;
    // ReadSpheres drops it in that case.
    bool Read(CollisionSphere& sphere, std::string& why) {
        SkipBlanks();
        const size_t start = pos_;
        while (pos_ < line_.size() && !IsBlank(line_[pos_]))
            ++pos_;
        const std::string_view name = line_.substr(start, pos_ - start);
        if (name.empty()) return Fail(why, "no bone name");
        // A scanf %s would take the comma into the name and read no numbers at all.
        if (name.find(',') != std::string_view::npos) {
            return Fail(
                why, "the bone name \"" + std::string(name) + "\" needs a blank before its comma");
        }
        if (name.size() >= kNameChars) {
            return Fail(why,
                        "the bone name \"" + std::string(name) + "\" has 16 characters or more");
        }
        sphere.boneName.assign(name);
        SkipBlanks();
        if (!Take(',')) return Fail(why, "no comma after the bone name");
        float* const numbers[] = {&sphere.localX, &sphere.localY, &sphere.localZ, &sphere.radius};
        for (float* number : numbers) {
            if (!Float(*number) || !Take(',')) {
                // pos_ counts from 0 and has already moved past blanks, so the column named is
                // where reading stopped.
                return Fail(why,
                            "expected a number and a comma at column " + std::to_string(pos_ + 1));
            }
        }
        int32_t kind = 0;
        if (!Int(kind)) return Fail(why, "expected the kind at column " + std::to_string(pos_ + 1));
        // The closing ';' is matched after every field is read: without it the sphere stands.
        Take(';');
        // A negative kind is accepted and keeps its bit pattern, so -1 sets every kind bit.
        sphere.kind = static_cast<uint32_t>(kind);
        return true;
    }

private:
    bool Fail(std::string& why, const std::string& text) {
        why = text;
        return false;
    }
    void SkipBlanks() {
        while (pos_ < line_.size() && IsBlank(line_[pos_]))
            ++pos_;
    }
    bool Take(char c) {
        if (pos_ >= line_.size() || line_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // Blanks and a plus sign may come first, as scanf allows.
    const char* NumberStart() {
        SkipBlanks();
        // from_chars takes no leading plus, so it is skipped here. In "+-5" the plus stays and the
        // number is refused instead of being read as -5.
        if (pos_ + 1 < line_.size() && line_[pos_] == '+' && line_[pos_ + 1] != '-') ++pos_;
        return line_.data() + pos_;
    }
    bool Float(float& value) {
        const char* first = NumberStart();
        const auto [end, error] = std::from_chars(first, line_.data() + line_.size(), value);
        // from_chars accepts "inf" and "nan", which isfinite turns away; a number outside the
        // range of float already comes back as an error.
        if (error != std::errc() || !std::isfinite(value)) return false;
        pos_ = static_cast<size_t>(end - line_.data());
        return true;
    }
    // Reading stops at the first character that is not a digit, so "8.5" gives 8. A number beyond
    // 32 bits is refused.
    bool Int(int32_t& value) {
        const char* first = NumberStart();
        const auto [end, error] = std::from_chars(first, line_.data() + line_.size(), value);
        if (error != std::errc()) return false;
        pos_ = static_cast<size_t>(end - line_.data());
        return true;
    }

    std::string_view line_;
    size_t pos_ = 0;
};

// The sphere count: a decimal number of 1 to 65535 after blanks; what follows the number is not
// read, as with a scanf %d.
bool ReadCount(std::string_view line, uint16_t& count) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first]))
        ++first;
    if (first + 1 < line.size() && line[first] == '+') ++first;
    uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(line.data() + first, line.data() + line.size(), value);
    // A minus sign already fails in from_chars because value is unsigned. A count such as 70000
    // parses but must be caught here, since the cast to 16 bits would turn it into 4464.
    if (error != std::errc() || value == 0 || value > 0xFFFF) return false;
    count = static_cast<uint16_t>(value);
    return true;
}

bool Refuse(std::string& error, int line, const std::string& why) {
    error = line > 0 ? "line " + std::to_string(line) + ": " + why : why;
    return false;
}

// Fills spheres with unscaled values and no bones, and uses the manager only to report progress.
// On failure the list may hold the spheres read so far while its count is still 0.
bool ReadSpheres(std::string_view text, CollisionSpheres& spheres, std::string& error) {
    ModelManager& models = Engine().models;
    LineReader lines(text);
    std::string_view line;
    uint16_t count = 0;
    const Marker* marker = kMarkers;
    while (lines.Number() < kHeaderLines) {
        if (!lines.Next(line)) {
            return Refuse(error, 0,
                          std::string("the file ends before its \"") + marker->text + "\" line");
        }
        const int number = lines.Number();
        if (line.size() > kLineChars) return Refuse(error, number, "longer than 255 characters");
        if (number == marker->line) {
            if (line.find(marker->text) == std::string_view::npos) {
                return Refuse(error, number, std::string("no \"") + marker->text + "\"");
            }
            ++marker;
        } else if (number == kCountLine && !ReadCount(line, count)) {
            return Refuse(
                error, number,
                "the sphere count \"" + std::string(line) + "\" is not a number of 1 to 65535");
        }
    }
    // Text after the last counted sphere line is not looked at.
    for (uint16_t i = 0; i < count; ++i) {
        if (!lines.Next(line)) {
            return Refuse(error, 0,
                          "the file ends after " + std::to_string(i) + " of " +
                              std::to_string(count) + " sphere lines");
        }
        if (line.size() > kLineChars) {
            return Refuse(error, lines.Number(), "longer than 255 characters");
        }
        CollisionSphere sphere;
        std::string why;
        if (!SphereLine(line).Read(sphere, why)) return Refuse(error, lines.Number(), why);
        spheres.spheres.push_back(std::move(sphere));
        models.ReportProgress();
    }
    spheres.count = count;
    return true;
}

}  // namespace

CollisionSpheres* ParseFCO(std::string_view text, float scale, std::string& error) {
    auto* spheres = new CollisionSpheres;
    if (!ReadSpheres(text, *spheres, error)) {
        delete spheres;
        return nullptr;
    }
    ModelManager& models = Engine().models;
    // The radius is scaled with the offsets so that a sphere keeps its proportion to the model.
    for (CollisionSphere& sphere : spheres->spheres) {
        sphere.localX *= scale;
        sphere.localY *= scale;
        sphere.localZ *= scale;
        sphere.radius *= scale;
        sphere.bone = models.RegisterBone(sphere.boneName.c_str());
        if (!sphere.bone) {
            // The message is built before the delete because it takes the bone name from the list.
            error = "the bone registry cannot take \"" + sphere.boneName + "\"";
            delete spheres;
            return nullptr;
        }
    }
    return spheres;
}

CollisionSpheres* LoadFCO(const char* name) {
    ModelManager& models = Engine().models;
    models.ReportProgress();
    // A null name is replaced by an empty one, since a std::string cannot be built from a null
    // pointer.
    const std::string path =
        Shell().app.install.MakeInstallPath(std::string(kFcoFolder) + (name ? name : ""));
    XpkFile* file = FileOpen(path.c_str(), "r");
    if (!file) {
        DebugLine("*** Error *** LoadFCO -> %s\n", path.c_str());
        return nullptr;
    }
    // A line longer than the buffer arrives in pieces; they are joined again so that the parser
    // sees the whole line and refuses it.
    std::array<char, kLineChars + 2> buffer{};
    std::string text;
    while (FileGets(buffer.data(), static_cast<int>(kLineChars), file))
        text += buffer.data();
    FileClose(file);
    std::string error;
    // The scale is multiplied into the spheres once, so modelScale must hold its value before the
    // load.
    CollisionSpheres* spheres = ParseFCO(text, models.modelScale, error);
    if (!spheres) DebugLine("*** Error *** LoadFCO -> %s: %s\n", path.c_str(), error.c_str());
    return spheres;
}

// The manager's own pointer is cleared when it is the list being freed, because TransformSpheres,
// TestHits and others test only for null before using it. A null argument is allowed, as delete
// then does nothing.
void ModelManager::FreeList(CollisionSpheres* spheres) {
    if (this->spheres == spheres) this->spheres = nullptr;
    delete spheres;
}

}  // namespace bex
