#include "frontend/lists/CharacterHeaders.h"

#include <string>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

using Stem = std::array<char, CharacterHeader::kStemBytes>;

// Four characters and the NUL must fit behind a stem.
constexpr size_t kLongestStem = CharacterHeader::kStemBytes - 5;

// The faults of one file: told in one line, at the first, however many records are damaged.
struct Faults {
    std::string first;
    int fields = 0;
    int records = 0;
};

template <size_t N>
std::string FieldText(const std::array<char, N>& text) {
    return std::string(text.data(), strnlen(text.data(), N));
}

// The extension at the stem's end. An empty stem names no file and stays empty, so the loaders
// pass it over instead of asking for a bare extension. A stem with no room for it is emptied, so
// no name runs past its field.
bool AppendExtension(Stem& stem, const char* extension, const char* field, int rosterId,
                     Faults& faults) {
    const size_t length = strnlen(stem.data(), stem.size());
    if (length == 0) return true;
    if (length > kLongestStem) {
        if (faults.first.empty())
            faults.first = "roster id " + std::to_string(rosterId) + ": the " + field + " stem \"" +
                           FieldText(stem) + "\" has no room for \"" + extension +
                           "\" and is left empty";
        stem.fill(0);
        ++faults.fields;
        return false;
    }
    std::memcpy(stem.data() + length, extension, std::strlen(extension) + 1);
    return true;
}

// A text that fills its field is cut by one character so that it ends inside it.
template <size_t N>
bool EndWithin(std::array<char, N>& text, const char* field, int rosterId, Faults& faults) {
    if (strnlen(text.data(), N) < N) return true;
    if (faults.first.empty())
        faults.first = "roster id " + std::to_string(rosterId) + ": the " + field + " \"" +
                       FieldText(text) + "\" has no end within its " + std::to_string(N) +
                       " bytes and is cut";
    text[N - 1] = '\0';
    ++faults.fields;
    return false;
}

void FinishRecord(CharacterHeader& header, int rosterId, Faults& faults) {
    bool whole = AppendExtension(header.skeleton, ".fcl", "skeleton", rosterId, faults);
    static const char* const kModelFields[] = {"model 1", "model 2", "model 3", "model 4",
                                               "model 5"};
    for (int k = 0; k < CharacterHeader::kModels; ++k)
        whole &= AppendExtension(header.models[static_cast<size_t>(k)], ".fml", kModelFields[k],
                                 rosterId, faults);
    whole &= AppendExtension(header.motionHeaders, ".fmh", "motion-header", rosterId, faults);
    whole &= AppendExtension(header.collision, ".fco", "collision", rosterId, faults);
    whole &= AppendExtension(header.script, ".fpu", "behaviour script", rosterId, faults);
    whole &= EndWithin(header.displayName, "display name", rosterId, faults);
    whole &= EndWithin(header.secondName, "second name", rosterId, faults);
    whole &= EndWithin(header.voiceType, "voice type", rosterId, faults);
    if (!whole) ++faults.records;
}

}  // namespace

bool LoadCharacterHeaders(const char* path) {
    const char* name = path ? path : "";
    const std::string file = Shell().app.install.MakeInstallPath(name);
    XpkFile* in = FileOpen(file.c_str(), "rb");
    if (!in) {
        LoadFailed("Load Failed  %s", file.c_str());
        return false;
    }
    const long size = FileSize(in);
    Faults faults;
    const long rest = size % static_cast<long>(CharacterHeader::kBytes);
    if (rest != 0)
        faults.first =
            "the last " + std::to_string(rest) + " bytes are no whole record and are not used";
    GameMenu& menu = Frontend().menu;
    for (int id = 0; id < GameMenu::kCharacterHeaders; ++id) {
        CharacterHeader record;
        if (FileRead(&record, CharacterHeader::kBytes, 1, in) != 1) break;
        FinishRecord(record, id, faults);
        menu.characterHeaders[static_cast<size_t>(id)] = record;
        if (FileEof(in) == 1) break;
    }
    FileClose(in);
    if (faults.fields > 0)
        DebugLine("%s: %d damaged fields in %d records; the first: %s", name, faults.fields,
                  faults.records, faults.first.c_str());
    else if (!faults.first.empty())
        DebugLine("%s: %s", name, faults.first.c_str());
    return true;
}

}  // namespace bex
