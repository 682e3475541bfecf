#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/Vector.h"

namespace bex {

struct SceneHeader;

// The view the scene camera hands to the graphics device.
struct SceneView {
    Vec3 eye;
    Vec3 target;
    Vec3 up;
    float fieldOfView = 0.0f;  // degrees
    float rollRadians = 0.0f;
};

// Everything the scene player asks of the rest of the game, in one place so that tests can
// record the calls. The base class forwards each call to the running game's objects.
class SceneServices {
public:
    virtual ~SceneServices() = default;

    // Movie layer.
    virtual void StopAllMovies(bool onlyUnthreaded);
    virtual void CloseDirectMovie();
    virtual int AddMovie(float x, float y, float z, float width, float height, int textureWidth,
                         int textureHeight, const std::string& name, int kind, int drawMode,
                         int loop, int playerSlot);
    virtual void StartAllMovies(int lastSlot);
    virtual void StepMovies(int playerSlot, int flag);
    virtual int MovieSlotCount();
    virtual bool MovieSlotPlaying(int slot);
    virtual void ToggleMovieSlot(int slot);
    virtual void SetAllMoviesPlaying(bool play);
    virtual void DrawMovies();

    // Sound.
    virtual void PlaySe(int row, int delay, bool force);
    virtual void PlaySeById(int id, int delay);
    virtual void StopSeById(int id);
    virtual void PlayBgm(const std::string& name, int delay);
    virtual void StopBgm(bool fade);
    virtual void PauseBgm(bool pause);
    virtual void StopAllSe();
    virtual void StopAll();
    virtual void PauseVoiceQueue();
    virtual void PlayVoiceQueue(int delay);

    // Clock, pads, random numbers, frame.
    virtual uint32_t TickCount();
    // Pad k's newly-pressed button word, which the player may clear bits of.
    virtual uint32_t& PressedWord(int pad);
    virtual int Random();
    virtual float& FrameDelta();
    virtual void SetSkipPresent();

    // Model loading, the loading screen and the demo.
    virtual void ReportProgress();
    virtual bool ProgressCallbackInstalled();
    virtual void RemoveProgressCallback();
    virtual void ReleaseLoadingScreen();
    virtual bool LoadingAborted();
    virtual bool DemoInterrupted();
    // The match rules' demo flag: non-zero while the attract-mode demo plays.
    virtual int DemoFlag();
    virtual bool Paused();
    virtual std::string InstallPath(const std::string& relative);

    // The second viewport: x, y, width, height.
    virtual std::array<float, 4> SecondViewport();
    virtual void ApplyView(const SceneView& view);

    // The arena around the scene.
    virtual void LoadCaptions();
    virtual void ReleaseCaptions();
    virtual void SetCaptions(const char* text1, const char* text2, const char* text3);
    virtual void ShowCaptionsIn();
    virtual void ShowCaptionsOut();
    virtual void ResetCaptions();
    virtual void AnimateCaptions();
    virtual void DrawCaptions();
    virtual void SetRunInPrompt(int on);
    virtual void DrawRunInPrompt();
    virtual void ClearAnnouncer();
    virtual void AnnounceEntrance();
    virtual void PlayAnnouncer(int delay);
    virtual void StopAnnouncer();
    virtual bool LoadBelt(int beltType, const char* name1, const char* name2, const char* name3);
    virtual void StartBelt();
    virtual void DrawBelt();
    virtual void ReleaseBelt();
    virtual void SetHallSwitch(int hallSwitch, bool on);
    virtual bool ConfigureHallLights(const SceneHeader& header);
    virtual void ResetHallLights();
    virtual void SetFlashBurst(int preset);
    virtual void LoadFireworkTextureLists();
    // Clears the fireworks, loads the list file when it opens and reads, then adds the extra
    // list of the effect name.
    virtual void LoadFireworks(const std::string& listPath, const std::string& effectName);
    virtual void ReleaseFireworks();
};

}  // namespace bex
