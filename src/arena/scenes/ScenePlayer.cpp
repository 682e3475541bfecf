/*
 * Brings the staged scenes up and down, one record of the linked scene list at a time. InitScene
 * resets the per-scene state, reads the header, effect and camera files into shared members, then
 * sets up captions or belt, hall, movies and the remaining assets. When it returns false, Start
 * lets KillScene tear the half-built scene down and step to the next record. Teardown judges the
 * scene's kind from the current record, so it has to run before the current index moves or the
 * list is cleared.
 */
#include "arena/scenes/ScenePlayer.h"

#include <cstdlib>
#include <optional>

#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/SceneServices.h"
#include "common/DebugText.h"
#include "shell/messages/SystemMessages.h"

namespace bex {

namespace {

constexpr char kNoMusic[] = "NULL";

// The small clip on the arena video wall and the full-screen clip of an entrance.
constexpr char kMovieFolder[] = "Scene\\";
// Written without a dot; InitScene puts one in when it builds a clip name, so a movie name "x"
// gives "Scene\x_S.sfd".
constexpr char kMovieExtension[] = "sfd";

// Scene flag bits 0-4 switch hall parts 0-4, bits 5-9 parts 6-10; part 5 is left alone.
constexpr int kSceneFlagBits = 10;

// A scene file's archive path, when the file opens.
std::optional<std::string> SceneFile(const char* folder, const std::string& name,
                                     const char* extension) {
    return FindArchiveFile(folder, name.c_str(), extension);
}

}  // namespace

// The three objects are borrowed, not owned, and must outlive the player's use of them.
ScenePlayer::ScenePlayer(SceneServices& s, SceneCamera& c, ScenePerformers& p)
    : services(&s), camera(&c), performers(&p) {}

ScenePlayer::~ScenePlayer() {
    FreeResultNames();
}

bool ScenePlayer::EntranceScene() const {
    const SceneRecord* record = Current();
    return record &&
           (record->type == SceneType::kEntrance || record->type == SceneType::kTeamEntrance);
}

// A result scene shows the belt from index 5 up: index 4 is a plain result, 5 a belt scene. An
// inline header (index 255) of the result type counts as one too.
bool ScenePlayer::BeltScene() const {
    const SceneRecord* record = Current();
    return record && record->type == SceneType::kResult && record->sceneIndex > 4;
}

// Returns true even when no scene could be brought up, so the result does not tell whether one is
// loaded.
bool ScenePlayer::Start() {
    playing = 0;
    listFinished = 0;
    keepSound = 0;
    const SceneRecord* firstRecord = First();
    // Captions are loaded once for the whole list, not for each scene; a list that opens with a
    // result scene goes without them.
    if (!firstRecord || firstRecord->type != SceneType::kResult) services->LoadCaptions();
    if (!InitScene()) {
        // Skips scenes that fail to load. With records A, B and C where A and B fail, two
        // KillScene calls lead to C; if C fails as well, KillScene returns false and the loop
        // ends.
        while (KillScene()) {
            if (InitScene()) break;
        }
    }
    return true;
}

void ScenePlayer::Stop(bool killCurrent) {
    // Set before KillScene, which reads it to decide whether sound carries on past the scene. The
    // list is cleared only afterwards, because KillScene still needs the current record.
    keepSound = killCurrent ? 1 : 0;
    if (killCurrent) KillScene();
    ClearSceneList();
    services->ReleaseCaptions();
    FreeResultNames();
}

bool ScenePlayer::ReadSceneFiles(const SceneRecord& record) {
    if (record.sceneIndex == SceneRecord::kInlineHeader) {
        header = record.header;
    } else {
        const char* name = SceneHeaderName(record.type, record.sceneIndex);
        if (!name) {
            DebugLine("Scene %d of type %d has no header file", record.sceneIndex, record.type);
            return false;
        }
        const auto path = SceneFile(kSceneHeaderFolder, name, kSceneHeaderExtension);
        if (!path || !ReadSceneHeader(*path, header)) return false;
    }
    services->ReportProgress();

    const std::string effectName = NameText(header.names[SceneHeader::kEffectName]);
    const auto effectPath = SceneFile(kEffectFolder, effectName, kEffectExtension);
    if (!effectPath || !ReadEffectFile(*effectPath, timeline)) return false;
    services->ReportProgress();

    const int cameras = timeline.CameraCount();
    // Checked before a camera is picked, so the index stays inside the timeline's name table.
    if (cameras > SceneTimeline::kMaxCameras) return false;
    // One of the effect's cameras is drawn at random: with 3 cameras, a random 7 gives index 1. An
    // effect without cameras is valid and leaves the scene camera unloaded.
    cameraIndex = cameras > 0 ? static_cast<uint8_t>(services->Random() % cameras) : 0;
    if (cameras > 0) {
        const std::string cameraName = NameText(timeline.cameraNames[cameraIndex]);
        const auto cameraPath = SceneFile(kCameraFolder, cameraName, kCameraExtension);
        if (!cameraPath || !camera->Load(*cameraPath)) return false;
    }
    services->ReportProgress();
    return true;
}

bool ScenePlayer::InitScene() {
    // keepVoices holds for one scene only: it spares the announcer's voices from this clear and is
    // then reset, so the next scene clears them unless it is set again.
    if (!keepVoices) services->ClearAnnouncer();
    keepVoices = 0;
    services->ReportProgress();

    SceneRecord* record = Current();
    if (!record) return false;
    services->ReportProgress();

    // The previous scene's timeline state must not leak into this one. A done bit left set, for
    // example, would mark a one-shot event as already run.
    pastStart = 0;
    doneFlags = 0;
    clock = 0.0f;
    performersActive = 0;
    rivalCaptionWindow = 0;
    captionSwitch = 0;
    fullScreenClip = 0;
    skip = 0;
    fixedCamera = 0;
    earlySwitch = 0;
    waiting = 0;
    camera->switchOn = {};
    header = {};
    timeline = {};
    services->ReportProgress();

    if (!ReadSceneFiles(*record)) return false;

    camera->follow = record->follow;
    services->LoadFireworkTextureLists();
    services->ReportProgress();

    const bool entrance = EntranceScene();
    if (entrance) {
        // An empty second name line is handed over as null, not as an empty string.
        const char* text2 = record->texts[1][0] ? record->texts[1].data() : nullptr;
        services->SetCaptions(record->texts[0].data(), text2, record->texts[2].data());
    } else if (BeltScene()) {
        services->LoadBelt(beltType, resultNames[0], resultNames[1], resultNames[2]);
        FreeResultNames();
    }
    services->ReportProgress();

    ApplySceneFlags();
    if (!services->ConfigureHallLights(header)) return false;
    services->ReportProgress();

    const std::string movieName = NameText(header.names[SceneHeader::kMovieName]);
    // The old clips are stopped before new ones are added. The wall clip goes to player slot 0 in
    // each scene, the full-screen clip to slot 1 in entrances only.
    services->StopAllMovies(false);
    services->CloseDirectMovie();
    services->AddMovie(-67.0f, 49.5f, 312.0f, 135.5f, 66.0f, 192, 80,
                       std::string(kMovieFolder) + movieName + "_S." + kMovieExtension, 2, 0, 1, 0);
    if (entrance) {
        const std::array<float, 4> viewport = services->SecondViewport();
        services->AddMovie(viewport[0], viewport[1], 1.0f, viewport[2], viewport[3], 576, 448,
                           std::string(kMovieFolder) + movieName + "_L." + kMovieExtension, 0, 1, 1,
                           1);
    }
    services->ReportProgress();

    if (entrance) services->AnnounceEntrance();
    services->ReportProgress();

    if (!LoadSceneAssets()) return false;
    services->ReportProgress();

    // The argument is the last player slot filled above: 1 with the full-screen clip, otherwise 0.
    services->StartAllMovies(entrance ? 1 : 0);
    services->ReportProgress();
    return true;
}

// Also cleans up after an InitScene that stopped halfway. On true, current already points at the
// next record and the caller has to call InitScene; on false, current is unchanged.
bool ScenePlayer::KillScene() {
    playing = 0;
    services->StopAllMovies(false);
    services->ResetHallLights();
    if (EntranceScene()) services->ResetCaptions();
    if (BeltScene()) services->ReleaseBelt();
    performers->Release();
    performersActive = 0;
    services->ReleaseFireworks();
    camera->Clear();
    ClearTimeline();
    ClearHeader();
    pastStart = 0;

    const SceneRecord* record = Current();
    if (!record || record->next < 0) {
        // The end of the list silences effects and music even when keepSound is set; the flag
        // matters only when another record follows.
        StopSceneSound();
        return false;
    }
    current = record->next;
    if (!keepSound) {
        StopSceneSound();
        services->StopAll();
    }
    return true;
}

void ScenePlayer::ApplySceneFlags() {
    for (int bit = 0; bit < kSceneFlagBits; ++bit) {
        // Skips part 5: bit 4 sets part 4, bit 5 sets part 6. Flags 0x21 turn parts 0 and 6 on and
        // the other eight off, so no switch keeps the previous scene's setting.
        const int hallSwitch = bit < 5 ? bit : bit + 1;
        services->SetHallSwitch(hallSwitch, (header.flags >> bit) & 1);
    }
}

void ScenePlayer::PlaySceneMusic() {
    const std::string music = NameText(header.names[SceneHeader::kMusicName]);
    // The name "NULL" means no music of its own: nothing is started, and nothing already playing
    // is stopped here.
    if (music != kNoMusic) services->PlayBgm(music, 0);
}

void ScenePlayer::StopSceneSound() {
    services->StopAllSe();
    services->StopBgm(true);
}

void ScenePlayer::ClearTimeline() {
    timeline = {};
}

void ScenePlayer::ClearHeader() {
    header = {};
}

// Nulled as they are freed: a belt scene frees them when it loads, Stop frees them again.
void ScenePlayer::FreeResultNames() {
    for (char*& name : resultNames) {
        std::free(name);
        name = nullptr;
    }
}

}  // namespace bex
