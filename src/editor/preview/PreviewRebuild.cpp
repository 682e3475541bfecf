// The preview wrestler's two whole loads: the superstar being edited into slot 0, as a match
// loads an edited superstar, and the partner of the move previews into slot 1.
#include <algorithm>
#include <cstring>

#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/AppearanceTables.h"
#include "editor/superstar/BodyRecords.h"
#include "frontend/FrontendObjects.h"
#include "match/MatchObjects.h"
#include "match/body/BodyScaler.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

// Loads whole wrestlers into the two preview slots. Both rebuilds take the same path: clear the
// request, unload the slot, fill in the shared fields, part list, scales and item sets, then hand
// the request to LoadWrestler. The part list is lent for the load and freed here, while the scale
// block and item sets go to the slot. Rebuild also refreshes partCodes and scales, the record that
// later in-place changes start from; the partner's load leaves both alone.
constexpr uint8_t kPlayerController = 1;
constexpr uint8_t kPartnerController = 5;
constexpr uint8_t kMaleSkeleton = 0;
constexpr uint8_t kFemaleSkeleton = 25;
constexpr uint8_t kCollisionOf = 0;
constexpr char kPreviewName[] = "a";
constexpr char kPreviewScript[] = "FpuTemp.fpu";

// Starts with nothing carried or held, so a caller fills in just what the wrestler has. Null when
// the heap gives no memory.
ItemSet* NewItemSet() {
    auto* set = HeapNew<ItemSet>();
    if (!set) return nullptr;
    set->carried.fill(ItemSet::kNone);
    set->held = ItemSet::kNone;
    return set;
}

// A cleared bone-scale block for the slot to own.
int8_t* NewScaleBlock() {
    auto* scales = static_cast<int8_t*>(MemAlloc(BoneScaleRecord::kBytes));
    if (scales) std::memset(scales, 0, BoneScaleRecord::kBytes);
    return scales;
}

// The request fields both loads share.
void FillCommon(WrestlerLoadRequest& request, int slot, uint8_t controller, int skeletonOf) {
    const GameMenu& menu = Frontend().menu;
    request.slot = static_cast<uint8_t>(slot);
    request.controller = controller;
    // The slot's parts are an edited superstar's.
    request.editParts = 1;
    request.modelScale = 1.0f;
    request.displayName = kPreviewName;
    request.skeletonName = menu.Header(skeletonOf).skeleton.data();
    // The collision name comes from row 0 whichever skeleton is used.
    request.collisionName = menu.Header(kCollisionOf).collision.data();
    request.scriptName = kPreviewScript;
}

// LoadWrestler takes no argument: the request reaches it through pendingRequest, cleared
// afterwards so that no stale pointer stays behind.
void Load(WrestlerLoadRequest& request) {
    WrestlerSlots& wrestlers = Match().wrestlers;
    wrestlers.pendingRequest = &request;
    wrestlers.LoadWrestler();
    wrestlers.pendingRequest = nullptr;
}

}  // namespace

bool PreviewWrestler::Loaded() const {
    const WrestlerSlot& slot = Match().wrestlers.slots[kPreviewSlot];
    // A slot in use without edit parts does not count, since the in-place changes work on the
    // entries of an edit part list.
    return slot.InUse() && slot.editParts && slot.status;
}

void PreviewWrestler::BuildPartCodes() {
    // This changes the record of what slot 0 wears without loading anything, so a load must follow
    // or later comparisons start from the wrong codes.
    partCodes = PackBodyPartCodes(AppearanceOf(editor.wrestler));
    BuildScales();
}

void PreviewWrestler::BuildScales() {
    for (size_t bone = 0; bone < kBoneItemBlock.size(); ++bone) {
        const ItemBlock& block =
            editor.wrestler.itemBlocks[static_cast<size_t>(kBoneItemBlock[bone])];
        // Three bytes to a bone, in axis order: bone 4 fills bytes 12 to 14.
        for (size_t axis = 0; axis < 3; ++axis)
            scales[bone * 3 + axis] = EditScaleByte(block.scale[axis]);
    }
}

void PreviewWrestler::ApplyScales(int8_t* bodyScales) {
    BuildScales();
    if (bodyScales) std::copy(scales.begin(), scales.end(), bodyScales);
}

void PreviewWrestler::NewItemSets() {
    itemSets[0] = NewItemSet();
    itemSets[1] = NewItemSet();
}

bool PreviewWrestler::Rebuild() {
    const WorkingWrestler& wrestler = editor.wrestler;
    editor.requests[WrestlerEditor::kPreviewRebuild] = 0;
    editor.ShowLoadingMessage();
    request = WrestlerLoadRequest{};
    WrestlerSlots& wrestlers = Match().wrestlers;
    wrestlers.UnloadWrestler(kPreviewSlot);

    int8_t* block = NewScaleBlock();
    BuildPartCodes();
    if (block) std::copy(scales.begin(), scales.end(), block);
    FillCommon(request, kPreviewSlot, kPlayerController,
               wrestler.bodyGender <= 1 ? kMaleSkeleton : kFemaleSkeleton);
    EditPartList* parts = BuildEditPartList(partCodes);
    request.partList = parts;
    request.bodyScales = block;

    NewItemSets();
    if (ItemSet* match = itemSets[1]) {
        std::copy_n(wrestler.accessories.begin(), match->carried.size(), match->carried.begin());
        // The accessory right after the carried ones is the held item: with n carried entries, 0
        // to n - 1 are carried and n is held. The entrance set stays empty.
        match->held = wrestler.accessories[match->carried.size()];
    }
    request.entranceItems = itemSets[0];
    request.matchItems = itemSets[1];
    // The request has the sets now; dropping the pointers keeps a single owner.
    itemSets[0] = itemSets[1] = nullptr;

    Load(request);
    // request is a member and outlives this call, so its pointer is cleared before the list is
    // freed.
    request.partList = nullptr;
    FreeEditPartList(parts);
    // True whatever the load came to; Loaded() tells whether the slot can be changed in place.
    return true;
}

bool PreviewWrestler::RebuildPartner() {
    editor.requests[WrestlerEditor::kPartnerRebuild] = 0;
    request = WrestlerLoadRequest{};
    Match().wrestlers.UnloadWrestler(kPartnerSlot);

    BodyPartCodes codes;
    BuildPresetPartCodes(codes);
    // The partner always stands on the male skeleton.
    FillCommon(request, kPartnerSlot, kPartnerController, kMaleSkeleton);
    EditPartList* parts = BuildEditPartList(codes);
    request.partList = parts;
    // The partner keeps the cleared block, with none of the working wrestler's scales.
    request.bodyScales = NewScaleBlock();
    itemSets[2] = NewItemSet();
    itemSets[3] = NewItemSet();
    request.entranceItems = itemSets[2];
    request.matchItems = itemSets[3];
    itemSets[2] = itemSets[3] = nullptr;

    Load(request);
    request.partList = nullptr;
    FreeEditPartList(parts);
    return true;
}

}  // namespace bex
