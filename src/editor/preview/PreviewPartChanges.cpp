// Single parts of the loaded preview changed in place: loading a whole wrestler is slow. Each
// change packs the working appearance with the new value put in, exactly as a rebuild would,
// and reloads the entries whose file that changes, so the slot always wears what a fresh
// rebuild would load.
#include <string>

#include "editor/WrestlerEditor.h"
#include "editor/superstar/AppearanceTables.h"
#include "editor/superstar/BodyRecords.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/CharacterFrames.h"

namespace bex {

namespace {

constexpr int kFirstBodyTriple = 2;

// The appearance part slot a part number changes; -1 for none.
int PartSlot(int part) {
    switch (part) {
        case WrestlerEditor::kFacePart:
            return kFaceSlot;
        case WrestlerEditor::kHairPart:
            return kHairStyleSlot;
        case WrestlerEditor::kMaskPart:
            return kMaskSlot;
        case WrestlerEditor::kFourthHeadPart:
            return kFourthHeadPartSlot;
        default:
            break;
    }
    if (part < 0 || part >= WrestlerEditor::kBodyParts) return -1;
    for (int slot = 0; slot < kAppearancePartSlots; ++slot)
        if (kPartSlotTriple[static_cast<size_t>(slot)] == part + kFirstBodyTriple) return slot;
    return -1;
}

bool Differ(const char* a, const char* b) {
    return std::string(a ? a : "") != std::string(b ? b : "");
}

class PartLists {
public:
    PartLists(const BodyPartCodes& loaded, const BodyPartCodes& wanted)
        : before(BuildEditPartList(loaded)), after(BuildEditPartList(wanted)) {}
    ~PartLists() {
        FreeEditPartList(before);
        FreeEditPartList(after);
    }
    PartLists(const PartLists&) = delete;
    PartLists& operator=(const PartLists&) = delete;

    EditPartList* before;
    EditPartList* after;
};

// The entries of the slot whose files differ between the two lists are loaded afresh (every
// texture when asked); false when one of them did not load.
bool SwapParts(WrestlerSlot& slot, const EditPartList& before, const EditPartList& after,
               bool everyTexture) {
    WrestlerSlots& wrestlers = Match().wrestlers;
    ModelManager& models = Engine().models;
    TextureManager& textures = Engine().textures;
    bool loaded = true;
    bool modelsChanged = false;
    for (int i = 0; i < WrestlerSlot::kParts; ++i) {
        if (!Differ(AssembledModelPath(before, i), AssembledModelPath(after, i))) continue;
        if (models.model == slot.partModels[i]) models.model = nullptr;
        models.FreeFML(slot.partModels[i]);
        slot.partModels[i] = LoadAssembledPart(after, i, wrestlers.loaders);
        loaded = loaded && slot.partModels[i];
        modelsChanged = true;
    }
    for (int i = 0; i < WrestlerSlot::kParts; ++i) {
        const char* path = AssembledTexturePath(after, i);
        if (!path || (!everyTexture && !Differ(AssembledTexturePath(before, i), path))) continue;
        textures.ReleaseTexture(slot.partTextures[i]);
        slot.partTextures[i] = wrestlers.loaders.loadEditPartTexture(path);
        if (!slot.partTextures[i]) {
            loaded = false;
            if (everyTexture) return false;
        }
    }
    const char* face = after.texturePaths[0];
    if (face && (everyTexture || Differ(before.texturePaths[0], face))) {
        for (size_t j = 0; j < slot.faceTextures.size(); ++j) {
            textures.ReleaseTexture(slot.faceTextures[j]);
            const std::string name = face + std::string("0") + std::to_string(j);
            slot.faceTextures[j] = wrestlers.loaders.loadEditPartTexture(name.c_str());
            loaded = loaded && slot.faceTextures[j];
        }
    }
    if (modelsChanged) {
        FindAssembledFrames(slot);
        models.model = slot.partModels[0];
        models.skeleton = slot.skeleton;
        models.modelScale = slot.modelScale;
        models.BuildPoseLocal();
    }
    return loaded;
}

// Slot 0 made to wear the appearance.
bool ChangePreview(WrestlerEditor& editor, const PartAppearance& appearance) {
    WrestlerSlot& slot = Match().wrestlers.slots[WrestlerEditor::kPreviewSlot];
    const BodyPartCodes wanted = PackBodyPartCodes(appearance);
    PartLists lists(editor.previewPartCodes, wanted);
    if (!lists.before || !lists.after) return false;
    editor.previewPartCodes = wanted;
    return SwapParts(slot, *lists.before, *lists.after, false);
}

bool InTable(const PartModelTable& table, int model) {
    return model >= 0 && model < table.rowCount;
}

int TextureCount(const PartModelTable& table, int model) {
    return InTable(table, model) ? table.variantCounts[static_cast<size_t>(model)] : 0;
}

}  // namespace

bool WrestlerEditor::ReplacePreviewPartModel(int part, int model) {
    const int slot = PartSlot(part);
    if (!PreviewLoaded() || slot < 0) return false;
    if (!InTable(lists.partModels, model)) return true;
    PartAppearance appearance = AppearanceOf(wrestler);
    appearance.models[static_cast<size_t>(slot)] = static_cast<uint8_t>(model);
    return ChangePreview(*this, appearance);
}

bool WrestlerEditor::ReplacePreviewPartTexture(int part, int texture) {
    const int slot = PartSlot(part);
    if (!PreviewLoaded() || slot < 0) return false;
    const int row = wrestler.partModels[static_cast<size_t>(slot)];
    if (texture < 0 || texture >= TextureCount(lists.partModels, row)) return true;
    PartAppearance appearance = AppearanceOf(wrestler);
    appearance.textures[static_cast<size_t>(slot)] = static_cast<uint8_t>(texture);
    return ChangePreview(*this, appearance);
}

bool WrestlerEditor::ReplacePreviewPartColour(int part, int colour) {
    const int slot = PartSlot(part);
    if (!PreviewLoaded() || slot < 0) return false;
    PartAppearance appearance = AppearanceOf(wrestler);
    appearance.colours[static_cast<size_t>(slot)] = static_cast<uint8_t>(colour);
    return ChangePreview(*this, appearance);
}

bool WrestlerEditor::ReplacePreviewPart(int part, int model, int texture) {
    const int slot = PartSlot(part);
    if (!PreviewLoaded() || slot < 0) return false;
    if (!InTable(lists.partModels, model)) return true;
    PartAppearance appearance = AppearanceOf(wrestler);
    appearance.models[static_cast<size_t>(slot)] = static_cast<uint8_t>(model);
    if (texture == 0 || (texture > 0 && texture < TextureCount(lists.partModels, model)))
        appearance.textures[static_cast<size_t>(slot)] = static_cast<uint8_t>(texture);
    return ChangePreview(*this, appearance);
}

bool WrestlerEditor::ReloadPreviewTextures() {
    if (!PreviewLoaded()) return false;
    WrestlerSlot& slot = Match().wrestlers.slots[kPreviewSlot];
    const BodyPartCodes wanted = PackBodyPartCodes(AppearanceOf(wrestler));
    PartLists lists(previewPartCodes, wanted);
    if (!lists.before || !lists.after) return false;
    previewPartCodes = wanted;
    return SwapParts(slot, *lists.before, *lists.after, true);
}

}  // namespace bex
