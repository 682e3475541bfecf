/*
 * Gathers the match's stage objects behind one set of pointers, which the flow states use for
 * drawing, stepping and cleanup. A default-constructed stage is usable at once, since each pointer
 * starts at a member of the nested StandIns. Replacing a pointer changes what the states talk to
 * without any change in their code.
 */
#pragma once
#include "match/camera/MatchCamera.h"
#include "match/flow/ArenaStage.h"
#include "match/flow/FlareOcclusionStage.h"
#include "match/flow/FrontEndStage.h"
#include "match/flow/OverlayStage.h"
#include "match/music/MatchMusic.h"
#include "match/particles/ParticleSystem.h"

namespace bex {

// Everything the match states run besides the wrestlers and the rules. Each entry starts on a
// stand-in owned here; the wiring and tests point entries at the real or recording objects.
struct MatchStage {
    MatchStage() = default;
    MatchStage(const MatchStage&) = delete;
    MatchStage& operator=(const MatchStage&) = delete;

    // The stand-ins.
    struct StandIns {
        RingStage ring;
        HallStage hall;
        HallFogStage fog;
        AudienceStage audience;
        CameraFlashesStage flashes;
        CharacterLightStage characterLight;
        EffectListStage effects;
        FireworksStage fireworks;
        ShadowOverlayStage shadows;
        DoubleFeatureStage doubleFeature;
        ScreenOverlayStage overlay;
        SceneKeyTrackStage keyTrack;
        ScenePlayerStandIn scenePlayer;
        GaugeHudStage gauges;
        InfoDrawStage banners;
        PauseMenuStage pauseMenu;
        AnnouncerStage announcer;
        FrontEndStage frontEnd;
        MatchCamera camera;
        ParticleSystem particles;
        MatchMusic music;
        FlareOcclusionStage flares;
    } standIns;

    // These pointers own nothing. Repointing one frees neither the old target nor the new, so the
    // new object must outlive its use here. The flow states dereference them without a null check,
    // so an entry has to be pointed at another object and not cleared.
    RingStage* ring = &standIns.ring;
    HallStage* hall = &standIns.hall;
    HallFogStage* fog = &standIns.fog;
    AudienceStage* audience = &standIns.audience;
    CameraFlashesStage* flashes = &standIns.flashes;
    CharacterLightStage* characterLight = &standIns.characterLight;
    EffectListStage* effects = &standIns.effects;
    FireworksStage* fireworks = &standIns.fireworks;
    ShadowOverlayStage* shadows = &standIns.shadows;
    DoubleFeatureStage* doubleFeature = &standIns.doubleFeature;
    ScreenOverlayStage* overlay = &standIns.overlay;
    SceneKeyTrackStage* keyTrack = &standIns.keyTrack;
    ScenePlayerStage* scenePlayer = &standIns.scenePlayer;
    GaugeHudStage* gauges = &standIns.gauges;
    InfoDrawStage* banners = &standIns.banners;
    PauseMenuStage* pauseMenu = &standIns.pauseMenu;
    AnnouncerStage* announcer = &standIns.announcer;
    FrontEndStage* frontEnd = &standIns.frontEnd;
    MatchCamera* camera = &standIns.camera;
    ParticleSystem* particles = &standIns.particles;
    MatchMusic* music = &standIns.music;
    FlareOcclusionStage* flares = &standIns.flares;
};

}  // namespace bex
