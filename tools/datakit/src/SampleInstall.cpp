/*
 * Puts together a whole sample install: packed archives, loose movies and sounds, empty folders,
 * and optional settings and saves. The generators return paths with their bytes in memory, and
 * only WriteSampleContent and ApplySampleOptions touch the disk. BuildSampleArchives collects the
 * output of the other sample sources into a fixed list of archives, and SharedSampleArchives keeps
 * that result for the life of the process. WriteSampleInstall writes the content first and applies
 * the options after it, because an option can remove a file that the content step writes.
 */
#include "SampleInstall.h"

#include "TitleMatchFiles.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include "AnnouncerTones.h"
#include "BlockLetters.h"
#include "ClipWriter.h"
#include "DataWriter.h"
#include "EditListWriters.h"
#include "EditPartFiles.h"
#include "EditorFiles.h"
#include "EntrancePreviewFiles.h"
#include "FdaWriter.h"
#include "FrontEndFiles.h"
#include "LetterSheetPicture.h"
#include "LightTables.h"
#include "MenuModels.h"
#include "PictureWriter.h"
#include "SampleBody.h"
#include "SampleEntrances.h"
#include "SampleMotions.h"
#include "SampleMoves.h"
#include "SampleOverlays.h"
#include "SampleScene.h"
#include "SampleScripts.h"
#include "SampleWrestlers.h"
#include "SoundTables.h"
#include "SysMessageWriter.h"
#include "WavWriter.h"
#include "shell/sound/SeParamTable.h"

namespace datakit {

// Keys come out in the order given, and a repeated key is written twice. An empty list still
// yields the section line; ApplySampleOptions avoids that by not writing the file at all.
std::string DebugSettingsText(const std::vector<std::pair<std::string, int>>& keys) {
    std::string text = "[OPTION]\r\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + std::to_string(value) + "\r\n";
    return text;
}

// These names carry no archive folder, so BuildSampleArchives places them by index instead of
// through AddByGamePath.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleSoundTables() {
    return {{"se_info.bin", SeInfoBytes(StandardSeInfoRows())},
            {"bgm_vol.bin", BgmVolBytes(SampleBgmVolRows())}};
}

std::vector<uint8_t> SampleLogoPicture() {
    return BmpBytes(CheckerPicture(256, 256, 32, 0xFFFFFFFFu, 0xFFC09020u), 24);
}

