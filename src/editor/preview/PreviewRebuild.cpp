// The preview wrestler's two whole loads: the superstar being edited into slot 0, as a match
// loads an edited superstar, and the partner of the move previews into slot 1.
#include <algorithm>
#include <cstring>

#include "editor/WrestlerEditor.h"
#include "editor/superstar/AppearanceTables.h"
#include "editor/superstar/BodyRecords.h"
#include "frontend/FrontendObjects.h"
#include "match/MatchObjects.h"
#include "match/body/BodyScaler.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr uint8_t kPlayerController = 1;
constexpr uint8_t kPartnerController = 5;
constexpr uint8_t kMaleSkeleton = 0;
constexpr uint8_t kFemaleSkeleton = 25;
constexpr uint8_t kCollisionOf = 0;
constexpr char kPreviewName[] = "a";
constexpr char kPreviewScript[] = "FpuTemp.fpu";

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
    request.collisionName = menu.Header(kCollisionOf).collision.data();
    request.scriptName = kPreviewScript;
}

void Load(WrestlerLoadRequest& request) {
    WrestlerSlots& wrestlers = Match().wrestlers;
    wrestlers.pendingRequest = &request;
    wrestlers.LoadWrestler();
    wrestlers.pendingRequest = nullptr;
}

}  // namespace

bool WrestlerEditor::PreviewLoaded() const {
    const WrestlerSlot& slot = Match().wrestlers.slots[kPreviewSlot];
    return slot.InUse() && slot.editParts && slot.status;
}

void WrestlerEditor::BuildPreviewPartCodes() {
    previewPartCodes = PackBodyPartCodes(AppearanceOf(wrestler));
    BuildPreviewScales();
}

void WrestlerEditor::BuildPreviewScales() {
    for (size_t bone = 0; bone < kBoneItemBlock.size(); ++bone) {
        const ItemBlock& block = wrestler.itemBlocks[static_cast<size_t>(kBoneItemBlock[bone])];
        for (size_t axis = 0; axis < 3; ++axis)
            previewScales[bone * 3 + axis] = EditScaleByte(block.scale[axis]);
    }
}

void WrestlerEditor::NewPreviewItemSets() {
    previewItemSets[0] = NewItemSet();
    previewItemSets[1] = NewItemSet();
}

bool WrestlerEditor::RebuildPreviewWrestler() {
    requests[kPreviewRebuild] = 0;
    ShowLoadingMessage();
    previewRequest = WrestlerLoadRequest{};
    WrestlerSlots& wrestlers = Match().wrestlers;
    wrestlers.UnloadWrestler(kPreviewSlot);

    int8_t* scales = NewScaleBlock();
    BuildPreviewPartCodes();
    if (scales) std::copy(previewScales.begin(), previewScales.end(), scales);
    FillCommon(previewRequest, kPreviewSlot, kPlayerController,
               wrestler.bodyGender <= 1 ? kMaleSkeleton : kFemaleSkeleton);
    EditPartList* parts = BuildEditPartList(previewPartCodes);
    previewRequest.partList = parts;
    previewRequest.bodyScales = scales;

    NewPreviewItemSets();
    if (ItemSet* match = previewItemSets[1]) {
        std::copy_n(wrestler.accessories.begin(), match->carried.size(), match->carried.begin());
        match->held = wrestler.accessories[match->carried.size()];
    }
    previewRequest.entranceItems = previewItemSets[0];
    previewRequest.matchItems = previewItemSets[1];
    previewItemSets[0] = previewItemSets[1] = nullptr;

    Load(previewRequest);
    previewRequest.partList = nullptr;
    FreeEditPartList(parts);
    return true;
}

bool WrestlerEditor::RebuildPreviewPartner() {
    requests[kPartnerRebuild] = 0;
    previewRequest = WrestlerLoadRequest{};
    Match().wrestlers.UnloadWrestler(kPartnerSlot);

    BodyPartCodes codes;
    BuildPresetPartCodes(codes);
    // The partner always stands on the male skeleton.
    FillCommon(previewRequest, kPartnerSlot, kPartnerController, kMaleSkeleton);
    EditPartList* parts = BuildEditPartList(codes);
    previewRequest.partList = parts;
    previewRequest.bodyScales = NewScaleBlock();
    previewItemSets[2] = NewItemSet();
    previewItemSets[3] = NewItemSet();
    previewRequest.entranceItems = previewItemSets[2];
    previewRequest.matchItems = previewItemSets[3];
    previewItemSets[2] = previewItemSets[3] = nullptr;

    Load(previewRequest);
    previewRequest.partList = nullptr;
    FreeEditPartList(parts);
    return true;
}

}  // namespace bex
