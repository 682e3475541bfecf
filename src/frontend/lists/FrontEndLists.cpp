/*
 * Loads and releases what the menu screens share: the common models, two textures, the prepared
 * texts and the text lists. Load first releases the old set, then loads the models in groups by
 * scale, then the textures, and last the lists and texts. The scale is a field of the engine that
 * is set before each group, so the order of those steps matters. ReleaseModels frees the engine
 * resources and empties the heights and weights, but leaves the other lists alone.
 */
#include "frontend/lists/FrontEndLists.h"

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/lists/CommonModels.h"

namespace bex {

namespace {
constexpr float kPlateScale = 0.106f;
constexpr float kMenuScale = 1.06f;
constexpr float kPlainScale = 1.0f;
// Loaded last, at the plain scale.
constexpr int kPlainSlots[] = {14, 21};
constexpr char kItemIconSheet[] = "Menu\\item\\Item0";
constexpr char kPlateCursorSheet[] = "Menu\\cursor_plate";
}  // namespace

FrontEndLists::FrontEndLists() = default;

// Gives back no models or textures; ReleaseModels has to be called for that.
FrontEndLists::~FrontEndLists() = default;

void FrontEndLists::LoadCommonModel(int slot, uint32_t flags) {
    const std::string name =
        std::string(kCommonModelFolder) + kCommonModelNames[static_cast<size_t>(slot)];
    // The result is stored unchecked, so a model that did not load shows up as null in
    // CommonModel.
    models_[static_cast<size_t>(slot)] = LoadFML(name.c_str(), kCommonModelFolder, flags);
}

bool FrontEndLists::Load() {
    // Whatever an earlier load left is given back first, so a second load leaks nothing.
    ReleaseModels();
    EngineObjects& engine = Engine();
    // A reference into the engine's state: each assignment below changes the scale for the loads
    // after it.
    float& scale = engine.models.modelScale;
    scale = kPlateScale;
    LoadCommonModel(kPlateModel, ModelFlag::kNoTextures);
    scale = kMenuScale;
    // Starts at 1 because the plate in slot 0 is already loaded, at its own scale and without
    // textures.
    for (int slot = 1; slot < kCommonModels; ++slot) {
        if (slot != kPlainSlots[0] && slot != kPlainSlots[1]) LoadCommonModel(slot, 0);
    }
    scale = kPlainScale;
    for (int slot : kPlainSlots)
        LoadCommonModel(slot, 0);
    // Load leaves the menu scale set when it returns.
    scale = kMenuScale;
    itemIcons_ = engine.textures.LoadTexture(kItemIconSheet, 0);
    plateCursor_ = engine.textures.LoadTexture(kPlateCursorSheet, 0);

    // A failure here or below returns with the models and textures still held, until ReleaseModels
    // or the next Load.
    if (!LoadMainDram() || !BuildNameTexts()) return false;
    // Messages that fail stop only the message texts.
    BuildMessageTexts();
    // The chain stops at the first list that fails, and the ones after it are not read.
    return LoadEntMovTable() && LoadEntMscTable() && LoadEntMotTable() && LoadEntFreTable() &&
           LoadFinishList() && LoadHeightWeightList();
}

void FrontEndLists::ReleaseModels() {
    EngineObjects& engine = Engine();
    for (ModelData*& model : models_) {
        engine.models.FreeFML(model);
        model = nullptr;
    }
    for (TextureEntry** texture : {&itemIcons_, &plateCursor_}) {
        if (*texture) engine.textures.ReleaseTexture(*texture);
        *texture = nullptr;
    }
    for (MenuTextMesh& text : texts_)
        FreeText(text);
    for (std::string& text : heights_)
        text.clear();
    for (std::string& text : weights_)
        text.clear();
}

void FrontEndLists::FreeText(MenuTextMesh& text) {
    if (text.buffer) Engine().graphics.ReleaseVertexBuffer(text.buffer);
    // Resetting the mesh drops the released buffer, so freeing the same text again does nothing.
    text = {};
}

ModelData* FrontEndLists::CommonModel(int slot) const {
    return slot >= 0 && slot < kCommonModels ? models_[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace bex
