#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "match/wrestlers/CharacterDrawing.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace CharacterDrawing;

constexpr float kDetailScale = 0.04f;
constexpr float kMiddleFrom = 130.0f;
constexpr float kFarFrom = 340.0f;
constexpr int32_t kMiddleDetailCharacter = 25;

// The field of view (degrees) is the view's size factor: a wider view shows the wrestler smaller.
int DetailLevel(const WrestlerSlot& s) {
    const GraphicsDevice& graphics = Engine().graphics;
    const float k = Length(graphics.eye - s.bodyPoint) * graphics.fieldOfView * kDetailScale;
    int detail = k < kMiddleFrom ? kNearDetail : k < kFarFrom ? kMiddleDetail : kFarDetail;
    const uint32_t options = Shell().app.flags.gameOptions;
    if (options & GameOption::kPerformerDetail1) detail = kFarDetail;
    if ((options & GameOption::kPerformerDetail2) && detail < kMiddleDetail) detail = kMiddleDetail;
    return detail;
}

void DrawPreset(WrestlerSlot& s) {
    int detail = DetailLevel(s);
    FaceSwap face(s);

    // Character 25 is never drawn at the far detail: the middle one is drawn instead, with the
    // special draw flag that the next tick's update clears.
    if (s.characterNumber == kMiddleDetailCharacter && detail == kFarDetail) {
        Engine().models.skipAlphaStates = 1;
        detail = kMiddleDetail;
    }
    DrawCarriedItems(s, s.partModels[kFirstPresetCarrier], 0, 1);
    DrawCarriedItems(s, s.partModels[kSecondPresetCarrier], 2, 4);

    ModelData* model = s.partModels[detail];
    DrawWholeModel(s, model);
    if (detail == kNearDetail) DrawHead(s, model, nullptr);
    DrawHandsAndPad(s, model, detail);
}

}  // namespace

void WrestlerSlots::DrawWrestler(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    WrestlerSlot& s = slots[slot];
    // Like a skinned model, a wrestler without a motion has no pose to draw.
    if (!s.InUse() || !s.status || !s.status->pose.motion || !s.status->pose.boneMatrices) return;
    if (s.editParts) {
        DrawAssembled(s, nullptr, false);
    } else {
        DrawPreset(s);
    }
}

}  // namespace bex
