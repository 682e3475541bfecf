#include <array>
#include <memory>

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/textures/TextureEntry.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kNearDetail = 0;
constexpr int kMiddleDetail = 1;
constexpr int kFarDetail = 2;
constexpr float kDetailScale = 0.04f;
constexpr float kMiddleFrom = 130.0f;
constexpr float kFarFrom = 340.0f;

// Assembled wrestlers: the parts that are not drawn whole.
constexpr int kLeftHandPart = 3;
constexpr int kRightHandPart = 6;
constexpr int kFirstItemPart = 14;
constexpr int kSecondItemPart = 15;
constexpr int kHeadPart = 16;

// Presets: the models that carry the item attachment frames.
constexpr int kFirstPresetCarrier = 3;
constexpr int kSecondPresetCarrier = 4;
constexpr int32_t kMiddleDetailCharacter = 25;

// Status bytes index these tables; a value past the end draws nothing.
template <class T, size_t N>
T* Pick(const std::array<T*, N>& table, uint8_t index) {
    return index < N ? table[index] : nullptr;
}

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

// Makes the slot's look current: world matrix, skeleton, pose and the model.
ModelManager& Current(WrestlerSlot& s, ModelData* model) {
    ModelManager& models = Engine().models;
    models.worldMatrix = &s.world;
    models.modelScale = s.modelScale;
    models.skeleton = s.skeleton;
    models.pose = &s.status->pose;
    models.model = model;
    return models;
}

void DrawFrameOf(WrestlerSlot& s, ModelData* model, FrameNode* frame) {
    if (frame) Current(s, model).DrawFrame(frame);
}

// Carried items are meshes of the wrestler's own item carriers, one attachment frame per item id.
void DrawCarriedItems(WrestlerSlot& s, ModelData* carrier, int firstPocket, int lastPocket) {
    for (int k = firstPocket; k <= lastPocket; ++k)
        DrawFrameOf(s, carrier, Pick(s.itemFrames, s.status->carriedItems[k]));
}

// Pads are hidden from the whole-model pass, so their own meshes are drawn without the flag test.
void DrawPad(WrestlerSlot& s, ModelData* model, FrameNode* pad) {
    if (pad) Current(s, model).DrawFrameMeshes(pad);
}

// Part models of assembled wrestlers carry no textures of their own: the slot's texture is set
// and the mesh step told to leave it.
class BoundTexture {
public:
    explicit BoundTexture(const TextureEntry* entry) : models_(Engine().models) {
        saved_ = models_.skipTextures;
        if (RenderDevice* device = Shell().app.Device())
            device->SetTexture(0, entry ? entry->texture : nullptr);
        models_.skipTextures = 1;
    }
    ~BoundTexture() { models_.skipTextures = saved_; }
    BoundTexture(const BoundTexture&) = delete;
    BoundTexture& operator=(const BoundTexture&) = delete;

private:
    ModelManager& models_;
    uint8_t saved_ = 0;
};

void DrawAssembled(WrestlerSlot& s) {
    const WrestlerStatus& status = *s.status;
    for (int i = 0; i < WrestlerSlot::kParts; ++i) {
        ModelData* model = s.partModels[i];
        switch (i) {
            case kLeftHandPart: {
                BoundTexture bound(s.partTextures[i]);
                DrawFrameOf(s, model, Pick(s.nearLeftHands, status.leftHandShape));
                break;
            }
            case kRightHandPart: {
                BoundTexture bound(s.partTextures[i]);
                DrawFrameOf(s, model, Pick(s.nearRightHands, status.rightHandShape));
                break;
            }
            case kHeadPart: {
                BoundTexture bound(Pick(s.faceTextures, status.faceTexture));
                DrawFrameOf(s, model, Pick(s.headFrames, status.headVariant));
                break;
            }
            case kFirstItemPart: {
                BoundTexture bound(nullptr);
                DrawCarriedItems(s, model, 0, 1);
                break;
            }
            case kSecondItemPart: {
                BoundTexture bound(nullptr);
                DrawCarriedItems(s, model, 2, 4);
                break;
            }
            default:
                if (model) {
                    BoundTexture bound(s.partTextures[i]);
                    Current(s, model).DrawModel();
                }
                break;
        }
    }
}

void DrawPreset(WrestlerSlot& s) {
    const WrestlerStatus& status = *s.status;
    int detail = DetailLevel(s);

    // The models' face material shares face texture 0's cache entry, so swapping that entry's
    // texture shows another face.
    TextureEntry* firstFace = s.faceTextures[0];
    const TextureEntry* face = Pick(s.faceTextures, status.faceTexture);
    std::shared_ptr<Texture> savedFace;
    const bool swapFace = firstFace && face && face != firstFace;
    if (swapFace) {
        savedFace = firstFace->texture;
        firstFace->texture = face->texture;
    }

    // Character 25 is never drawn at the far detail: the middle one is drawn instead, with the
    // special draw flag that the next tick's update clears.
    if (s.characterNumber == kMiddleDetailCharacter && detail == kFarDetail) {
        Engine().models.skipAlphaStates = 1;
        detail = kMiddleDetail;
    }
    DrawCarriedItems(s, s.partModels[kFirstPresetCarrier], 0, 1);
    DrawCarriedItems(s, s.partModels[kSecondPresetCarrier], 2, 4);

    ModelData* model = s.partModels[detail];
    if (model) Current(s, model).DrawModel();
    switch (detail) {
        case kNearDetail:
            DrawFrameOf(s, model, Pick(s.headFrames, status.headVariant));
            DrawFrameOf(s, model, Pick(s.nearLeftHands, status.leftHandShape));
            DrawFrameOf(s, model, Pick(s.nearRightHands, status.rightHandShape));
            DrawPad(s, model, s.nearPad);
            break;
        case kMiddleDetail:
            DrawFrameOf(s, model, Pick(s.middleLeftHands, status.leftHandShape));
            DrawFrameOf(s, model, Pick(s.middleRightHands, status.rightHandShape));
            DrawPad(s, model, s.middlePad);
            break;
        default:
            DrawPad(s, model, s.farPad);
            break;
    }

    if (swapFace) firstFace->texture = savedFace;
}

}  // namespace

void WrestlerSlots::DrawWrestler(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    WrestlerSlot& s = slots[slot];
    // Like a skinned model, a wrestler without a motion has no pose to draw.
    if (!s.InUse() || !s.status || !s.status->pose.motion || !s.status->pose.boneMatrices) return;
    if (s.editParts) {
        DrawAssembled(s);
    } else {
        DrawPreset(s);
    }
}

}  // namespace bex
