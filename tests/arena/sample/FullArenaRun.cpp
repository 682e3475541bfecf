/*
 * Plays one whole match in the sample's arena and copies what the tests need into a FullArenaRun.
 * Run drives an ArenaMatch through its states in order, and between frames small readers copy the
 * live game into plain values, so the result stays usable after the match is destroyed. Draws are
 * recorded for two chosen frames only, then named by the picture each one used. The accessors at
 * the end keep each finished run in a static, so tests that ask for the same run share one result.
 */
#include "arena/sample/FullArenaRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

#include "arena/effects/EffectNode.h"
#include "common/OptionFlags.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "support/ArenaMatch.h"
#include "support/DebugCapture.h"

namespace bex::test {

namespace {

constexpr int kTimelineSound = 100;
// The recorded scene frame is the first to start at this clock or later, when the timeline's
// captions are in and its flash burst has begun.
constexpr float kSceneFrameClock = 45.0f;
constexpr int kMatchFrameTick = 120;
// Counted from the start of the match. It must stay above kMatchFrameTick, because Run waits for
// the difference after recording the match frame.
constexpr int kDecisionTick = 150;
// The end delay takes a pad's press from 180 ticks on.
constexpr int kSkippableTicks = 181;
// Bounds each wait, so a state that is never reached ends the run instead of hanging the test
// program.
constexpr int kFrameLimit = 2000;

// The sample's pictures by the piece that draws them. Pictures of no piece here (render
// targets, the light set's own) give "".
std::string PieceOf(const std::string& stem) {
    struct Piece {
        const char* name;
        std::vector<std::string> stems;
    };
    static const Piece kPieces[] = {{"ring",
                                     {"Sub0000", "Sub0001", "Under0000", "Rope", "Rope2", "Chain",
                                      "pad", "post", "Top", "Side"}},
                                    {"wrestlers", {"c001", "c002", "c003", "c004", "c005", "c006"}},
                                    {"hall", {"t", "lamp", "STG_KOFCOMALP"}},
                                    // The items' second pass draws their shadow models.
                                    {"items", {"chair", "crate", "itemshadow"}},
                                    {"shadows", {"Shadow"}},
                                    {"spots", {"Spot"}},
                                    {"ring models", {"SideRev", "floor"}},
                                    {"nets", {"STG_AMI"}},
                                    {"flashes", {"star", "glow"}},
                                    {"gauges", {"Gauge"}},
                                    {"banners", {"InfoDraw"}},
                                    {"captions", {"name_window", "CaptionFont"}}};
    // Stems must match in full and in case, and the first row that lists a stem wins.
    for (const Piece& piece : kPieces) {
        if (std::find(piece.stems.begin(), piece.stems.end(), stem) != piece.stems.end())
            return piece.name;
    }
    // An index past the end counts as no digit, so callers may probe without checking the length.
    // The cast is needed because isdigit is undefined for negative char values.
    const auto digit = [&](size_t i) {
        return i < stem.size() && std::isdigit(static_cast<unsigned char>(stem[i]));
    };
    // Crowd sets a1m1..c5m1 and the signs SC000...
    if (stem.size() == 4 && stem[0] >= 'a' && stem[0] <= 'c' && digit(1) && stem.substr(2) == "m1")
        return "crowd";
    // Exactly three digits: "SC012" is crowd, "SC12" is not.
    if (stem.size() == 5 && stem.rfind("SC", 0) == 0 && digit(2) && digit(3) && digit(4))
        return "crowd";
    if (stem.rfind("Par", 0) == 0 && digit(3)) return "fireworks";
    return "";
}

// The pieces of the draws from the device's draw index on.
std::vector<std::string> DrawLabels(GameContext& game, const RecordingDevice& device, size_t from) {
    // Draws hold only a texture pointer, so the cache is turned round to lead from pointer to
    // name. This is done after the frame, which lets it include pictures loaded during it.
    std::map<const BaseTexture*, std::string> stems;
    game.app.textures.ForEach([&](HandleNode& node) {
        const auto* entry = reinterpret_cast<const TextureEntry*>(node.value);
        if (entry && entry->texture && node.Name()) stems[entry->texture.get()] = node.Name();
    });
    const std::vector<RecordedDraw>& draws = device.Draws();
    std::vector<std::string> labels;
    for (size_t i = from; i < draws.size(); ++i) {
        const auto stem = stems.find(draws[i].texture);
        // An unknown texture still gets a label, the empty one, so there is one label for each
        // draw and the order is kept.
        labels.push_back(stem == stems.end() ? "" : PieceOf(stem->second));
    }
    return labels;
}

}  // namespace

// Shortens the labels to one for each unbroken run. Empty labels are dropped first and do not
// split a run: ring, ring, "", ring, hall, ring gives ring, hall, ring.
std::vector<std::string> PassesOf(const std::vector<std::string>& drawLabels) {
    std::vector<std::string> passes;
    for (const std::string& label : drawLabels) {
        if (label.empty()) continue;
        if (passes.empty() || passes.back() != label) passes.push_back(label);
    }
    return passes;
}

namespace {

// The draws of the next frame, by piece.
std::vector<std::string> RecordFrame(ArenaMatch& match) {
    RecordingDevice& device = *match.Recorder();
    // The device's list keeps earlier draws, so the frame's own begin at the size it had before.
    const size_t from = device.Draws().size();
    device.recording = true;
    match.Frame();
    device.recording = false;
    return DrawLabels(match.Game(), device, from);
}

// The clock is the caller's, read before the frame, while the other values are read after it.
// soundPlays is left at 0 for Run, which owns the play log.
SceneRow RowOf(GameContext& game, float clock) {
    SceneRow row;
    row.clock = clock;
    row.performersActive = game.performers.active != 0;
    row.captions = game.scenePlayer.captionSwitch;
    row.flashBurst = game.flashes.burstInterval;
    row.announcerPlaying = game.announcer.playing;
    row.fireworkClock = game.fireworks.clock;
    if (!game.scenePlayer.timeline.soundEvents.empty())
        row.soundStopFrame = game.scenePlayer.timeline.soundEvents[0].second;
    // One emitting instance is enough, but an instance whose own clock is still below zero does
    // not count.
    for (const FireworkEffect& firework : game.fireworks.instances)
        row.fireworkEmitting |= firework.emitting != 0 && firework.clock >= 0.0f;
    if (const SeRecord* sound = game.sound.FindSe(kTimelineSound)) {
        if (const SoundInstance* instance = game.app.sound.Instance(sound->slot))
            row.soundState = instance->state;
    }
    return row;
}

HallStart HallStartOf(GameContext& game) {
    HallStart hall;
    hall.ringStyle = game.ring.style;
    hall.ringTexturesHeld = game.ring.ropeTexture && game.ring.ropeTexture->refCount >= 1 &&
                            game.ring.sideScreenTexture &&
                            game.ring.sideScreenTexture->refCount >= 1;
    // The list is walked from its newest item, then copied in reverse to give the oldest first. An
    // item without a header keeps -1 for id and content.
    std::vector<PlacedItem> newestFirst;
    for (const ItemInstance* item = game.items.Head(); item; item = item->next) {
        PlacedItem placed;
        if (item->header) {
            placed.id = item->header->id;
            placed.content = item->header->debris[0].id;
        }
        placed.at = {item->position.x, item->position.y, item->position.z};
        placed.box = item->uncounted;
        newestFirst.push_back(placed);
    }
    hall.items.assign(newestFirst.rbegin(), newestFirst.rend());
    hall.itemMasks.assign(game.items.Masks().begin(), game.items.Masks().end());
    hall.pauseCursor = game.pauseMenu.cursor;
    hall.pauseOpen = game.pauseMenu.open;
    return hall;
}

// A name may fill its whole array without a terminator, so the length is capped at the array's
// size.
std::string NameOf(const SceneName& name) {
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

SceneStart SceneStartOf(GameContext& game) {
    SceneStart scene;
    for (size_t i = 0; i < scene.headerNames.size(); ++i)
        scene.headerNames[i] = NameOf(game.scenePlayer.header.names[i]);
    scene.endFrame = game.scenePlayer.timeline.endFrame;
    const auto& eyeZ = game.sceneCamera.tracks[2];
    // Only the first key of the track is taken; an empty track reads as 0.
    scene.cameraEyeZ = eyeZ.empty() ? 0.0f : eyeZ.front().value;
    scene.hallLightLevel = game.hall.sceneLightLevel;
    scene.announcerStems = {game.announcer.stems[0], game.announcer.stems[1]};
    scene.nameVoice = game.announcer.NameVoice(0);
    scene.performers = game.performers.count;
    scene.fireworkInstances = static_cast<int>(game.fireworks.instances.size());
    return scene;
}

// A press of pad 1's first button: the second player's pad, set up as the front end would.
void PressSkipButton(ArenaMatch& match) {
    match.Game().app.input.Slot(1).enabled = true;
    // One frame with the key down, then one with nothing held, makes a single press.
    match.headless.Platform().input.Queue({InputFrame{{Key::kS}, {}}, InputFrame{}});
}

// If the boot fails, the result comes back with booted false and the rest at defaults, so callers
// check booted first. The debug capture is made before the match so that it covers the boot too.
std::unique_ptr<FullArenaRun> Run(uint32_t gameOptions) {
    auto run = std::make_unique<FullArenaRun>();
    run->gameOptions = gameOptions;
    DebugCapture debug;
    ArenaMatch match;
    run->booted = match.booted;
    if (!match.booted) return run;
    GameContext& game = match.Game();
    match.Recorder()->recording = false;
    match.recording = false;
    game.app.flags.gameOptions |= gameOptions;

    // What InitHall must replace: the other ring's style, a pause menu left part-way, masks the
    // settings record holds.
    game.ring.style = 1;
    game.pauseMenu.cursor = 3;
    std::array<uint8_t, ItemManager::kMaskBytes> masks{};
    // Neighbouring bytes differ (5, 42, 79, and so on; index 7 gives 264, stored as 8), so a
    // shifted or partial copy would not compare equal.
    for (size_t i = 0; i < masks.size(); ++i)
        masks[i] = static_cast<uint8_t>(i * 37 + 5);
    game.settings.SetUnlockBits(masks);
    run->settingsMasks.assign(masks.begin(), masks.end());

    std::vector<SoundManager::SePlay> plays;
    game.sound.playLog = &plays;
    match.SetUp();
    match.Frame();
    // Each start is read straight after the frame that ran its state, before the next frame can
    // change it.
    run->hall = HallStartOf(game);
    match.Frame();
    run->scene = SceneStartOf(game);

    while (match.frames < kFrameLimit && match.State() == RootState::kPlayScene) {
        const float clock = game.scenePlayer.clock;
        // Empty sceneDraws means not recorded yet, so a frame without draws would be followed by
        // another try.
        const bool recordDraws =
            run->sceneDraws.empty() && game.scenePlayer.clock >= kSceneFrameClock;
        if (recordDraws) {
            run->sceneDraws = RecordFrame(match);
        } else {
            match.Frame();
        }
        // Zero stands for not seen yet, so only the first sighting is kept. This comes before the
        // playing check, which skips the row of a frame that ends the scene.
        if (game.scenePlayer.listFinished && run->finishedAt == 0.0f)
            run->finishedAt = game.scenePlayer.clock;
        if (!game.scenePlayer.playing) continue;
        SceneRow row = RowOf(game, clock);
        row.soundPlays = static_cast<int>(
            std::count(plays.begin(), plays.end(), SoundManager::SePlay{kTimelineSound, 0}));
        run->rows.push_back(row);
    }
    // The log is a local vector that is destroyed before the match, so the game must let go of its
    // pointer first.
    game.sound.playLog = nullptr;

    match.RunUntilState(RootState::kPlayHall, kFrameLimit);
    match.RunTicks(kMatchFrameTick, kFrameLimit);
    run->matchDraws = RecordFrame(match);
    run->matchBurstTicks = game.flashes.burstTicks;
    for (const CameraFlashes::Slot& slot : game.flashes.slots)
        run->matchLiveFlashes += slot.live;
    for (const EffectNode* node = game.arenaEffects.head; node; node = node->next)
        ++run->matchEffects;
    // The ticks already played are subtracted: at tick 121, 29 would be left.
    match.RunTicks(kDecisionTick - match.ticks, kFrameLimit);
    match.ForceDecision();
    match.RunUntil([&] { return game.rules.decided != 0; }, kFrameLimit);
    // The wait starts once the rules show a decision, and the button comes after it because an
    // earlier press would not be taken.
    match.RunTicks(kSkippableTicks, kFrameLimit);
    PressSkipButton(match);
    match.RunUntilState(RootState::kMenu, kFrameLimit);

    run->road = match.road;
    run->ticks = match.ticks;
    run->winnerSlot = game.rules.winnerSlot;
    run->resultKind = game.rules.resultKind;
    // Read last, so that complaints from the whole road are included.
    run->debugLines = debug.Complaints();
    return run;
}

}  // namespace

const FullArenaRun& PlainRun() {
    // Runs on the first call and is kept until the process ends, so the returned reference stays
    // valid.
    static const std::unique_ptr<FullArenaRun> run = Run(0);
    return *run;
}

// A separate match with the crowd, fireworks and camera flashes switched off, so it can be
// compared with PlainRun.
const FullArenaRun& OptionsOffRun() {
    static const std::unique_ptr<FullArenaRun> run =
        Run(GameOption::kCrowdBlocksHidden | GameOption::kCrowdGroupsHidden |
            GameOption::kFireworksOff | GameOption::kCameraFlashesOff);
    return *run;
}

}  // namespace bex::test
