#pragma once
#include "arena/crowd/Audience.h"
#include "arena/effects/EffectList.h"
#include "arena/effects/EffectState.h"
#include "arena/effects/FireworksManager.h"
#include "arena/hall/CameraFlashes.h"
#include "arena/hall/CharacterLight.h"
#include "arena/hall/FlareOcclusion.h"
#include "arena/hall/Hall.h"
#include "arena/hall/HallFog.h"
#include "arena/hall/SpotLights.h"
#include "arena/hud/GaugeHud.h"
#include "arena/hud/PauseMenu.h"
#include "arena/items/ItemManager.h"
#include "arena/overlays/Announcer.h"
#include "arena/overlays/BeltPresentation.h"
#include "arena/overlays/DoubleFeature.h"
#include "arena/overlays/EntrantRecord.h"
#include "arena/overlays/InfoDraw.h"
#include "arena/overlays/ScreenOverlay.h"
#include "arena/overlays/ShadowOverlay.h"
#include "arena/overlays/Superimpose.h"
#include "arena/ring/Ring.h"
#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/SceneKeyTrack.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/ScenePlayer.h"
#include "arena/scenes/SceneServices.h"

namespace bex {

// The arena and match presentation's global objects, in the game's construction order.
struct ArenaObjects {
    ArenaObjects() {
        sceneCamera.followTarget = &performers.performers[0].cameraTarget;
        performers.keyTrack = &keyTrack;
    }
    ArenaObjects(const ArenaObjects&) = delete;
    ArenaObjects& operator=(const ArenaObjects&) = delete;

    Ring ring;
    GaugeHud gaugeHud;
    ShadowOverlay shadows;
    InfoDraw infoDraw;
    PauseMenu pauseMenu;
    Announcer announcer;
    Superimpose superimpose;
    BeltPresentation belt;
    DoubleFeature doubleFeature;
    Audience audience;
    HallFog hallFog;
    SpotLights spotLights;
    Hall hall;
    ItemManager items;
    CameraFlashes flashes;
    FlareOcclusion flareOcclusion;
    CharacterLight characterLight;
    // The effects' shared id counter, blend pair and billboard.
    EffectState effectState;
    EffectList arenaEffects;
    FireworksManager fireworks;
    ScreenOverlay screenOverlay;
    SceneKeyTrack keyTrack;
    SceneCamera sceneCamera;
    ScenePerformers performers;
    // Forwards the scene player's calls to the objects above and to the base of the game.
    SceneServices sceneServices;
    ScenePlayer scenePlayer{sceneServices, sceneCamera, performers};
    // Written by the match loaders and the demo before a match, read by the announcer.
    EntrantRecords entrants{};
};

// The running game's arena objects.
ArenaObjects& Arena();

}  // namespace bex
