#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

struct FrameNode;
struct ModelData;
class Texture;
struct TextureEntry;

// The steps of drawing one character that the match's wrestlers and the entrance performers
// share. Each makes the slot's look current before it draws.
namespace CharacterDrawing {

constexpr int kNearDetail = 0;
constexpr int kMiddleDetail = 1;
constexpr int kFarDetail = 2;

// Presets: the models that carry the item attachment frames.
constexpr int kFirstPresetCarrier = 3;
constexpr int kSecondPresetCarrier = 4;

// The models' face material shares face texture 0's cache entry, so while this lives that
// entry shows the status's face texture.
class FaceSwap {
public:
    explicit FaceSwap(WrestlerSlot& s);
    ~FaceSwap();
    FaceSwap(const FaceSwap&) = delete;
    FaceSwap& operator=(const FaceSwap&) = delete;

private:
    TextureEntry* first_ = nullptr;
    std::shared_ptr<Texture> saved_;
};

void DrawWholeModel(WrestlerSlot& s, ModelData* model);
// Pockets first..last of the carried items at the carrier's attachment frames.
void DrawCarriedItems(WrestlerSlot& s, ModelData* carrier, int firstPocket, int lastPocket);
// The status's head variant, or the given face frame in its place.
void DrawHead(WrestlerSlot& s, ModelData* model, FrameNode* face);
// What follows a preset's whole model at the detail: its hand shapes and its pad's meshes.
void DrawHandsAndPad(WrestlerSlot& s, ModelData* model, int detail);
// The eighteen parts of an assembled character; face, when given, replaces the head variant.
// Carried items are drawn with the part's texture and their own (itemTextures) or untextured.
void DrawAssembled(WrestlerSlot& s, FrameNode* face, bool itemTextures);

}  // namespace CharacterDrawing

}  // namespace bex
