/*
 * Turns the pending request into a filled wrestler slot and later takes the slot apart again. A
 * request hands over heap blocks, which end up in the slot or its status, or are freed on the
 * paths that give up. Loading fills the plain fields first, then models, textures, motions and
 * script, and last the status, because items and placement write into that status and use the
 * skeleton. Unloading frees what the slot owns, clears the engine's current pointers that would
 * dangle, and zeroes the slot. The count of loaded wrestlers goes up once per load and down once
 * per unload.
 */
#include <cmath>
#include <string>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/MotionHeaders.h"
#include "match/scripts/AiScript.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

bool Given(const char* name) {
    return name && *name;
}

// The blocks a request hands over, freed when the request is refused.
void FreeRequestBlocks(const WrestlerLoadRequest& request) {
    // These are the heap blocks a slot would have owned. The names of files, the display name and
    // the part list are not freed here.
    MemFree(request.themeName);
    MemFree(request.bodyScales);
    HeapDelete(request.abilities);
    HeapDelete(request.runInTrigger);
    HeapDelete(request.entranceItems);
    HeapDelete(request.matchItems);
    MemFree(request.extraBlock);
}

// Later divisions by the scale need a positive, finite one.
float CheckedModelScale(float scale, int slot) {
    if (std::isfinite(scale) && scale > 0.0f) return scale;
    DebugLine("LoadWrestler: slot %d: model scale %g taken as 1.0", slot,
              static_cast<double>(scale));
    return 1.0f;
}

// The model manager may still have this status's pose or attacker list as its current one, so both
// pointers are compared and cleared before the memory goes.
void FreeStatus(WrestlerStatus* status) {
    if (!status) return;
    ModelManager& models = Engine().models;
    if (models.pose == &status->pose) models.pose = nullptr;
    if (models.lastAttackers == status->lastAttackers.data()) models.lastAttackers = nullptr;
    MemFree(status->name);
    HeapDelete(status->abilities);
    HeapDelete(status->runInTrigger);
    HeapDelete(status->entranceItems);
    HeapDelete(status->matchItems);
    MemFree(status->pose.boneMatrices);
    MemFree(status->pose.poseBuffer);
    MemFree(status->pose.blendPose);
    HeapDelete(status);
}

}  // namespace

