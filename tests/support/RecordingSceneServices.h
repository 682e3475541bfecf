/*
 * Answers the scene player without a game behind it. Requests become text lines in calls, in the
 * order made, and answers come from fields the test sets; a few frequent calls are counted or
 * stored instead of logged. RecordingPerformers writes to the same list through a reference to the
 * services, so the order between performers and other requests can be checked. ScriptedSceneCamera
 * keeps its own list of times and lets a test's function act in place of the tracks.
 */
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/SceneServices.h"

namespace bex::test {

// Everything the scene player asks of the game, logged as "Call arg..." lines; the answers
// are fields a test sets.
class RecordingSceneServices : public SceneServices {
public:
    // The whole line must match, arguments included: "StopBgm 1" does not count a "StopBgm 0".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Calls whose line starts with the name.
    int CountOf(const std::string& name) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
            // The space after the name keeps longer names out: "PlaySe" counts "PlaySe 3 0 1" but
            // not "PlaySeById 3 0". The plain comparison catches calls logged without arguments.
            return c == name || c.rfind(name + " ", 0) == 0;
        }));
    }

    void StopAllMovies(bool onlyUnthreaded) override {
        // std::to_string turns a bool into 1 or 0, so the line reads "StopAllMovies 1"; the other
        // flags below are written the same way.
        Note("StopAllMovies " + std::to_string(onlyUnthreaded));
    }
    void CloseDirectMovie() override { Note("CloseDirectMovie"); }
    int AddMovie(float x, float y, float z, float width, float height, int textureWidth,
                 int textureHeight, const std::string& name, int kind, int drawMode, int loop,
                 int playerSlot) override {
        (void)x, (void)y, (void)z, (void)width, (void)height;
        // Position and size stay out of the line. A movie named intro of 512 by 256 with kind 1,
        // draw mode 0, loop 1 and slot 0 gives "AddMovie intro 512x256 1 0 1 0".
        Note("AddMovie " + name + " " + std::to_string(textureWidth) + "x" +
             std::to_string(textureHeight) + " " + std::to_string(kind) + " " +
             std::to_string(drawMode) + " " + std::to_string(loop) + " " +
             std::to_string(playerSlot));
        // The numbers start at 1 and rise by one with each movie, so the return value is also the
        // count so far.
        return ++addedMovies;
    }
    void StartAllMovies(int lastSlot) override {
        Note("StartAllMovies " + std::to_string(lastSlot));
    }
    void StepMovies(int playerSlot, int flag) override {
        Note("StepMovies " + std::to_string(playerSlot) + " " + std::to_string(flag));
    }
    int MovieSlotCount() override { return movieSlots; }
    bool MovieSlotPlaying(int slot) override {
        // There are two slots whatever movieSlots says; any other number counts as not playing.
        return slot >= 0 && slot < 2 && slotPlaying[static_cast<size_t>(slot)];
    }
    // Only logged: slotPlaying keeps the test's value, so a player that toggles a slot sees no
    // change unless the test makes one.
    void ToggleMovieSlot(int slot) override { Note("ToggleMovieSlot " + std::to_string(slot)); }
    void SetAllMoviesPlaying(bool play) override {
        Note("SetAllMoviesPlaying " + std::to_string(play));
    }
    void DrawMovies() override { Note("DrawMovies"); }

    void PlaySe(int row, int delay, bool force) override {
        Note("PlaySe " + std::to_string(row) + " " + std::to_string(delay) + " " +
             std::to_string(force));
    }
    void PlaySeById(int id, int delay) override {
        Note("PlaySeById " + std::to_string(id) + " " + std::to_string(delay));
    }
    void StopSeById(int id) override { Note("StopSeById " + std::to_string(id)); }
    void PlayBgm(const std::string& name, int delay) override {
        Note("PlayBgm " + name + " " + std::to_string(delay));
    }
    void StopBgm(bool fade) override { Note("StopBgm " + std::to_string(fade)); }
    void PauseBgm(bool pause) override { Note("PauseBgm " + std::to_string(pause)); }
    void StopAllSe() override { Note("StopAllSe"); }
    void StopAll() override { Note("StopAll"); }
    void PauseVoiceQueue() override { Note("PauseVoiceQueue"); }
    void PlayVoiceQueue(int delay) override { Note("PlayVoiceQueue " + std::to_string(delay)); }

    uint32_t TickCount() override { return tickCount; }
    // Returns the word itself, so the caller can clear or change the buttons and the test sees it.
    // A pad outside 0 to 3 makes at() throw.
    uint32_t& PressedWord(int pad) override { return pressed.at(static_cast<size_t>(pad)); }
    // Gives the same number at each call until the test changes it, which keeps random choices
    // predictable.
    int Random() override { return random; }
    // A reference, so a change the player makes stays in the field and is what RecordingPerformers
    // notes at its next tick.
    float& FrameDelta() override { return frameDelta; }
    void SetSkipPresent() override { Note("SetSkipPresent"); }

    // Counted and not logged, so progress reports do not break up the order of lines a test
    // compares.
    void ReportProgress() override { ++progressReports; }
    bool ProgressCallbackInstalled() override { return progressCallback; }
    void RemoveProgressCallback() override {
        Note("RemoveProgressCallback");
        // From here on ProgressCallbackInstalled answers false, as the player would find after a
        // removal.
        progressCallback = false;
    }
    void ReleaseLoadingScreen() override { Note("ReleaseLoadingScreen"); }
    bool LoadingAborted() override { return loadingAborted; }
    bool DemoInterrupted() override { return demoInterrupted; }
    int DemoFlag() override { return demoFlag; }
    bool Paused() override { return paused; }
    // The fixed prefix makes paths the same on each machine: "a/b" becomes "/install/a/b".
    std::string InstallPath(const std::string& relative) override { return "/install/" + relative; }

    std::array<float, 4> SecondViewport() override { return {0, 0, 640, 480}; }
    // Keeps a copy of each view, in order, in a list of its own; calls gets no line.
    void ApplyView(const SceneView& view) override { views.push_back(view); }

    void LoadCaptions() override { Note("LoadCaptions"); }
    void ReleaseCaptions() override { Note("ReleaseCaptions"); }
    void SetCaptions(const char* text1, const char* text2, const char* text3) override {
        // Only text2 may be null, and it is then written as (none), as in "SetCaptions
        // A|(none)|C". The other two are added as they are and must point to text.
        Note(std::string("SetCaptions ") + text1 + "|" + (text2 ? text2 : "(none)") + "|" + text3);
    }
    void ShowCaptionsIn() override { Note("ShowCaptionsIn"); }
    void ShowCaptionsOut() override { Note("ShowCaptionsOut"); }
    void ResetCaptions() override { Note("ResetCaptions"); }
    void AnimateCaptions() override { Note("AnimateCaptions"); }
    void DrawCaptions() override { Note("DrawCaptions"); }
    void SetRunInPrompt(int on) override { Note("SetRunInPrompt " + std::to_string(on)); }
    void DrawRunInPrompt() override { Note("DrawRunInPrompt"); }
    void ClearAnnouncer() override { Note("ClearAnnouncer"); }
    void AnnounceEntrance() override { Note("AnnounceEntrance"); }
    void PlayAnnouncer(int delay) override { Note("PlayAnnouncer " + std::to_string(delay)); }
    void StopAnnouncer() override { Note("StopAnnouncer"); }
    bool LoadBelt(int beltType, const char* name1, const char* name2, const char* name3) override {
        // Any of the three names may be null here, and each null one is written as (none).
        auto text = [](const char* name) { return std::string(name ? name : "(none)"); };
        Note("LoadBelt " + std::to_string(beltType) + " " + text(name1) + "|" + text(name2) + "|" +
             text(name3));
        return true;
    }
    void StartBelt() override { Note("StartBelt"); }
    void DrawBelt() override { Note("DrawBelt"); }
    void ReleaseBelt() override { Note("ReleaseBelt"); }
    void SetHallSwitch(int hallSwitch, bool on) override {
        // Switching off leaves no line, so a missing line does not mean that the method was not
        // called.
        if (on) Note("SetHallSwitch " + std::to_string(hallSwitch));
    }
    bool ConfigureHallLights(const SceneHeader&) override {
        Note("ConfigureHallLights");
        // The attempt is logged even when the test has set the answer to false.
        return hallLightsWork;
    }
    void ResetHallLights() override { Note("ResetHallLights"); }
    void SetFlashBurst(int preset) override { Note("SetFlashBurst " + std::to_string(preset)); }
    void LoadFireworkTextureLists() override { Note("LoadFireworkTextureLists"); }
    void LoadFireworks(const std::string& listPath, const std::string& effectName) override {
        Note("LoadFireworks " + listPath + " " + effectName);
    }
    void ReleaseFireworks() override { Note("ReleaseFireworks"); }

    // Public because RecordingPerformers adds its own lines through it.
    void Note(const std::string& call) { calls.push_back(call); }

    std::vector<std::string> calls;
    std::vector<SceneView> views;
    int progressReports = 0;
    int addedMovies = 0;

    // Answers.
    int movieSlots = 0;
    // Both slots start as not playing.
    std::array<bool, 2> slotPlaying{};
    uint32_t tickCount = 0;
    std::array<uint32_t, 4> pressed{};
    int random = 0;
    float frameDelta = 1.0f;
    bool progressCallback = false;
    bool loadingAborted = false;
    bool demoInterrupted = false;
    int demoFlag = 0;
    bool paused = false;
    bool hallLightsWork = true;
};

