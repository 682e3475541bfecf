/*
 * Passes the scene player's requests on to the shell, engine, match and arena objects. The class
 * keeps no state of its own and looks its target up on each call, so those objects must exist by
 * then. Most methods are plain forwards; the work lies in applying the camera view, guarding the
 * pad index and ordering the firework lists. Two methods return references into live game state,
 * through which a caller's writes take effect directly.
 */
#include "arena/scenes/SceneServices.h"

#include "arena/ArenaObjects.h"
#include "arena/scenes/SceneFiles.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "platform/Clock.h"
#include "platform/RenderDevice.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The movie layer's slot state of a clip that plays.
constexpr int kMovieSlotPlaying = 2;
// Bounds the index in PressedWord: pads 0 to 3 are real, 4 and up are not.
constexpr int kPads = 4;

}  // namespace

void SceneServices::StopAllMovies(bool onlyUnthreaded) {
    Shell().movieLayer.StopAll(onlyUnthreaded);
}
void SceneServices::CloseDirectMovie() {
    Shell().movieLayer.CloseDirect();
}
int SceneServices::AddMovie(float x, float y, float z, float width, float height, int textureWidth,
                            int textureHeight, const std::string& name, int kind, int drawMode,
                            int loop, int playerSlot) {
    return Shell().movieLayer.AddMovie(x, y, z, width, height, textureWidth, textureHeight, name,
                                       kind, drawMode, loop, playerSlot);
}
// InitScene passes 1 after adding the full-screen entrance clip in player slot 1, and 0 when only
// the wall clip was added.
void SceneServices::StartAllMovies(int lastSlot) {
    Shell().movieLayer.StartAll(lastSlot);
}
void SceneServices::StepMovies(int playerSlot, int flag) {
    Shell().movieLayer.Step(playerSlot, flag);
}
int SceneServices::MovieSlotCount() {
    return Shell().movieLayer.SlotCount();
}
// True for the playing state alone; a slot in another state reads as not playing.
bool SceneServices::MovieSlotPlaying(int slot) {
    return Shell().movieLayer.IsSlotInState(slot, kMovieSlotPlaying);
}
void SceneServices::ToggleMovieSlot(int slot) {
    Shell().movieLayer.ToggleSlot(slot);
}
void SceneServices::SetAllMoviesPlaying(bool play) {
    Shell().movieLayer.SetAllPlaying(play);
}
void SceneServices::DrawMovies() {
    Shell().movieLayer.Draw();
}

void SceneServices::PlaySe(int row, int delay, bool force) {
    Shell().sound.PlaySe(row, delay, force);
}
void SceneServices::PlaySeById(int id, int delay) {
    Shell().sound.PlaySeById(id, delay);
}
void SceneServices::StopSeById(int id) {
    Shell().sound.StopSeById(id);
}
void SceneServices::PlayBgm(const std::string& name, int delay) {
    Shell().sound.PlayBgm(name, delay);
}
void SceneServices::StopBgm(bool fade) {
    Shell().sound.StopBgm(fade);
}
void SceneServices::PauseBgm(bool pause) {
    Shell().sound.PauseBgm(pause);
}
void SceneServices::StopAllSe() {
    Shell().sound.StopAllSe();
}
// KillScene calls this on top of stopping effects and music, and only when it moves on to another
// scene without keepSound.
void SceneServices::StopAll() {
    Shell().sound.StopAll();
}
void SceneServices::PauseVoiceQueue() {
    Shell().sound.PauseVoiceQueue();
}
void SceneServices::PlayVoiceQueue(int delay) {
    Shell().sound.PlayVoiceQueue(delay);
}

uint32_t SceneServices::TickCount() {
    return Shell().platform.clock->TickMs();
}
uint32_t& SceneServices::PressedWord(int pad) {
    // Only the scene's pad mask (pads 0 to 3) reaches here; anything else reads an empty word.
    static uint32_t none = 0;
    // The assignment yields the static word itself, so the caller still gets something it may
    // write to. Zeroing it on each such call wipes bits written through an earlier reference.
    if (pad < 0 || pad >= kPads) return none = 0;
    return Shell().pads.Pad(pad).pressed[0];
}
// Returns the raw number; the caller reduces it to its range, as ReadSceneFiles does with the
// camera count.
int SceneServices::Random() {
    return Shell().random.Next();
}
// A reference to the shared frame time, not a copy: a value written through it is seen by
// everything else that reads the frame's delta.
float& SceneServices::FrameDelta() {
    return Shell().frame.delta;
}
// Only raises the flag; nothing in this class lowers it again.
void SceneServices::SetSkipPresent() {
    Shell().root.skipPresent = 1;
}

// The player calls this between loading steps, so a long InitScene reports many times, not just at
// its end.
void SceneServices::ReportProgress() {
    Engine().models.ReportProgress();
}
bool SceneServices::ProgressCallbackInstalled() {
    return Engine().models.GetProgressCallback() != nullptr;
}
// Clears both arguments the callback was set with, after which ProgressCallbackInstalled returns
// false.
void SceneServices::RemoveProgressCallback() {
    Engine().models.SetProgressCallback(nullptr, nullptr);
}
// The front end, like the pause menu below, is reached through the match stage and must be
// attached before these calls.
void SceneServices::ReleaseLoadingScreen() {
    Match().stage.frontEnd->ReleaseLoading();
}
bool SceneServices::LoadingAborted() {
    return Match().stage.frontEnd->LoadingAborted();
}
bool SceneServices::DemoInterrupted() {
    return Match().stage.frontEnd->DemoInterrupted();
}
int SceneServices::DemoFlag() {
    return Match().rules.demoFlag;
}
bool SceneServices::Paused() {
    return Match().stage.pauseMenu->IsOpen();
}
std::string SceneServices::InstallPath(const std::string& relative) {
    return Shell().app.install.MakeInstallPath(relative);
}

