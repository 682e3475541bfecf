#pragma once
#include "match/MatchObjects.h"
#include "support/RecordingArena.h"
#include "support/RecordingOverlays.h"
#include "support/StageLog.h"

namespace bex::test {

// A recorder for every object the match states drive, all writing one ordered log. Install
// points the match's stage entries and item hands at the recorders; the destructor puts back
// what was there.
class RecordingStage {
public:
    RecordingStage() = default;
    ~RecordingStage();
    RecordingStage(const RecordingStage&) = delete;
    RecordingStage& operator=(const RecordingStage&) = delete;

    void Install(MatchObjects& match);
    void Uninstall();

    StageLog log;
    RingRecorder ring{log};
    HallRecorder hall{log};
    HallFogRecorder fog{log};
    AudienceRecorder audience{log};
    CameraFlashesRecorder flashes{log};
    CharacterLightRecorder characterLight{log};
    EffectListRecorder effects{log};
    FireworksRecorder fireworks{log};
    ShadowOverlayRecorder shadows{log};
    DoubleFeatureRecorder doubleFeature{log};
    ScreenOverlayRecorder overlay{log};
    SceneKeyTrackRecorder keyTrack{log};
    ScenePlayerRecorder scenePlayer{log};
    GaugeHudRecorder gauges{log};
    InfoDrawRecorder banners{log};
    PauseMenuRecorder pauseMenu{log};
    AnnouncerRecorder announcer{log};
    FrontEndRecorder frontEnd{log};
    MatchCameraRecorder camera{log};
    ParticleSystemRecorder particles{log};
    MatchMusicRecorder music{log};
    FlareOcclusionRecorder flares{log};
    ItemStepsRecorder items{log};

private:
    // The entries a match stage points at: the recorders while installed, else what they took
    // the place of.
    struct Entries {
        RingStage* ring;
        HallStage* hall;
        HallFogStage* fog;
        AudienceStage* audience;
        CameraFlashesStage* flashes;
        CharacterLightStage* characterLight;
        EffectListStage* effects;
        FireworksStage* fireworks;
        ShadowOverlayStage* shadows;
        DoubleFeatureStage* doubleFeature;
        ScreenOverlayStage* overlay;
        SceneKeyTrackStage* keyTrack;
        ScenePlayerStage* scenePlayer;
        GaugeHudStage* gauges;
        InfoDrawStage* banners;
        PauseMenuStage* pauseMenu;
        AnnouncerStage* announcer;
        FrontEndStage* frontEnd;
        MatchCamera* camera;
        ParticleSystem* particles;
        MatchMusic* music;
        FlareOcclusionStage* flares;
        ItemHands* items;
    };
    void Exchange();

    MatchObjects* match_ = nullptr;
    Entries entries_{};
};

}  // namespace bex::test
