/*
 * Turns the current scene record and its timeline into one performer setup: wrestler slots, then
 * script, rope, face, firework and blur paths built from short names. The header and timeline must
 * be filled in and cameraIndex chosen before this runs, as the names come from them. Fireworks
 * load first, then the performers; after that the loading screen is taken down and the performance
 * starts.
 */
#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/ScenePlayer.h"
#include "arena/scenes/SceneServices.h"
#include "match/MatchObjects.h"

namespace bex {

namespace {

constexpr char kNoPropName[] = "NULL";

// Adds no separator after install: folder "RuvexFiles\mdf\", name "abc" and extension "mdf" give
// install followed by "RuvexFiles\mdf\abc.mdf".
std::string InstallFile(const std::string& install, const char* folder, const std::string& name,
                        const char* extension) {
    return install + folder + name + "." + extension;
}

}  // namespace

bool ScenePlayer::LoadSceneAssets() {
    const SceneRecord* record = Current();
    if (!record) return false;

    ScenePerformerSetup setup;
    WrestlerSlots& wrestlers = Match().wrestlers;
    // Emptied per scene, since several performers may point at this one record and an earlier
    // scene could have written to it.
    spareSlot_ = {};
    for (size_t i = 0; i < setup.slots.size(); ++i) {
        const uint8_t number = record->performers[i];
        // Any number outside the six slots, 255 included, gets the spare record.
        if (number < WrestlerSlots::kSlots) {
            setup.slots[i] = &wrestlers.slots[number];
            setup.slotNumbers[i] = number;
        } else {
            setup.slots[i] = &spareSlot_;
        }
    }
    const std::string prop = NameText(timeline.propName);
    // A prop called "ball" becomes "ball.fcl" and "Character\ball.fml"; with "NULL" propNames
    // keeps its default.
    if (prop != kNoPropName) setup.propNames = {prop + ".fcl", "Character\\" + prop + ".fml"};

    const std::string install = services->InstallPath("");
    const std::string fireworkList = NameText(header.names[SceneHeader::kFireworkName]);
    setup.scriptPath = InstallFile(install, "RuvexFiles\\mdf\\", NameText(timeline.nameA), "mdf");
    setup.ropePath = "Ruvex\\Rope\\" + NameText(timeline.nameB) + ".fmo";
    setup.facePath = InstallFile(install, "LorquintFiles\\face\\", NameText(timeline.nameC), "fif");
    setup.fireworkPath = InstallFile(install, "LorquintFiles\\effect\\", fireworkList, "efc");
    setup.blurPath = InstallFile(install, "LorquintFiles\\blur\\",
                                 NameText(timeline.cameraNames[cameraIndex]), "blr");

    services->LoadFireworks(setup.fireworkPath, NameText(header.names[SceneHeader::kEffectName]));
    if (!performers->Init(setup)) return false;
    performers->SetStartFrame(timeline.performerStartFrame);

    // Moves the clock to the end frame as well as setting skip, so an aborted demo does not start
    // from its opening.
    if (services->DemoFlag() == 1 && services->LoadingAborted()) {
        skip = 1;
        clock = timeline.endFrame;
    }
    if (services->ProgressCallbackInstalled()) {
        services->StopBgm(true);
        services->RemoveProgressCallback();
        services->ReleaseLoadingScreen();
        services->SetSkipPresent();
    }
    // Every scene places its performers, not only the first one after the loading screen.
    performers->Start();
    return true;
}

}  // namespace bex