namespace {
struct CreditScreenLine {
    const char* text;
    uint32_t scale;
};

// A credit screen: a frame, then its lines centred one under another. The game stretches the
// picture over the whole screen, so the letters come out a little wider than tall.
Picture CreditPicture(uint32_t background, uint32_t ink,
                      std::initializer_list<CreditScreenLine> lines) {
    constexpr uint32_t kSide = 512;
    Picture picture{kSide, kSide, std::vector<uint32_t>(kSide * kSide, background)};
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            const bool frame = x < 12 || y < 12 || x >= kSide - 12 || y >= kSide - 12;
            if (frame) picture.texels[y * kSide + x] = ink;
        }
    }
    // Each line takes ten rows per unit of scale, 7 and then 3. The first credit screen has scales
    // 9, 3, 2, 2, 2 and 2, which makes 200 rows, so its text starts at row (512 - 200) / 2 = 156.
    uint32_t height = 0;
    for (const CreditScreenLine& line : lines)
        height += 7 * line.scale + 3 * line.scale;
    // The values are unsigned, so the height is capped at the side before subtracting; text that
    // is too tall starts at row 0 instead of wrapping to a huge number.
    uint32_t y = (kSide - std::min(height, kSide)) / 2;
    for (const CreditScreenLine& line : lines) {
        // Shrinks a line that is too wide until it fits in 464 pixels, which leaves 24 on either
        // side and keeps it off the 12-pixel frame. It stops at scale 1 even if the text is still
        // too wide, and the width test below then starts such a line at the left edge.
        uint32_t scale = line.scale;
        while (scale > 1 && BlockTextWidth(line.text, scale) > kSide - 48)
            --scale;
        const uint32_t width = BlockTextWidth(line.text, scale);
        PaintBlockText(picture, width < kSide ? (kSide - width) / 2 : 0, y, line.text, scale,
                       line.scale >= 6 ? 0xFFFFFFFFu : ink);
        // Advances by the scale asked for, not the shrunk one, so the rows used agree with the
        // height measured above. The choice of white for scales from 6 up goes by the asked scale
        // too.
        y += 7 * line.scale + 3 * line.scale;
    }
    return picture;
}
}  // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleCreditPictures() {
    const Picture sample = CreditPicture(0xFF102060u, 0xFFE0E0F0u,
                                         {{"KOV BEX", 9},
                                          {"THE SAMPLE INSTALL", 3},
                                          {"", 2},
                                          {"ITS WRESTLERS, RINGS, HALLS,", 2},
                                          {"PICTURES, SOUNDS AND MOVIES", 2},
                                          {"ARE MADE BY THE GAME'S DATA KIT", 2}});
    const Picture libraries = CreditPicture(0xFF601010u, 0xFFF0C040u,
                                            {{"RUNS ON", 6},
                                             {"", 2},
                                             {"SDL2", 3},
                                             {"OPENGL (MESA)", 3},
                                             {"OPENAL SOFT", 3},
                                             {"FFMPEG", 3}});
    const Picture keys = CreditPicture(0xFF105020u, 0xFFC0F0C0u,
                                       {{"KEYS", 6},
                                        {"", 2},
                                        {"ARROWS  MOVE", 3},
                                        {"S  CONFIRM, GRAPPLE", 3},
                                        {"A  BACK, ACTION", 3},
                                        {"D  ATTACK   C  GUARD", 3},
                                        {"W E  TARGET", 3},
                                        {"RETURN  START, PAUSE", 3}});
    return {{"System\\mpeg&adx.bmp", BmpBytes(sample, 24)},
            {"System\\licensse_kof.bmp", BmpBytes(libraries, 24)},
            {"System\\licensse_dorv.bmp", BmpBytes(keys, 24)}};
}

// The order matters: BuildSampleArchives reaches some archives by position, 0 for QUIBFILES, 1 for
// PELLWICKFILES and 4 for QOFILES, besides kTextureArchiveIndex. The names matter as well, since
// AddByGamePath looks for an exact match with the stored form of a path's first folder.
std::vector<ArchiveContent> SampleArchiveList() {
    return {
        {"QUIBFILES", "QUIB.XPK", {}},   {"PELLWICKFILES", "PELLWICK.XPK", {}},
        {"RUVEXFILES", "RUVEX.XPK", {}}, {"LORQUINTFILES", "LORQUINT.XPK", {}},
        {"QOFILES", "QO.XPK", {}},       {"FEMTALFILES", "FEMTAL.XPK", {}},
        {"TEXFILES", "TEX.XPK", {}},
    };
}