void WrestlerSlots::LoadWrestler() {
    if (!pendingRequest) {
        DebugLine("LoadWrestler: no request");
        return;
    }
    const WrestlerLoadRequest& request = *pendingRequest;
    if (watchLoadRequest) watchLoadRequest(request);
    const int index = request.slot;
    // The slot number is unsigned, so the upper bound is enough. Controller 0 would make the
    // filled slot count as empty, and UnloadWrestler would then skip it and leak its blocks.
    if (index >= kSlots || request.controller == 0) {
        DebugLine("LoadWrestler: request for slot %d with controller %d refused", index,
                  request.controller);
        FreeRequestBlocks(request);
        return;
    }
    // Loading zeroes the slot: what it still holds would be lost.
    if (slots[index].InUse()) UnloadWrestler(index);

    sharedFiles.LoadBloodTextures();
    sharedFiles.LoadDefaultMotions();

    WrestlerSlot& slot = slots[index];
    // Starting from a zeroed slot leaves a null pointer for whatever the request does not name, so
    // an unload can tell it was never loaded.
    slot = WrestlerSlot{};
    slot.id = static_cast<uint8_t>(index);
    slot.controller = request.controller;
    slot.editParts = request.editParts;
    slot.fixedExpression = request.fixedExpression;
    slot.facing = 0.0f;
    slot.wantedFacing = 0.0f;
    slot.partner = request.partner;
    slot.themeName = request.themeName;
    slot.modelScale = CheckedModelScale(request.modelScale, index);
    slot.bodyScales = request.bodyScales;
    slot.extraBlock = request.extraBlock;
    slot.facingCos = 1.0f;
    slot.facingSin = 0.0f;

    // Models come before textures: a preset wrestler's character number is read from its model
    // name in LoadModel and used for the texture paths in LoadTextures.
    LoadModel(index);
    LoadTextures(index);

    ModelManager& models = Engine().models;
    models.modelScale = slot.modelScale;
    if (Given(request.collisionName)) slot.spheres = LoadFCO(request.collisionName);
    // The manager holds one current set of spheres for whichever wrestler is worked on, so it is
    // set even when this one has none.
    models.spheres = slot.spheres;

    // A header name wins over the linked base set. With neither, the slot has no headers and no
    // move table.
    if (Given(request.motionHeaderName)) {
        slot.motionHeaders = models.LoadMotionHeaders(request.motionHeaderName);
    } else if (request.motionHeaderBase) {
        slot.motionHeaders = LoadFMH(request.motionHeaderBase);
    }
    // LoadFCH takes no argument, so the new headers are made the manager's current ones before it
    // runs.
    if (slot.motionHeaders) {
        models.motionHeaders = slot.motionHeaders;
        slot.moveTable = LoadFCH();
        models.defaultMoves = slot.moveTable;
    }

    if (Given(request.scriptName)) slot.script = LoadFPU(request.scriptName);

    slot.status = HeapNew<WrestlerStatus>();
    // The theme name, body scales and extra block already belong to the slot, so UnloadWrestler
    // frees them. The four blocks below have not reached a status yet and are freed by hand.
    // Counting the wrestler as loaded first balances the decrement in the unload.
    if (!slot.status) {
        DebugLine("LoadWrestler: slot %d: no heap room for the status", index);
        HeapDelete(request.abilities);
        HeapDelete(request.runInTrigger);
        HeapDelete(request.entranceItems);
        HeapDelete(request.matchItems);
        slot.loaded = 1;
        ++loadedCount;
        UnloadWrestler(index);
        return;
    }
    WrestlerStatus& status = *slot.status;
    // The status keeps its own heap copy because FreeStatus frees the name.
    status.name = HeapCopyText(Given(request.displayName) ? request.displayName : "NULL");
    status.Body = 10000.0f;
    status.Spirit = 10000.0f;
    status.Momentum = 10000.0f;
    // Item id 0 is not the empty value, so the zeroed array has to be filled with 255.
    status.carriedItems.fill(ItemSet::kNone);

    SetAbilities(index, request.abilities);

    status.runInTrigger = request.runInTrigger;
    // Having a trigger at all is what holds the wrestler back outside.
    if (status.runInTrigger) slot.waitingOutside = 1;
    status.entranceItems = request.entranceItems;
    status.matchItems = request.matchItems;
    // A null set changes nothing here, which leaves the carried items at none.
    SetItemSet(index, status.entranceItems);

    PlaceWrestler(index, request.start.x, request.start.y, request.start.z);

    // The partner is used as a slot index, so it is clamped into range: -1 becomes 0, which for
    // slot 0 is its own id and so means no partner. PoseWrestler, already run by the placement,
    // checks the range itself.
    if (slot.partner < 0) slot.partner = 0;
    if (slot.partner > kSlots - 1) slot.partner = kSlots - 1;
    slot.loaded = 1;
    ++loadedCount;
}

// An empty slot or an index out of range is ignored, so UnloadAll can pass through the slots
// without testing them.
void WrestlerSlots::UnloadWrestler(int index) {
    if (index < 0 || index >= kSlots || !slots[index].InUse()) return;
    WrestlerSlot& slot = slots[index];
    ModelManager& models = Engine().models;
    TextureManager& textures = Engine().textures;

    if (models.skeleton == slot.skeleton) models.skeleton = nullptr;
    models.FreeFCL(slot.skeleton);
    models.FreeList(slot.spheres);
    models.FreeMotionHeaders(slot.motionHeaders);
    models.FreeList(slot.moveTable);
    AiScriptRunner::FreeScript(slot.script);
    MemFree(slot.themeName);
    MemFree(slot.bodyScales);
    MemFree(slot.extraBlock);
    FreeStatus(slot.status);
    for (ModelData* model : slot.partModels) {
        if (model && models.model == model) models.model = nullptr;
        models.FreeFML(model);
    }
    for (TextureEntry* texture : slot.faceTextures)
        textures.ReleaseTexture(texture);
    for (TextureEntry* texture : slot.partTextures)
        textures.ReleaseTexture(texture);

    // Zeroing the controller makes the slot empty, so a second unload neither frees twice nor
    // lowers the count again.
    slot = WrestlerSlot{};
    --loadedCount;
}

void WrestlerSlots::UnloadAll() {
    for (int index = 0; index < kSlots; ++index)
        UnloadWrestler(index);
}

void WrestlerSlots::ResetForMatch() {
    UnloadAll();
    ResetSceneScriptState();
    RewindSceneScripts();
    itemVariant = 0;
    audienceExcited = 0;
}

}  // namespace bex