// Converted to float because AddMovie takes its rectangle that way: InitScene uses elements 0 and
// 1 as the position and 2 and 3 as the size of the full-screen clip.
std::array<float, 4> SceneServices::SecondViewport() {
    const Viewport& viewport = Engine().camera.secondViewport;
    return {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
            static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
}
// The order matters: eye, target, up and field of view are stored first, since SetView and
// SetProjection take no arguments and work from the device object's fields.
void SceneServices::ApplyView(const SceneView& view) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.eye = view.eye;
    graphics.target = view.target;
    graphics.up = view.up;
    graphics.fieldOfView = view.fieldOfView;
    graphics.SetView();
    graphics.SetProjection();
    // The roll is multiplied on after SetView; done earlier, it would not act on the new view. A
    // roll of 0 multiplies by the identity and changes nothing.
    graphics.view = graphics.view * Matrix::RotationZ(view.rollRadians);
    // The view matrix has just changed, so the render device is given the rolled one; without a
    // device this step is skipped.
    if (RenderDevice* device = Shell().app.Device())
        device->SetTransform(TransformType::View, graphics.view);
    // Comes after the roll so that the combined matrix includes it.
    graphics.UpdateViewProjection();
    Engine().camera.ApplySubViewport();
}

// Loaded once by Start and released by Stop, while ResetCaptions runs at the end of each entrance
// scene.
void SceneServices::LoadCaptions() {
    Arena().superimpose.Load();
}
void SceneServices::ReleaseCaptions() {
    Arena().superimpose.Release();
}
void SceneServices::SetCaptions(const char* text1, const char* text2, const char* text3) {
    Arena().superimpose.SetCaptions(text1, text2, text3);
}
void SceneServices::ShowCaptionsIn() {
    Arena().superimpose.ShowIn();
}
void SceneServices::ShowCaptionsOut() {
    Arena().superimpose.ShowOut();
}
void SceneServices::ResetCaptions() {
    Arena().superimpose.Reset();
}
void SceneServices::AnimateCaptions() {
    Arena().superimpose.Animate();
}
void SceneServices::DrawCaptions() {
    Arena().superimpose.Draw();
}
void SceneServices::SetRunInPrompt(int on) {
    Arena().superimpose.SetRunInPrompt(on);
}
void SceneServices::DrawRunInPrompt() {
    Arena().superimpose.DrawRunInPrompt();
}
void SceneServices::ClearAnnouncer() {
    Arena().announcer.Clear();
}
void SceneServices::AnnounceEntrance() {
    Arena().announcer.AnnounceEntrance();
}
void SceneServices::PlayAnnouncer(int delay) {
    Arena().announcer.Play(delay);
}
void SceneServices::StopAnnouncer() {
    Arena().announcer.Stop();
}
// Hands back whether the belt loaded. InitScene does not look at it, so a belt that fails to load
// does not fail the scene.
bool SceneServices::LoadBelt(int beltType, const char* name1, const char* name2,
                             const char* name3) {
    return Arena().belt.Load(beltType, name1, name2, name3);
}
void SceneServices::StartBelt() {
    Arena().belt.Start();
}
void SceneServices::DrawBelt() {
    Arena().belt.Draw();
}
void SceneServices::ReleaseBelt() {
    Arena().belt.Release();
}
// Takes a hall part number, not a flag bit; ApplySceneFlags has already stepped over part 5.
void SceneServices::SetHallSwitch(int hallSwitch, bool on) {
    Arena().hall.SetSwitch(hallSwitch, on);
}
// A false result makes InitScene give up on the scene.
bool SceneServices::ConfigureHallLights(const SceneHeader& header) {
    return HallLights(Arena().hall, header);
}
void SceneServices::ResetHallLights() {
    Arena().hall.ResetLights();
}
void SceneServices::SetFlashBurst(int preset) {
    Arena().flashes.SetBurst(preset);
}
void SceneServices::LoadFireworkTextureLists() {
    Arena().fireworks.LoadTextureLists();
}
void SceneServices::LoadFireworks(const std::string& listPath, const std::string& effectName) {
    FireworksManager& fireworks = Arena().fireworks;
    // Cleared before the file is read, so a list that fails to read leaves none of the previous
    // scene's fireworks behind.
    fireworks.Clear();
    FireworkList list;
    if (list.Read(listPath)) {
        fireworks.Clear();
        fireworks.LoadList(list);
    }
    // Runs whether or not the list was read, and has to come after the clears, which would
    // otherwise drop what it adds.
    fireworks.AddExtraFireworkList(effectName.c_str());
}
void SceneServices::ReleaseFireworks() {
    Arena().fireworks.Release();
}

}  // namespace bex