// Performers that only count what the player asks of them.
class RecordingPerformers : public ScenePerformers {
public:
    // Holds a reference, so the services must outlive the performers.
    explicit RecordingPerformers(RecordingSceneServices& services) : services_(services) {}

    bool Init(const ScenePerformerSetup& given) override {
        // The setup is copied and logged before the answer, so a test can look at it even when
        // initWorks is false.
        setups.push_back(given);
        services_.Note("Performers::Init");
        return initWorks;
    }
    void SetStartFrame(int frame) override {
        services_.Note("Performers::SetStartFrame " + std::to_string(frame));
    }
    void Start() override {
        services_.Note("Performers::Start");
        // Reset at the start and again at Release. No performer is counted in by this class, so a
        // test that needs active ones sets the number after Start.
        active = 0;
    }
    void Tick() override {
        ++ticks;
        // Takes the delta as it stands at this tick, so tickDeltas has one entry for each of ticks
        // and shows changes made between them.
        tickDeltas.push_back(services_.frameDelta);
    }
    void Draw() override { services_.Note("Performers::Draw"); }
    void Release() override {
        services_.Note("Performers::Release");
        active = 0;
    }

    std::vector<ScenePerformerSetup> setups;
    bool initWorks = true;
    int ticks = 0;
    std::vector<float> tickDeltas;

private:
    RecordingSceneServices& services_;
};

// The scene camera with its evaluation replaced: it records the times asked for and runs the
// test's script (switch edges) instead of the tracks.
class ScriptedSceneCamera : public SceneCamera {
public:
    void Evaluate(float t) override {
        // The time is stored before the script runs, so the script can already find it in times.
        times.push_back(t);
        // The script gets the camera itself and may change its state for time t. Without a script
        // the camera is left as it was.
        if (script) script(*this, t);
    }

    std::vector<float> times;
    std::function<void(SceneCamera&, float)> script;
};

}  // namespace bex::test
