/*
 * Draws one character, either as a preset's whole model with its hands and pad added, or part by
 * part when assembled. Each draw passes through Current, which points the engine's one shared
 * ModelManager at the slot, and Pick turns the status bytes into frames and textures. FaceSwap and
 * BoundTexture change shared state and put it back when they go out of scope, so they must outlive
 * the draws that depend on them.
 */
#include "match/wrestlers/CharacterDrawing.h"

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/textures/TextureEntry.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/ShellObjects.h"

namespace bex::CharacterDrawing {

namespace {

// Assembled characters: the parts that are not drawn whole.
constexpr int kLeftHandPart = 3;
constexpr int kRightHandPart = 6;
constexpr int kFirstItemPart = 14;
constexpr int kSecondItemPart = 15;
constexpr int kHeadPart = 16;

// Status bytes index these tables; a value past the end draws nothing.
template <class T, size_t N>
T* Pick(const std::array<T*, N>& table, uint8_t index) {
    // The index is unsigned, so the upper bound is enough. A table entry may itself be null, which
    // DrawFrameOf skips just like an index past the end.
    return index < N ? table[index] : nullptr;
}

// Makes the slot's look current: world matrix, skeleton, pose and the model.
ModelManager& Current(WrestlerSlot& s, ModelData* model) {
    // The manager keeps pointers into the slot rather than a copy of its matrix and pose, so the
    // slot must stay in place until the draw is done. The status must not be null here.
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

// Pads are hidden from the whole-model pass, so their own meshes are drawn without the flag test.
void DrawPad(WrestlerSlot& s, ModelData* model, FrameNode* pad) {
    if (pad) Current(s, model).DrawFrameMeshes(pad);
}

// Part models of assembled characters carry no textures of their own: the slot's texture is set
// on stage 0 and, unless the part keeps its own, the mesh step told to leave it.
class BoundTexture {
public:
    BoundTexture(const TextureEntry* entry, bool keepOwn = false) : models_(Engine().models) {
        // The flag is saved before it is overwritten, so the destructor brings back whatever an
        // outer scope had set. The texture on stage 0 is not restored; the next user binds its
        // own.
        saved_ = models_.skipTextures;
        if (RenderDevice* device = Shell().app.Device())
            device->SetTexture(0, entry ? entry->texture : nullptr);
        models_.skipTextures = keepOwn ? 0 : 1;
    }
    ~BoundTexture() { models_.skipTextures = saved_; }
    BoundTexture(const BoundTexture&) = delete;
    BoundTexture& operator=(const BoundTexture&) = delete;

private:
    ModelManager& models_;
    uint8_t saved_ = 0;
};

}  // namespace

FaceSwap::FaceSwap(WrestlerSlot& s) {
    TextureEntry* first = s.faceTextures[0];
    const TextureEntry* face = s.status ? Pick(s.faceTextures, s.status->faceTexture) : nullptr;
    // With face texture 0 chosen, or an entry missing, first_ stays null and the destructor has
    // nothing to undo.
    if (!first || !face || face == first) return;
    first_ = first;
    // The original is kept before the entry is overwritten. With faceTexture 2, entry 0 shows
    // entry 2's texture until the destructor puts this one back.
    saved_ = first->texture;
    first->texture = face->texture;
}

FaceSwap::~FaceSwap() {
    if (first_) first_->texture = saved_;
}

void DrawWholeModel(WrestlerSlot& s, ModelData* model) {
    if (model) Current(s, model).DrawModel();
}

void DrawCarriedItems(WrestlerSlot& s, ModelData* carrier, int firstPocket, int lastPocket) {
    // Both ends are included: 0 and 1 draw two pockets, 2 and 4 draw three. A pocket whose byte
    // lies past the end of itemFrames is skipped.
    for (int k = firstPocket; k <= lastPocket; ++k)
        DrawFrameOf(s, carrier, Pick(s.itemFrames, s.status->carriedItems[k]));
}

void DrawHead(WrestlerSlot& s, ModelData* model, FrameNode* face) {
    DrawFrameOf(s, model, face ? face : Pick(s.headFrames, s.status->headVariant));
}

void DrawHandsAndPad(WrestlerSlot& s, ModelData* model, int detail) {
    const WrestlerStatus& status = *s.status;
    switch (detail) {
        case kNearDetail:
            DrawFrameOf(s, model, Pick(s.nearLeftHands, status.leftHandShape));
            DrawFrameOf(s, model, Pick(s.nearRightHands, status.rightHandShape));
            DrawPad(s, model, s.nearPad);
            break;
        case kMiddleDetail:
            DrawFrameOf(s, model, Pick(s.middleLeftHands, status.leftHandShape));
            DrawFrameOf(s, model, Pick(s.middleRightHands, status.rightHandShape));
            DrawPad(s, model, s.middlePad);
            break;
        // The far detail, like any other value, has no hand shapes to choose and adds only the
        // pad.
        default:
            DrawPad(s, model, s.farPad);
            break;
    }
}

void DrawAssembled(WrestlerSlot& s, FrameNode* face, bool itemTextures) {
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
                // A faceTexture past the table binds a null texture, but the head is still drawn.
                BoundTexture bound(Pick(s.faceTextures, status.faceTexture));
                DrawHead(s, model, face);
                break;
            }
            case kFirstItemPart: {
                // With itemTextures the part's texture is bound and skipTextures is 0, so the
                // meshes may set their own over it. Without it, null is bound and skipTextures is
                // 1, which leaves the items untextured.
                BoundTexture bound(itemTextures ? s.partTextures[i] : nullptr, itemTextures);
                DrawCarriedItems(s, model, 0, 1);
                break;
            }
            case kSecondItemPart: {
                BoundTexture bound(itemTextures ? s.partTextures[i] : nullptr, itemTextures);
                DrawCarriedItems(s, model, 2, 4);
                break;
            }
            default:
                // The model is tested before binding, so an empty part leaves the device and the
                // flag untouched.
                if (model) {
                    BoundTexture bound(s.partTextures[i]);
                    DrawWholeModel(s, model);
                }
                break;
        }
    }
}

}  // namespace bex::CharacterDrawing
