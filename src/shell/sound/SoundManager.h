#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "shell/sound/SoundParams.h"
#include "shell/sound/SoundTableFiles.h"

namespace bex {

class SoundEngine;

// Reads a data file by its install path into `out`; false when it cannot be read.
using SoundTableSource = std::function<bool(const std::string& path, std::vector<uint8_t>& out)>;

// The one object through which game code makes sound: effects by row, id or record, music
// streams by name, the option volumes and the announcer's voice queue.
class SoundManager {
public:
    // One effect asked for by id.
    struct SePlay {
        int id = 0;
        int delay = 0;
        bool operator==(const SePlay&) const = default;
    };

    // One request of game code as it was made: an effect by row, music by name, or a stop.
    struct Request {
        enum class Kind : uint8_t {
            kEffect,
            kMusic,
            kStopEffect,
            kStopMusic,
            kFlushEffects,
            kStopAll
        };
        Kind kind = Kind::kEffect;
        // The effect row; for kStopMusic 1 when it fades.
        int number = 0;
        int delay = 0;
        bool force = false;
        std::string name;
        bool operator==(const Request&) const = default;
    };

    static constexpr char kSeInfoPath[] = "PellwickFiles\\se_info.bin";
    static constexpr char kBgmVolPath[] = "PellwickFiles\\bgm_vol.bin";

    // Music and voice states.
    static constexpr int kIdle = 0;
    static constexpr int kRunning = 1;
    static constexpr int kScheduled = 4;

    SoundManager() = default;
    virtual ~SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Reads both tables from the install folder and fills the engine's slots.
    bool Init();
    bool Init(SoundEngine& engine, const SoundTableSource& source);
    void Update();
    void LoadSoundGroup(uint32_t mask);

    void PlaySe(int row, int delay, bool force);
    void PlaySeById(int id, int delay);
    void PlaySeRecord(const SeRecord* record, int delay);
    const SeRecord* FindSe(int id) const;
    void StopSe(int row);
    void StopSeById(int id);
    void PauseAllSe();
    void StopAllSe();
    void FlushAllSe();

    void PlayBgm(const std::string& name, int delay);
    bool PreloadBgm(const std::string& name);
    void StopBgm(bool fade);
    void PauseBgm(bool pause);
    void StopBgmNow();
    // Blocks the caller while the music fades out.
    void FadeOutBgm();

    void SetBgmVolume(int level);
    void SetSeVolume(int level);
    void SetVoiceVolume(int level);

    void QueueVoice(const std::string& stem);
    void LoadVoiceQueue();
    void PlayVoiceQueue(int delay);
    void PauseVoiceQueue();
    void StopVoiceQueue();
    void ClearVoiceQueue();
    bool IsVoicePlaying() const;

    // Stops everything and waits until nothing plays.
    void StopAll();

    int EffectLevel() const { return effectLevel_; }
    int MusicLevel() const { return musicLevel_; }
    int VoiceLevel() const { return voiceLevel_; }
    int MusicState() const { return musicState_; }
    int VoiceState() const { return voiceState_; }
    int StreamSlot() const { return streamSlot_; }
    // When set, every effect asked for by id is appended, whether or not the table has it.
    std::vector<SePlay>* playLog = nullptr;
    // When set, every request of PlaySe, PlayBgm, StopSe, StopBgm, FlushAllSe and StopAll is
    // appended (not the calls these make of each other).
    std::vector<Request>* requestLog = nullptr;

    // Row of the music that plays, or -1.
    int CurrentStream() const { return currentStream_; }
    const std::vector<SeRecord>& Effects() const { return effects_; }
    const std::vector<BgmRecord>& Streams() const { return streams_; }
    const std::vector<int>& StreamSlots() const { return streamSlots_; }
    const SoundParams& VoiceParams() const { return voiceParams_; }
    size_t DelayedCount() const { return delayed_.size(); }
    // Turns the last fade-out took.
    int LastFadeTurns() const { return lastFadeTurns_; }

private:
    struct DelayedSe {
        size_t row;
        int remaining;
    };

    bool ReadTables(const SoundTableSource& source);
    void LoadEffectSlots();
    void LoadStreamSlots();
    void StartEffect(const SeRecord& record);
    int FindStream(const std::string& name) const;
    void StartBgm(const std::string& name, int delay);
    void Note(const Request& request) {
        if (requestLog) requestLog->push_back(request);
    }
    // The record and its chain, each once: a chain from the file may loop.
    template <typename Visit>
    void ForChain(const SeRecord* first, Visit visit);
    void WaitTurn(uint32_t turnStart, uint32_t ms);

    SoundEngine* engine_ = nullptr;
    int streamSlot_ = -1;
    SoundParams voiceParams_;
    int effectLevel_ = 15;
    int musicLevel_ = 15;
    int voiceLevel_ = 15;
    std::vector<SeRecord> effects_;
    std::list<DelayedSe> delayed_;
    std::vector<BgmRecord> streams_;
    std::vector<int> streamSlots_;
    int currentStream_ = -1;
    int musicState_ = kIdle;
    int musicCountdown_ = 0;
    std::string pendingName_;
    int voiceState_ = kIdle;
    int voiceCountdown_ = 0;
    int lastFadeTurns_ = 0;
};

}  // namespace bex
