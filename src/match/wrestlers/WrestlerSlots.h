#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "match/wrestlers/FinisherReplay.h"
#include "match/wrestlers/PairCamera.h"
#include "match/wrestlers/SceneScripts.h"
#include "match/wrestlers/SharedWrestlerFiles.h"
#include "match/wrestlers/SlotTurns.h"
#include "match/wrestlers/WrestlerLoaders.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex {

struct AiScript;
struct MoveSound;
class RingRopes;

// One call of a traced per-tick step; tests read them to see the tick's order.
struct SeamCall {
    std::string_view step;
    int slot = -1;
    bool operator==(const SeamCall&) const = default;
};

// The inter-scene brawl of a run-in.
struct InterSceneRecord {
    uint8_t active = 0;
    uint8_t close = 0;
    uint8_t attackerSlot = 0;
    uint8_t entrantSlot = 0;
    float approachClock = 0.0f;
    uint8_t attackerIsPerformer = 0;
};

// Wrestlers held back outside who come in when their triggers fire.
struct RunInState {
    static constexpr uint8_t kEmpty = 255;
    uint8_t pending = 0;
    uint8_t inProgress = 0;
    // Changes of the entry camera's target; every second one orbits the other way.
    uint8_t targetChanges = 0;
    float delay = 0.0f;
    std::array<uint8_t, 4> queue{};
    // The size of the group that came in last.
    uint8_t queueCount = 0;
    // Set to 1800 to 2520 ticks when a run-in enters, then falls every tick, below zero too;
    // the rules and the music read it.
    float quietTimer = 0.0f;
    std::array<uint8_t, 4> queueCopy{};
    // 255 after a reset.
    uint8_t lastCameraTarget = 0;
};

// The six participants of a match (and the preview wrestlers of the menus), with the scripts,
// textures and motions they share.
class WrestlerSlots {
public:
    static constexpr int kSlots = 6;

    WrestlerSlots();
    ~WrestlerSlots();
    WrestlerSlots(const WrestlerSlots&) = delete;
    WrestlerSlots& operator=(const WrestlerSlots&) = delete;

    // Loading and unloading.
    void LoadWrestler();
    void UnloadWrestler(int slot);
    void UnloadAll();
    void SetAbilities(int slot, AbilityBlock* block);
    void LoadModel(int slot);
    void LoadTextures(int slot);

    // Scene walking scripts.
    bool LoadSceneScripts();
    void ResetSceneScriptState();
    void RewindSceneScripts();
    void SetInterSceneSlots();

    // Placement.
    void PlaceWrestler(int slot, float x, float y, float z);
    void PlaceAll();
    void SetItemSet(int slot, const ItemSet* set);
    void PoseWrestler(int slot);
    // The same for any slot record with a status (the scene prop's too); self is the slot's
    // match number, -1 outside the six, and keeps a wrestler from looking at itself.
    void PoseWrestler(WrestlerSlot& s, int self);

    // One tick of every wrestler, with the frame delta forced to 1.
    void UpdateAll();
    // One tick of one wrestler and, when it defends in a pair, of its attacker right after it
    // unless that attacker has already run in this tick.
    void UpdateWrestler(int slot);

    // Steps of the per-tick update.
    void PushRopes(int slot);
    void AttachHeldItem(int slot);
    void AttachHeldItem(WrestlerSlot& s);
    bool IsPairAttacker(int slot) const;
    bool IsPairDefender(int slot) const;
    // True while the facing is still turning toward its target.
    bool UpdateTurning(int slot);
    // Also stored in the status.
    uint16_t ComputeRingZone(int slot);
    void UpdateHeadPoint(int slot);
    void AddAppealMomentum(int slot);
    float LowestPoint(int slot) const;
    // The screen-effect levels from the match's momentum.
    void UpdateCrowdHeat();

    // Drawing, once per frame: every wrestler in the ring under the wrestler states and lights,
    // or one wrestler under the caller's.
    void DrawAll();
    void DrawWrestler(int slot);

    // Actions: one tick of the slot's action, and the motion and placement steps its handlers
    // share.
    void ActionDispatcher(int slot);
    void ResetForNewAction(int slot);
    void ResetForNewAction(WrestlerSlot& s);
    bool StartActionMotion(int slot);
    void UpdateBlend(int slot, float blendTime);
    bool ChainMotion(int slot);
    void CommitRootMotion(int slot);
    void ResetRootOffset(int slot);
    void ResetRootOffset(WrestlerSlot& s);
    void SetPlacement(int slot, float x, float y, float z, float facing);
    // Hit reactions.
    // Chooses and sets the reaction a landed strike sends the defender into; true when it was
    // the full-stun knockdown.
    bool PickHitReaction(int defender, const DescB& strike);
    // A defender in a special state escapes the hit's usual answer; true when a reaction was set.
    bool TrySpecialReaction(int defender, float hitAngle);
    // A wrestler caught inside its own active window is knocked out of the air.
    void StartAirborneReaction(int slot);

    // Wrestlers on one apron side step apart.
    void SeparateOnApron(int slot);

