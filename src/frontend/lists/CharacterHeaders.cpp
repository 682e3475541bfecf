#include "frontend/lists/CharacterHeaders.h"

#include <string>

#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

using Stem = std::array<char, CharacterHeader::kStemBytes>;

// Four characters and the NUL must fit behind a stem.
constexpr size_t kLongestStem = CharacterHeader::kStemBytes - 5;

// The extension at the stem's end. An empty stem names no file and stays empty, so the loaders
// pass it over instead of asking for a bare extension. A stem with no room for it is emptied, so
// no name runs past its field.
void AppendExtension(Stem& stem, const char* extension, const char* field, const char* file,
                     int rosterId) {
    const size_t length = strnlen(stem.data(), stem.size());
    if (length == 0) return;
    if (length > kLongestStem) {
        stem.fill(0);
        DebugLine("%s: roster id %d: the %s stem has no room for \"%s\" and is left empty", file,
                  rosterId, field, extension);
        return;
    }
    std::memcpy(stem.data() + length, extension, std::strlen(extension) + 1);
}

// A text that fills its field is cut by one character so that it ends inside it.
template <size_t N>
void EndWithin(std::array<char, N>& text, const char* field, const char* file, int rosterId) {
    if (strnlen(text.data(), N) < N) return;
    text[N - 1] = '\0';
    DebugLine("%s: roster id %d: the %s has no end within its %zu bytes and is cut", file, rosterId,
              field, N);
}

void FinishRecord(CharacterHeader& header, const char* file, int rosterId) {
    AppendExtension(header.skeleton, ".fcl", "skeleton", file, rosterId);
    static const char* const kModelFields[] = {"model 1", "model 2", "model 3", "model 4",
                                               "model 5"};
    for (int k = 0; k < CharacterHeader::kModels; ++k)
        AppendExtension(header.models[static_cast<size_t>(k)], ".fml", kModelFields[k], file,
                        rosterId);
    AppendExtension(header.motionHeaders, ".fmh", "motion-header", file, rosterId);
    AppendExtension(header.collision, ".fco", "collision", file, rosterId);
    AppendExtension(header.script, ".fpu", "behaviour script", file, rosterId);
    EndWithin(header.displayName, "display name", file, rosterId);
    EndWithin(header.secondName, "second name", file, rosterId);
    EndWithin(header.voiceType, "voice type", file, rosterId);
}

}  // namespace

bool LoadCharacterHeaders(const char* path) {
    const char* name = path ? path : "";
    const std::string file = Shell().app.install.MakeInstallPath(name);
    XpkFile* in = FileOpen(file.c_str(), "rb");
    if (!in) {
        DebugLine("Load Failed  %s", file.c_str());
        return false;
    }
    const long size = FileSize(in);
    if (size % static_cast<long>(CharacterHeader::kBytes) != 0)
        DebugLine("%s: the last %ld bytes are no whole record and are not used", name,
                  size % static_cast<long>(CharacterHeader::kBytes));
    GameMenu& menu = Frontend().menu;
    for (int id = 0; id < GameMenu::kCharacterHeaders; ++id) {
        CharacterHeader record;
        if (FileRead(&record, CharacterHeader::kBytes, 1, in) != 1) break;
        FinishRecord(record, name, id);
        menu.characterHeaders[static_cast<size_t>(id)] = record;
        if (FileEof(in) == 1) break;
    }
    FileClose(in);
    return true;
}

}  // namespace bex
