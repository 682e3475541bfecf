#include "arena/scenes/ScenePerformers.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "match/wrestlers/CharacterDrawing.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace CharacterDrawing;

// Entrances draw presets near unless the low-model debug switch lets a far one draw smaller.
int EntranceDetail(bool lowDetail) {
    const OptionFlags& flags = Shell().app.flags;
    if (!(flags.debugOptions & DebugOption::kEntranceLowModel) || !lowDetail) return kNearDetail;
    if (flags.gameOptions & GameOption::kPerformerDetail1) return kFarDetail;
    if (flags.gameOptions & GameOption::kPerformerDetail2) return kMiddleDetail;
    return kNearDetail;
}

void DrawPreset(WrestlerSlot& s, FrameNode* face, bool lowDetail) {
    const int detail = EntranceDetail(lowDetail);
    ModelData* model = s.partModels[detail];
    DrawWholeModel(s, model);
    // The head variants belong to the near model; the middle and far ones carry their heads.
    if (detail == kNearDetail) DrawHead(s, model, face);
    DrawCarriedItems(s, s.partModels[kFirstPresetCarrier], 0, 1);
    DrawCarriedItems(s, s.partModels[kSecondPresetCarrier], 2, 4);
    DrawHandsAndPad(s, model, detail);
}

}  // namespace

void DrawCharacterModel(WrestlerSlot* slot, ScenePerformer* performer, bool lowDetail) {
    if (!slot || !slot->status || !slot->status->pose.boneMatrices) return;
    Engine().models.pose = &slot->status->pose;
    FrameNode* face = performer && performer->hasFaceFrame ? &performer->faceFrame : nullptr;
    FaceSwap swap(*slot);
    if (slot->editParts) {
        DrawAssembled(*slot, face, true);
    } else {
        DrawPreset(*slot, face, lowDetail);
    }
}

}  // namespace bex
