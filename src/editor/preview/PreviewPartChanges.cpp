// Single parts of the loaded preview changed in place: loading a whole wrestler is slow. Each
// change packs the working appearance with the new value put in, exactly as a rebuild would,
// and reloads the entries whose file that changes, so the slot always wears what a fresh
// rebuild would load.
#include <string>

#include "editor/WrestlerEditor.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/AppearanceTables.h"
#include "editor/superstar/BodyRecords.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/CharacterFrames.h"

namespace bex {

namespace {

// Swaps single files of the wrestler standing in the preview slot. A Replace method copies the
// working appearance, puts its new values in and hands it to Change, which packs it and compares
// the part list of the old codes with that of the new. SwapParts then frees and loads the entries
// whose paths differ. partCodes is the state they share: it must describe what the slot wears, or
// the comparison passes over files that need loading, so Rebuild has to come first.
constexpr int kFirstBodyTriple = 2;

// The appearance part slot a part number changes; -1 for none.
int PartSlot(int part) {
    switch (part) {
        case PreviewWrestler::kFacePart:
            return kFaceSlot;
        case PreviewWrestler::kHairPart:
            return kHairStyleSlot;
        case PreviewWrestler::kMaskPart:
            return kMaskSlot;
        case PreviewWrestler::kFourthHeadPart:
            return kFourthHeadPartSlot;
        default:
            break;
    }
    if (part < 0 || part >= PreviewWrestler::kBodyParts) return -1;
    // Body parts 0 to 13 stand for triples 2 to 15, so part 3 gives the first slot whose triple is
    // 5. Parts 14 and 15 have no slot and give -1, which callers must test before indexing.
    for (int slot = 0; slot < kAppearancePartSlots; ++slot)
        if (kPartSlotTriple[static_cast<size_t>(slot)] == part + kFirstBodyTriple) return slot;
    return -1;
}

// A null path counts as an empty one, so a part missing from both lists is no difference.
bool Differ(const char* a, const char* b) {
    return std::string(a ? a : "") != std::string(b ? b : "");
}

// Owns both lists for one change, so the early returns free them too. Copying is barred because
// two owners would free the same lists twice.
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
        // The model manager may still point at the model about to be freed, so that pointer is
        // cleared first.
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
            // The face has a numbered series of its own, named from the path of entry 0: "f" gives
            // "f00", then "f01".
            const std::string name = face + std::string("0") + std::to_string(j);
            slot.faceTextures[j] = wrestlers.loaders.loadEditPartTexture(name.c_str());
            loaded = loaded && slot.faceTextures[j];
        }
    }
    // Frames looked up in a freed model would be stale, so they are found again. The local pose is
    // then rebuilt from part 0, and the slot's skeleton and scale must be set before that call.
    if (modelsChanged) {
        FindAssembledFrames(slot);
        models.model = slot.partModels[0];
        models.skeleton = slot.skeleton;
        models.modelScale = slot.modelScale;
        models.BuildPoseLocal();
    }
    return loaded;
}

bool InTable(const PartModelTable& table, int model) {
    return model >= 0 && model < table.rowCount;
}

// A model outside the table has 0 textures, so ReplacePartTexture turns down whatever number it is
// given.
int TextureCount(const PartModelTable& table, int model) {
    return InTable(table, model) ? table.variantCounts[static_cast<size_t>(model)] : 0;
}

}  // namespace

bool PreviewWrestler::Change(const PartAppearance& appearance) {
    WrestlerSlot& slot = Match().wrestlers.slots[kPreviewSlot];
    const BodyPartCodes wanted = PackBodyPartCodes(appearance);
    PartLists lists(partCodes, wanted);
    if (!lists.before || !lists.after) return false;
    // The codes move on before the swap, so the next change is compared with them even if a file
    // fails to load here. If a list could not be built, the return above leaves codes and slot
    // untouched.
    partCodes = wanted;
    return SwapParts(slot, *lists.before, *lists.after, false);
}

bool PreviewWrestler::ReplacePartModel(int part, int model) {
    const int slot = PartSlot(part);
    if (!Loaded() || slot < 0) return false;
    if (!InTable(editor.lists.partModels, model)) return true;
    // The copy starts from editor.wrestler, so a value tried here but not stored there is undone
    // by the next change.
    PartAppearance appearance = AppearanceOf(editor.wrestler);
    appearance.models[static_cast<size_t>(slot)] = static_cast<uint8_t>(model);
    return Change(appearance);
}

bool PreviewWrestler::ReplacePartTexture(int part, int texture) {
    const int slot = PartSlot(part);
    if (!Loaded() || slot < 0) return false;
    // The range depends on the model the working wrestler has now: with 3 variants, textures 0 to
    // 2 are taken, while 3 returns true and changes nothing.
    const int row = editor.wrestler.partModels[static_cast<size_t>(slot)];
    if (texture < 0 || texture >= TextureCount(editor.lists.partModels, row)) return true;
    PartAppearance appearance = AppearanceOf(editor.wrestler);
    appearance.textures[static_cast<size_t>(slot)] = static_cast<uint8_t>(texture);
    return Change(appearance);
}

bool PreviewWrestler::ReplacePartColour(int part, int colour) {
    const int slot = PartSlot(part);
    if (!Loaded() || slot < 0) return false;
    PartAppearance appearance = AppearanceOf(editor.wrestler);
    // No table bounds the colour; the cast keeps its low byte, so callers must stay within 0 to
    // 255.
    appearance.colours[static_cast<size_t>(slot)] = static_cast<uint8_t>(colour);
    return Change(appearance);
}

bool PreviewWrestler::ReplacePart(int part, int model, int texture) {
    const int slot = PartSlot(part);
    if (!Loaded() || slot < 0) return false;
    if (!InTable(editor.lists.partModels, model)) return true;
    PartAppearance appearance = AppearanceOf(editor.wrestler);
    appearance.models[static_cast<size_t>(slot)] = static_cast<uint8_t>(model);
    // Texture 0 is taken even for a model without variants. Another number outside the new model's
    // count keeps the old texture number: with 3 variants, 5 is ignored but the model still
    // changes.
    if (texture == 0 || (texture > 0 && texture < TextureCount(editor.lists.partModels, model)))
        appearance.textures[static_cast<size_t>(slot)] = static_cast<uint8_t>(texture);
    return Change(appearance);
}

bool PreviewWrestler::ReloadTextures() {
    if (!Loaded()) return false;
    WrestlerSlot& slot = Match().wrestlers.slots[kPreviewSlot];
    const BodyPartCodes wanted = PackBodyPartCodes(AppearanceOf(editor.wrestler));
    PartLists lists(partCodes, wanted);
    if (!lists.before || !lists.after) return false;
    partCodes = wanted;
    return SwapParts(slot, *lists.before, *lists.after, true);
}

}  // namespace bex
