#include "arena/scenes/SceneServices.h"

#include "arena/scenes/SceneFiles.h"

namespace bex {

// Stand-in bodies; each forwards to the running game once built.
void SceneServices::StopAllMovies(bool) {}
void SceneServices::CloseDirectMovie() {}
int SceneServices::AddMovie(float, float, float, float, float, int, int, const std::string&, int,
                            int, int, int) {
    return 0;
}
void SceneServices::StartAllMovies(int) {}
void SceneServices::StepMovies(int, int) {}
int SceneServices::MovieSlotCount() {
    return 0;
}
bool SceneServices::MovieSlotPlaying(int) {
    return false;
}
void SceneServices::ToggleMovieSlot(int) {}
void SceneServices::SetAllMoviesPlaying(bool) {}
void SceneServices::DrawMovies() {}
void SceneServices::PlaySe(int, int, bool) {}
void SceneServices::PlaySeById(int, int) {}
void SceneServices::StopSeById(int) {}
void SceneServices::PlayBgm(const std::string&, int) {}
void SceneServices::StopBgm(bool) {}
void SceneServices::PauseBgm(bool) {}
void SceneServices::StopAllSe() {}
void SceneServices::StopAll() {}
void SceneServices::PauseVoiceQueue() {}
void SceneServices::PlayVoiceQueue(int) {}
uint32_t SceneServices::TickCount() {
    return 0;
}
uint32_t& SceneServices::PressedWord(int) {
    static uint32_t none = 0;
    return none;
}
int SceneServices::Random() {
    return 0;
}
float& SceneServices::FrameDelta() {
    static float none = 1.0f;
    return none;
}
void SceneServices::SetSkipPresent() {}
void SceneServices::ReportProgress() {}
bool SceneServices::ProgressCallbackInstalled() {
    return false;
}
void SceneServices::RemoveProgressCallback() {}
void SceneServices::ReleaseLoadingScreen() {}
bool SceneServices::LoadingAborted() {
    return false;
}
bool SceneServices::DemoInterrupted() {
    return false;
}
int SceneServices::DemoFlag() {
    return 0;
}
bool SceneServices::Paused() {
    return false;
}
std::string SceneServices::InstallPath(const std::string&) {
    return {};
}
std::array<float, 4> SceneServices::SecondViewport() {
    return {};
}
void SceneServices::ApplyView(const SceneView&) {}
void SceneServices::LoadCaptions() {}
void SceneServices::ReleaseCaptions() {}
void SceneServices::SetCaptions(const char*, const char*, const char*) {}
void SceneServices::ShowCaptionsIn() {}
void SceneServices::ShowCaptionsOut() {}
void SceneServices::ResetCaptions() {}
void SceneServices::AnimateCaptions() {}
void SceneServices::DrawCaptions() {}
void SceneServices::SetRunInPrompt(int) {}
void SceneServices::DrawRunInPrompt() {}
void SceneServices::ClearAnnouncer() {}
void SceneServices::AnnounceEntrance() {}
void SceneServices::PlayAnnouncer(int) {}
void SceneServices::StopAnnouncer() {}
bool SceneServices::LoadBelt(int, const char*, const char*, const char*) {
    return false;
}
void SceneServices::StartBelt() {}
void SceneServices::DrawBelt() {}
void SceneServices::ReleaseBelt() {}
void SceneServices::SetHallSwitch(int, bool) {}
bool SceneServices::ConfigureHallLights(const SceneHeader&) {
    return false;
}
void SceneServices::ResetHallLights() {}
void SceneServices::SetFlashBurst(int) {}
void SceneServices::LoadFireworkTextureLists() {}
void SceneServices::LoadFireworks(const std::string&, const std::string&) {}
void SceneServices::ReleaseFireworks() {}

}  // namespace bex