namespace {
// Files named by the paths the game opens go into the archive their first folder names.
void AddByGamePath(std::vector<ArchiveContent>& archives, std::vector<ArchiveFile> files) {
    for (ArchiveFile& file : files) {
        // The first folder picks the archive and is cut off the stored path:
        // "QoFiles\Scn\c000.wsb" goes into QOFILES as "Scn\c000.wsb".
        const size_t cut = file.path.find('\\');
        const std::string archive = StoredName(file.path.substr(0, cut));
        const auto it = std::find_if(archives.begin(), archives.end(),
                                     [&](const ArchiveContent& a) { return a.name == archive; });
        // A path with no backslash, or with a folder that is not in the list, stops the build
        // instead of leaving the file out. The check also has to come before cut + 1 is used,
        // which would wrap to 0 when no backslash was found.
        if (cut == std::string::npos || it == archives.end())
            throw std::runtime_error("no sample archive holds " + file.path);
        it->files.push_back({file.path.substr(cut + 1), std::move(file.bytes)});
    }
}

std::vector<ArchiveContent> BuildSampleArchives() {
    std::vector<ArchiveContent> archives = SampleArchiveList();
    for (auto& [name, bytes] : SampleSoundTables())
        archives[1].files.push_back({name, std::move(bytes)});
    archives[kTextureArchiveIndex].files.push_back({"System\\KOF_logo.bmp", SampleLogoPicture()});
    // This reference stays valid to the end because the outer list never grows after this point;
    // only the file lists inside it do. Adding an archive later in this function could leave it
    // dangling.
    std::vector<ArchiveFile>& quib = archives[0].files;
    quib.push_back({"Fda\\ClassData\\BoneList.fda",
                    FdaBytes({{"STRING", "STRING", "STRING", "STRING", "STRING"},
                              {},
                              "kind, bone, upper, middle, effector"})});
    quib.push_back(
        {"Fda\\ClassData\\MatCopy.fda", FdaBytes({{"STRING", "STRING"}, {}, "bone, frame"})});
    quib.push_back({"Fcl\\Male0000.fcl", FclBytes(SampleSkeleton())});
    quib.push_back({"Fml\\Sample.fml", FmlBytes(SampleBodyModel())});
    for (ArchiveFile& file : SampleLightTables())
        quib.push_back(std::move(file));
    for (ArchiveFile& file : SampleLightTextures())
        archives[kTextureArchiveIndex].files.push_back(std::move(file));
    for (ArchiveFile& motion : SampleMotionFiles())
        quib.push_back(std::move(motion));
    quib.push_back({"Fda\\CharData\\DefMotion.fda",
                    FdaBytes({{"STRING"}, {{"Sample\\Idle"}, {"Sample\\Walk"}}})});
    for (ArchiveFile& script : SampleSceneScriptFiles())
        quib.push_back(std::move(script));
    for (ArchiveFile& script : SampleWrestlerScriptFiles())
        quib.push_back(std::move(script));
    for (ArchiveFile& file : SampleWrestlerFiles())
        quib.push_back(std::move(file));
    for (ArchiveFile& texture : SampleWrestlerTextures())
        archives[kTextureArchiveIndex].files.push_back(std::move(texture));
    for (ArchiveFile& file : SampleMoveFiles())
        quib.push_back(std::move(file));
    // The stem matches "checker", the default texture of SampleBodyModel, which Sample.fml above
    // is built with.
    archives[kTextureArchiveIndex].files.push_back(
        {"Sample\\CHECKER.BMP", BmpBytes(CheckerPicture(64, 64, 8, 0xFFFFFFFF, 0xFF3050C0), 32)});
    const std::string messages = SysMessageText(SampleSysMessages());
    // Copies exactly the characters of the text, with no terminating zero. Index 4 is QOFILES.
    archives[4].files.push_back(
        {"System\\SysMessage.txt", std::vector<uint8_t>(messages.begin(), messages.end())});
    archives[kTextureArchiveIndex].files.push_back(
        {"System\\loadwindow.bmp", BmpBytes(LoadWindowPicture(), 32)});
    archives[kTextureArchiveIndex].files.push_back(
        {"Menu\\letter_.bmp", BmpBytes(LetterSheetPicture(), 32)});
    for (auto& [path, bytes] : SampleCreditPictures())
        archives[kTextureArchiveIndex].files.push_back({path, std::move(bytes)});
    // From here on the sources give full game paths, so the archive is found by name and the
    // prefix must not be stripped beforehand.
    AddByGamePath(archives, SampleSceneFiles());
    AddByGamePath(archives, SampleEntranceHeaders());
    AddByGamePath(archives, SampleOverlayFiles());
    AddByGamePath(archives, DefaultFrontEndFiles());
    AddByGamePath(archives, MenuFiles());
    AddByGamePath(archives, TitleMatchFiles());
    AddByGamePath(archives, EditListFiles(DefaultEditListSet()));
    AddByGamePath(archives, EditorFiles());
    // The editor's entrance preview pictures and their lists.
    AddByGamePath(archives, EntrancePreviewFiles());
    // The preview wrestler's parts.
    AddByGamePath(archives, EditPartModelFiles());
    AddByGamePath(archives, EditPartTextureFiles());
    return archives;
}
}  // namespace

const std::vector<ArchiveContent>& SharedSampleArchives() {
    // Painting the pictures and packing the motions is most of what a test's set-up costs; the
    // result never changes, so a process makes it once.
    static const std::vector<ArchiveContent> archives = BuildSampleArchives();
    return archives;
}

