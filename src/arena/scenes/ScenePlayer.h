#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "arena/scenes/SceneFiles.h"
#include "arena/scenes/SceneRecord.h"
#include "match/flow/ArenaStage.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

class SceneCamera;
class SceneServices;
class ScenePerformers;

// One-shot timeline events, bits of the done flags.
namespace SceneDone {
constexpr uint32_t kPerformersOn = 0x2;
constexpr uint32_t kPerformersOff = 0x4;
constexpr uint32_t kBeltStarted = 0x8;
constexpr uint32_t kRivalCaptionOn = 0x10;
constexpr uint32_t kRivalCaptionOff = 0x20;
constexpr uint32_t kAnnouncerStarted = 0x40;
constexpr uint32_t kStartSound = 0x80;
constexpr uint32_t kMusicStarted = 0x100;
}  // namespace SceneDone

// The staged scenes around a match: the entrances before it and the result scene after it. The
// play modes queue scene records; the scene states start the list, step it every frame and
// stop it.
class ScenePlayer : public ScenePlayerStage {
public:
    static constexpr int kResultNames = 3;

    ScenePlayer(SceneServices& services, SceneCamera& camera, ScenePerformers& performers);
    ~ScenePlayer() override;
    ScenePlayer(const ScenePlayer&) = delete;
    ScenePlayer& operator=(const ScenePlayer&) = delete;

    // The scene list. Each returns the sequence number of the record it added (AddSceneRecord:
    // the next one).
    int AddScene(uint8_t sceneIndex, const char* text1, const char* text2, const char* text3,
                 uint8_t follow, uint8_t type, uint8_t slot0, uint8_t slot1, uint8_t slot2);
    int AddSceneRecord(const SceneRecord& record);
    // A header (its length word unused), three caption texts and one performer slot.
    struct InlineScene {
        SceneHeader header{};
        const char* text1 = nullptr;
        const char* text2 = nullptr;
        const char* text3 = nullptr;
        uint8_t slot = SceneRecord::kNoSlot;
    };
    int AddInlineScene(const InlineScene& scene);
    void ClearSceneList();
    void ExtendPadMask(SceneRecord& record) const;

    // The music name of a scene's header into the music name field; null (field unchanged)
    // when the header does not read.
    const char* ReadSceneMusicName(int sceneIndex, int sceneType);
    // The same, also copied into a 32-byte destination.
    const char* ReadSceneMusicName(int sceneIndex, int sceneType, char* destination);

    // Playing.
    bool Start() override;
    void Stop(bool killCurrent) override;
    void Frame(bool stepMovies) override;
    void ApplyCamera() override;
    void DrawMovieClips() override;
    void DrawOverlays() override;
    void DrawPerformers() override;
    bool IsSpecialLightScene() const;
    const std::array<uint8_t, 3>* CurrentPerformers() const override;
    bool IsPerformer(int slot) const override;

    // Steps of the run loop.
    bool InitScene();
    bool LoadSceneAssets();
    // False when no record follows.
    bool KillScene();
    void HandleInput();
    void UpdateTimeline();
    void ApplySceneFlags();
    void PlaySceneMusic();
    void StopSceneSound();
    void ClearTimeline();
    void ClearHeader();

    SceneRecord* First();
    SceneRecord* Current();
    const SceneRecord* Current() const;
    const std::vector<SceneRecord>& Records() const { return records_; }

    // Fields in the order the player keeps them; the flags the match states read live in the
    // base class (playing, list-finished, past-start, full-screen clip, rival-caption window).
    int first = -1;
    int current = -1;
    SceneHeader header{};
    SceneTimeline timeline{};
    float clock = 0.0f;
    uint8_t cameraIndex = 0;
    uint8_t performersActive = 0;
    uint8_t keepSound = 0;
    std::array<char*, kResultNames> resultNames{};
    uint32_t startWaitTime = 0;
    uint32_t doneFlags = 0;
    uint8_t fixedCamera = 0;
    uint8_t captionSwitch = 0;
    std::array<char, 32> musicName{};
    int32_t beltType = -1;
    uint8_t skip = 0;
    uint8_t earlySwitch = 0;
    // The player's other globals.
    uint8_t captionsShown = 0;
    uint8_t pauseSeen = 0;
    uint8_t pauseApplied = 0;
    // Set by the first waiting frame, so that its time is taken once.
    uint8_t waiting = 0;

    SceneServices* services;
    SceneCamera* camera;
    ScenePerformers* performers;

private:
    uint8_t PadMaskOf(const SceneRecord& record) const;
    // The sequence number after the last record's, 0 for an empty list.
    uint8_t NextSequence() const;
    // Links the record after the last one, with its pad mask.
    void Append(SceneRecord& record);
    void FreeResultNames();
    // Kinds of the current scene; false without one.
    bool EntranceScene() const;
    bool BeltScene() const;
    bool ReadSceneFiles(const SceneRecord& record);
    void SetPerformersActive(uint8_t on);
    void RunOneShots();
    void EndScene();

    // Stands in for a performer slot of 255.
    WrestlerSlot spareSlot_{};

    std::vector<SceneRecord> records_;
};

}  // namespace bex
