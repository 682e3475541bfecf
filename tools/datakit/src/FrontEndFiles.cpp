#include "FrontEndFiles.h"

#include <cstdio>

#include "ClipWriter.h"
#include "SampleEntrances.h"
#include "SampleWrestlers.h"
#include "SoundTables.h"

namespace datakit {

namespace {

constexpr int kPresets = kSamplePresets;
constexpr uint32_t kUnselected = 0xFF808080u;
constexpr uint32_t kLocked = 0xFF404040u;
constexpr char kBackgroundMovie[] = "menu\\menu_back.bik";
constexpr char kFullScreenMovie[] = "menu\\menu_full.bik";

std::string NumberedFrontEnd(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string FrontEndStem(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

CharacterHeaderDescription PresetHeader(int id) {
    const std::array<SampleWrestler, 6> wrestlers = SampleWrestlers();
    CharacterHeaderDescription header;
    header.displayName = NumberedFrontEnd("Superstar %02d", id);
    header.secondName = NumberedFrontEnd("Sample %02d", id);
    header.skeleton = FrontEndStem(kSampleSkeleton);
    header.models[0] = FrontEndStem(wrestlers[static_cast<size_t>(id % 2)].model);
    header.collision = FrontEndStem(kSampleSpheres);
    header.motionHeaders = FrontEndStem(kSampleMoveHeaders);
    header.script = "Brawl";
    header.loadingPose = static_cast<int8_t>(id % 32);
    // Roster id 25 lends the edited female superstars its skeleton; it and its two neighbours
    // are the women of the roster.
    const bool woman = id >= 25 && id <= 27;
    header.kind = woman ? 1 : 0;
    static const char* const kMaleVoices[] = {"Male0", "Male1", "Male2", "Male3", "Male4"};
    header.voiceType = woman      ? NumberedFrontEnd("Female%d", id - 25)
                       : id >= 45 ? NumberedFrontEnd("ext%d", id - 45)
                                  : kMaleVoices[id % 5];
    header.heightFeet = static_cast<int8_t>(woman ? 5 : 6);
    header.heightInches = static_cast<int8_t>(id % 12);
    header.weightLbs = static_cast<int16_t>(woman ? 130 + id : 200 + 5 * id);
    for (size_t k = 0; k < header.abilities.size(); ++k)
        header.abilities[k] = static_cast<uint8_t>((static_cast<size_t>(id) + k) % 11);
    header.relatedIds = {static_cast<uint8_t>((id + 1) % kPresets),
                         static_cast<uint8_t>((id + 2) % kPresets), 255, 255};
    header.relations = {0, 1, 0, 0};
    return header;
}

// A permutation of the presets, so that order indexes and roster ids differ almost everywhere;
// the default picks (17 at index 31, 42 at 36) are open without progress.
std::vector<int> RosterOrder() {
    std::vector<int> order;
    for (int i = 0; i < 46; ++i)
        order.push_back((i * 5 + 3) % kPresets);
    order.push_back(51);
    order.push_back(100);
    order.push_back(101);
    order.push_back((46 * 5 + 3) % kPresets);
    return order;
}

std::vector<MessageDescription> Messages() {
    const std::vector<std::string> rowNames = {"Hardcore",   "Time Limit", "Count Out", "Pin Fall",
                                               "Submission", "Rope Break", "DQ",        "Run In"};
    // The time limits stand four units apart on the rules panel: short enough not to run together.
    const std::vector<std::string> choices = {"Off",  "On",       "10m",      "20m", "30m", "60m",
                                              "None", "10 Count", "20 Count", "Yes", "No"};
    std::vector<MessageDescription> messages;
    for (const std::string& name : rowNames)
        messages.push_back(TextMessage(name));
    for (const uint32_t colour : {0xFFFFFFFFu, kUnselected, kLocked}) {
        for (const std::string& choice : choices)
            messages.push_back(TextMessage(choice, colour));
    }
    while (messages.size() < 120)
        messages.push_back(
            TextMessage(NumberedFrontEnd("Message %d", static_cast<int>(messages.size()))));
    messages[64] = TextMessage("Start the match?");
    messages[65] = TextMessage("Go back to the previous step?");
    // The editor asks it on a page's back key and before a change of body set (which
    // replaces the whole appearance).
    messages[67] = TextMessage("Are you sure?");
    messages[116] = TextMessage("Choose the match and press START.");
    messages[116].fit = 1;
    messages[118] = TextMessage("Start the tournament?");
    messages[119] = TextMessage("Quit the tournament?");
    // The editor's save screen.
    messages[68] = TextMessage("Saved. Leave the editor?");
    return messages;
}

std::vector<MessageDescription> Biographies() {
    std::vector<MessageDescription> biographies;
    for (int n = 0; n < kPresets; ++n) {
        std::string text =
            NumberedFrontEnd("Superstar %02d\nA sample biography for the museum.", n);
        // Every third one runs past the museum's 12-line panel, so that it scrolls.
        if (n % 3 == 1) {
            for (int line = 1; line <= 16; ++line)
                text += NumberedFrontEnd("\nCareer note %d.", line);
        }
        MessageDescription bio = TextMessage(text);
        bio.wrap = 1;
        biographies.push_back(std::move(bio));
    }
    return biographies;
}

// Rows 0..66: the full-screen kinds (13, 15, 16..64, 66) name the full-screen clip, the
// others the background loop.
std::vector<MenuMovieRow> MenuMovies() {
    std::vector<MenuMovieRow> rows;
    for (int entry = 0; entry <= 66; ++entry) {
        const bool full = entry == 13 || entry == 15 || (entry >= 16 && entry <= 64) || entry == 66;
        rows.push_back({full ? kFullScreenMovie : kBackgroundMovie, 0, 256, 128});
    }
    return rows;
}

std::vector<std::string> Lines(const char* format, int count, int first = 0) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(NumberedFrontEnd(format, first + i));
    return lines;
}

// The game's path with its archive named as the archive list stores it.
ArchiveFile File(const char* gamePath, std::vector<uint8_t> bytes) {
    const std::string path = gamePath;
    const size_t cut = path.find('\\');
    return {StoredName(path.substr(0, cut)) + path.substr(cut), std::move(bytes)};
}

ArchiveFile TextFile(const char* gamePath, const std::string& text) {
    return File(gamePath, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

FrontEndFileSet DefaultFrontEndSet() {
    FrontEndFileSet set;
    for (int id = 0; id < kPresets; ++id)
        set.headers.push_back(PresetHeader(id));
    set.rosterOrder = RosterOrder();
    set.finishers = Lines("Finisher %02d", 50);
    for (int id = 0; id < kPresets; ++id) {
        const CharacterHeaderDescription& header = set.headers[static_cast<size_t>(id)];
        set.heightsWeights.push_back({NumberedFrontEnd("%d'", header.heightFeet) +
                                          NumberedFrontEnd(" %d\"", header.heightInches),
                                      NumberedFrontEnd("%d lbs.", header.weightLbs)});
    }
    // Table 0 holds each entry's one condition: the clock and body bits in turn.
    for (size_t h = 0; h < kRunInConditionEntries; ++h)
        set.runInConditions[0][h] = 1u << (h % 10);
    set.runInConditions[1].fill(0xFFFFFFFFu);
    set.runInConditions[2].fill(0xFFFFFFFFu);
    // The sound tables give each of these names a tone.
    set.menuMusic = SampleMenuMusicNames();
    // The superstars' themes, as their entrance headers name them.
    for (int n = 0; n < kPresets; ++n)
        set.museumMusic.push_back(SampleTheme(n));
    set.menuMovies = MenuMovies();
    set.messages = Messages();
    set.biographies = Biographies();
    set.letterFontLines = {"JP_LST 1", "JP_LST 2", "JP_LST 3"};
    set.entranceMovies = Lines("ent_movie_%d", 4);
    set.entranceMusic = Lines("mu_game_%d", 5, 1);
    set.entranceMotions = {"c000"};
    set.entranceFireworks = {"dummy", "c000"};
    return set;
}

std::vector<ArchiveFile> FrontEndFiles(const FrontEndFileSet& set) {
    namespace P = FrontEndPath;
    return {
        File(P::kCharacterHeaders, CharacterHeaderFileBytes(set.headers)),
        TextFile(P::kRosterOrder, MainDramText(set.rosterOrder)),
        TextFile(P::kFinishers, TextLines(set.finishers)),
        TextFile(P::kHeightsWeights, HeightWeightText(set.heightsWeights)),
        File(P::kRunInConditions, RunInConditionBytes(set.runInConditions)),
        TextFile(P::kMenuMusic, TextLines(set.menuMusic)),
        TextFile(P::kMuseumMusic, TextLines(set.museumMusic)),
        TextFile(P::kMenuMovies, MenuMovieText(set.menuMovies)),
        File(P::kMessages, MessageFileBytes(set.messages)),
        File(P::kBiographies, MessageFileBytes(set.biographies)),
        TextFile(P::kLetterFontLines, TextLines(set.letterFontLines)),
        TextFile(P::kEntranceMovies, TextLines(set.entranceMovies)),
        TextFile(P::kEntranceMusic, TextLines(set.entranceMusic)),
        TextFile(P::kEntranceMotions, TextLines(set.entranceMotions)),
        TextFile(P::kEntranceFireworks, TextLines(set.entranceFireworks)),
    };
}

std::vector<ArchiveFile> DefaultFrontEndFiles() {
    return FrontEndFiles(DefaultFrontEndSet());
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> FrontEndMovies() {
    // The menus show these for minutes on end, the background one on every screen: slow waves
    // of muted colours, never a flash.
    ClipDescription background;
    background.toneFrequency = 660.0;
    background.frameCount = 40;
    background.drifting = true;
    ClipDescription full = background;
    full.toneFrequency = 770.0;
    return {{std::string("Movie\\") + kBackgroundMovie, ClipBytes(background)},
            {std::string("Movie\\") + kFullScreenMovie, ClipBytes(full)}};
}

}  // namespace datakit