std::vector<ArchiveContent> SampleArchives() {
    // Returns a full copy, so a caller may add or change files without affecting the shared set;
    // code that only reads can use SharedSampleArchives and save the copying.
    return SharedSampleArchives();
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleSounds() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> sounds;
    // Shared by both passes, so rows with the same stem produce one file. A stem used by a
    // start-up row and by another row is taken in the first pass.
    std::set<std::string> written;
    double frequency = 440.0;
    // The start-up group first, so that its tones keep their pitches.
    for (const bool startUp : {true, false}) {
        for (const bex::SeParamRow& row : bex::SeParamTable()) {
            // Keeps start-up rows in the first pass and the remaining rows in the second.
            if (((row.groups & bex::kGroupStartUp) != 0) != startUp) continue;
            if (!written.insert(row.stem).second) continue;
            sounds.emplace_back("Sound\\SE\\" + row.stem + ".wav", ToneWav(frequency, 0.1));
            // The pitch rises only when a file is added: 440, 480, 520 Hz and so on. Skipped rows
            // and repeated stems use up no step, so new rows outside the start-up group leave the
            // start-up tones unchanged.
            frequency += 40.0;
        }
    }
    double bass = 220.0;
    for (const BgmVolRow& row : SampleBgmVolRows()) {
        sounds.emplace_back("Sound\\BGM\\" + row.stem + ".wav", ToneWav(bass, 2.0));
        // Music has a separate scale of 220, 275, 330 Hz in row order, so inserting a row shifts
        // the pitch of those after it.
        bass += 55.0;
    }
    for (auto& sound : SampleAnnouncerSounds())
        sounds.push_back(std::move(sound));
    return sounds;
}

SampleOptions WithDebugSettings(std::vector<std::pair<std::string, int>> keys) {
    SampleOptions options;
    options.debugSettings = std::move(keys);
    return options;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleMovies() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> movies;
    double frequency = 330.0;
    for (const char* name : {"zaq", "zaq_oyt", "zaq_mv"}) {
        ClipDescription clip;
        clip.toneFrequency = frequency;
        // The three clips get 330, 440 and 550 Hz in list order, which lets them be told apart by
        // ear.
        frequency += 110.0;
        movies.emplace_back(std::string("Movie\\system\\") + name + ".bik", ClipBytes(clip));
    }
    return movies;
}

void WriteSampleContent(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    for (const auto& [path, bytes] : SampleMovies())
        WriteFile(root, path, bytes);
    for (const auto& [path, bytes] : FrontEndMovies())
        WriteFile(root, path, bytes);
    for (const auto& [path, bytes] : SampleEntranceMovies())
        WriteFile(root, path, bytes);
    WriteArchiveSet(root, SharedSampleArchives());
    // The folders are made whether or not a sound lands in them; SaveData receives nothing from
    // this function and starts out empty in a new root.
    for (const char* folder : {"Sound/SE", "Sound/BGM", "Sound/Announce", "SaveData"}) {
        std::filesystem::create_directories(root / folder);
    }
    for (const auto& [path, bytes] : SampleSounds())
        WriteFile(root, path, bytes);
}

// Each option acts only when set, and an unset one does not undo an earlier call: a settings file
// or save already under the root stays there.
void ApplySampleOptions(const std::filesystem::path& root, const SampleOptions& options) {
    if (!options.debugSettings.empty()) {
        WriteText(root, "vendiloqua.ini", DebugSettingsText(options.debugSettings));
    }
    // Has to follow WriteSampleContent, which would otherwise write the movie again. If the file
    // is already gone, remove just returns false.
    if (options.withoutMovieProbe)
        std::filesystem::remove(HostPath(root, "Movie\\system\\zaq_oyt.bik"));
    if (options.systemSave) WriteSystemSave(root, *options.systemSave);
    if (options.editSave) WriteEditSave(root, *options.editSave);
}

void WriteSampleInstall(const std::filesystem::path& root, const SampleOptions& options) {
    WriteSampleContent(root);
    ApplySampleOptions(root, options);
}

}  // namespace datakit