    // Control, movement, run-ins, the pair camera and items.
    // True when a scene script drove the wrestler this tick.
    bool ControlByScene(int slot);
    void ControlByPad(int slot);
    void ControlByCpu(int slot);
    // Command processing.
    // Turns a command record (a pad's, or one a script filled) into the wrestler's next action.
    // The record is the pad's own type, named here so that this header needs no input header.
    void CommandProcessor(int slot, struct PadRecord& record);
    // The action state's own handling of the command; true when it took the command or nothing
    // may start now.
    bool ActionSelector(int slot, struct PadRecord& record);
    // The first entry of the default move table that the command fits; true when it started one
    // or the running move may not be left.
    bool ChooseMove(int slot, struct PadRecord& record);
    void MoveAndCollide(int slot);
    // The move delta's corrections; each answers true.
    bool CollideItems(int slot);
    bool CollideCornersAndApron(int slot);
    bool CollideWrestlers(int slot);
    bool CollideWalls(int slot);
    void CheckFinisherCinematic();
    void UpdateRunIns();
    // Brings a queued wrestler in at its place (index) of a group of one to four.
    void StartRunIn(int slot, int groupSize, int index);
    void UpdatePairCamera();
    void CheckRunInTrigger(int slot);
    // Hit responses and contests.
    // How a wrestler can answer a strike now: bit 0x1 counters it, bit 0x2 reacts specially.
    int HitStrengthLevel(int slot) const;
    // The second wrestler's move is a lying attack that the first faces, outside its window.
    bool IsFacingActiveAttack(int first, int second) const;
    // The attacker's strike can be caught by the defender.
    bool IsCatchable(int attacker, int defender) const;
    // 0: the defender is immune to the grapple; 1: a contest; 2: the grapple is answered as a
    // hit.
    int ContestKind(int attacker, int defender) const;

    // Hit records of a held item's attack nodes, and the wear the tick's hit records do to
    // free items.
    void AddItemAttackNodes(int slot);
    void WearItemsByHits();

    // Motion events, gauges and item drops.
    void RunMotionEvents(int slot);
    // One sound event of a move (also the strike record's own, played by the hit reactions).
    void RunSoundEvent(int slot, const MoveSound& event);
    void RunEffectEvent(int slot, uint8_t effect);
    void RunPadEvent(int slot, uint8_t strength);
    // A burst of sweat drops at a world point.
    void EmitSweat(const Vec3& point);
    void UpdateGauges(int slot);
    void DropItems(int slot, float force);
    // Gauges and damage.
    // An attack lands on the defender: damage, bleeding, reaction, momentum, wear, drops and
    // stun. Answers the bled byte it sets.
    uint8_t ResolveHit(int attacker, int defender, const DescB* record, ItemInstance* item);
    void ResetHitGauge(int slot);
    void Struggle(int slot, int presses, float weight);
    void PressHold(int slot, int presses, float weight);
    void PulseStruggle(int slot, int partner, int presses);
    void MashRecovery(int slot, int presses);
    void AddSpirit(int slot, float amount);
    void AddStun(int defender, const DescB* record, ItemInstance* item);
    void DecayStun(int slot);
    // True, and the stun cleared, when it is full.
    bool TakeStun(int slot);
    void AddHoldDamage(int slot, float amount);
    void GainMomentum(int attacker, int defender, const DescB* record);
    // True when the bleed level rose.
    bool Bleed(int defender, const DescB* record);
    void WearHeldItem(int attacker);

    // Pair moves.
    // The pinner or submitter and the one pinned or submitted go into their finishing motions.
    void StartFallFinish(int attacker, int victim);
    // A hold or pin broken at the ropes: both go into their release motions.
    void StartRelease(int attacker, int victim);
    // A lock-up is decided: the winner applies the hold its variant gives, the loser takes it.
    // False, and nothing changed, when the wrestler's set lacks the records.
    bool ResolveLockUp(int slot);
    // The partner is another slot that partners this one back, at a height within 3, in the
    // other half of the same pair action; with the pair lock released, any other partner.
    bool IsPairIntact(int slot) const;
    // Both halves start the record (the attacker) and its defender half at the defender's
    // origin. False, with the defender let go, when the two are not partners or the record or
    // its half is missing.
    bool StartPairMove(int attacker, int defender, const DescB* record);
    // The defender's motion has ended: back to the lock-up, on along the attacker record's next
    // link, or apart.
    void EndPairMove(int attacker, int defender);

    // Action selection.

    // Move choice.
    // 1 once the move choice started an item's own variant of a move; cleared by every search.
    uint8_t itemVariant = 0;

    // Everything a match leaves behind: every slot unloaded, the scene-script state reset and
    // the scripts rewound, the crowd calm again.
    void ResetForMatch();

    // The slot when it holds a wrestler with its status; null otherwise and for an index
    // outside 0..5.
    WrestlerSlot* Live(int slot);
    const WrestlerSlot* Live(int slot) const;

    uint16_t loadedCount = 0;
    uint8_t activeCount = 0;
    std::array<WrestlerSlot, kSlots> slots{};
    const WrestlerLoadRequest* pendingRequest = nullptr;
    // When set, sees every pending request as its load starts (tests keep a log of them).
    std::function<void(const WrestlerLoadRequest&)> watchLoadRequest;
    uint16_t sceneWord = 0;
    SharedWrestlerFiles sharedFiles;

    FinisherRecording replay;
    PairCameraShot pairCamera;

    SceneScriptSet sceneScripts;

    InterSceneRecord interScene;
    RunInState runIn;

    SlotTurns<kSlots> turns;

    // Raised by the crowd heat and never lowered: once a match has run, the crowd stays excited.
    uint8_t audienceExcited = 0;

    WrestlerLoaders loaders = WrestlerLoaders::Standard();

    // When set, the traced steps append their calls.
    std::vector<SeamCall>* seamTrace = nullptr;
    void Trace(const char* step, int slot = -1) {
        if (seamTrace) seamTrace->push_back({step, slot});
    }
};

}  // namespace bex
