/*
 * Loads a wrestler's skeleton, part models and textures, and finds the named frames that are later
 * switched on one by one. The edit parts flag picks the route: five preset models from the
 * character's own folder, or eighteen parts named by a part list. Frame searches go through the
 * model manager's current model, so the helpers either set it or rely on their caller having done
 * so, and leave it changed. LoadModel therefore sets it back to part 0 at the end. LoadTextures
 * takes the same route and needs the character number LoadModel stored.
 */
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/models/Skeleton.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/CharacterFrames.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint32_t kPresetModelFlags = ModelFlag::kSkinned;
// Part models load without textures because LoadTextures fetches theirs separately from the part
// list.
constexpr uint32_t kPartModelFlags = ModelFlag::kSkinned | ModelFlag::kNoTextures;
constexpr char kPartTextureFolder[] = "Character\\";
// Part models 14 and 15 carry the item attachment frames.
constexpr int kWrestlerModelFirstItemPart = 14;
constexpr int kWrestlerModelSecondItemPart = 15;
constexpr int kWrestlerModelHeadPart = 16;
constexpr int kWrestlerModelLeftHandPart = 3;
constexpr int kWrestlerModelRightHandPart = 6;

bool ModelGiven(const char* name) {
    return name && name[0] != '\0';
}

// "c017_0" gives 17; a name without a number after its "c" gives 0.
int32_t CharacterNumber(const char* name) {
    int32_t number = 0;
    if (!ModelGiven(name) || name[0] != 'c') return 0;
    const char* end = name + std::strlen(name);
    // Parsing stops at the first character that is not a digit, so a suffix is ignored. A number
    // too large for 32 bits is an error too and gives 0.
    if (std::from_chars(name + 1, end, number).ec != std::errc()) return 0;
    return number;
}

// Spare arguments are ignored by the format, and text beyond 63 characters is cut. A precision
// such as "%.3d" pads with zeros, so 17 becomes "017".
std::string Text(const char* format, int a, int b = 0, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Looks the frame up in the current model.
FrameNode* Frame(const std::string& name) {
    return Engine().models.FindFrame(name.c_str(), false);
}

// The group frame is drawn only through its chosen child, so the whole-model draw skips it.
void HideGroup(const char* name) {
    if (FrameNode* group = Frame(name)) group->flags |= 1;
}

// Searches the current model for numbers 0 to count - 1, so "H_HEAD%.2d" with 8 looks for H_HEAD00
// to H_HEAD07. The array needs room for count entries.
void FindNumbered(const char* format, FrameNode** frames, int count) {
    for (int i = 0; i < count; ++i)
        frames[i] = Frame(Text(format, i));
}

void FindHead(WrestlerSlot& s) {
    HideGroup("n_HEAD");
    FindNumbered("H_HEAD%.2d", s.headFrames.data(), WrestlerSlot::kHeadVariants);
}

// Left and right come as separate models because an assembled wrestler has a part for each hand,
// while a preset one passes the same model twice. The right model is left as the current one.
void FindNearHands(WrestlerSlot& s, ModelData* left, ModelData* right) {
    ModelManager& models = Engine().models;
    models.model = left;
    HideGroup("n_HANDL");
    FindNumbered("H_HANDL%.2d", s.nearLeftHands.data(), WrestlerSlot::kHandShapes);
    models.model = right;
    HideGroup("n_HANDR");
    FindNumbered("H_HANDR%.2d", s.nearRightHands.data(), WrestlerSlot::kHandShapes);
}

// The frame has the same name in each preset detail model, so the model made current beforehand
// decides which pad is found. It gets the same flag as a hidden group.
FrameNode* FindPad() {
    FrameNode* pad = Frame("ELPADR");
    if (pad) pad->flags |= 1;
    return pad;
}

// Looks for I000 to I063, first in one item model and then in the other, so a frame present in
// both is taken from the first. The current model is set again on each turn because a miss
// switches it to the second.
void FindItemFrames(WrestlerSlot& s, int first, int second) {
    ModelManager& models = Engine().models;
    for (int n = 0; n < WrestlerSlot::kItemFrames; ++n) {
        const std::string name = Text("I%.3d", n);
        models.model = s.partModels[first];
        FrameNode* frame = Frame(name);
        if (!frame) {
            models.model = s.partModels[second];
            frame = Frame(name);
        }
        s.itemFrames[n] = frame;
    }
}

}  // namespace

// Parts 0, 1 and 2 are the near, middle and far models of one character. The near and middle ones
// get hand frames, the far one just has its blood group hidden. Part 2 is the current model on
// return.
void FindCharacterFrames(WrestlerSlot& s) {
    ModelManager& models = Engine().models;
    models.model = s.partModels[0];
    FindHead(s);
    FindNearHands(s, s.partModels[0], s.partModels[0]);
    HideGroup("n_BLOOD");

    models.model = s.partModels[1];
    HideGroup("n_HANDL");
    FindNumbered("M_HANDL%.2d", s.middleLeftHands.data(), WrestlerSlot::kHandShapes);
    HideGroup("n_HANDR");
    FindNumbered("M_HANDR%.2d", s.middleRightHands.data(), WrestlerSlot::kHandShapes);
    HideGroup("n_BLOOD");

    models.model = s.partModels[2];
    HideGroup("n_BLOOD");
}

namespace {

// FindCharacterFrames moves the current model on, so each pad search sets its own first.
void FindPresetFrames(WrestlerSlot& s) {
    FindCharacterFrames(s);
    ModelManager& models = Engine().models;
    models.model = s.partModels[0];
    s.nearPad = FindPad();
    models.model = s.partModels[1];
    s.middlePad = FindPad();
    models.model = s.partModels[2];
    s.farPad = FindPad();
    FindItemFrames(s, 3, 4);
}

void LoadPresetModels(WrestlerSlot& s, const WrestlerLoadRequest& request,
                      const WrestlerLoaders& loaders) {
    // The first model name decides the folder for the whole set: "c017_0" gives 17 and the texture
    // folder "Character\c017\".
    s.characterNumber = CharacterNumber(request.modelNames[0]);
    const std::string folder = Text("Character\\c%.3d\\", s.characterNumber);
    for (size_t k = 0; k < request.modelNames.size(); ++k) {
        // A missing name leaves its part null, and parts past the fifth stay null for a preset
        // wrestler.
        if (ModelGiven(request.modelNames[k])) {
            s.partModels[k] =
                loaders.loadModel(request.modelNames[k], folder.c_str(), kPresetModelFlags);
        }
    }
    FindPresetFrames(s);
}

void LoadAssembledModels(WrestlerSlot& s, const EditPartList& list,
                         const WrestlerLoaders& loaders) {
    // The frames are searched after the whole loop because the head, the hands and the items sit
    // in different parts.
    for (int i = 0; i < WrestlerSlot::kParts; ++i)
        s.partModels[i] = LoadAssembledPart(list, i, loaders);
    FindAssembledFrames(s);
}

}  // namespace

const char* AssembledModelPath(const EditPartList& list, int entry) {
    // Paths are stored two places further on than the parts, and an index that reaches the slot
    // count wraps to the front of the list. Part 0 takes path 2.
    return list.modelPaths[(entry + 2) % EditPartList::kSlots];
}

const char* AssembledTexturePath(const EditPartList& list, int entry) {
    // Parts 14 to 16 (item carriers and head) have no texture of their own.
    if (entry >= 0 && entry < kWrestlerModelFirstItemPart) return list.texturePaths[entry + 2];
    // The last part, 17, takes texture path 1. Other entries outside 0 to 13 give null, which
    // LoadTextures skips.
    return entry == WrestlerSlot::kParts - 1 ? list.texturePaths[1] : nullptr;
}

ModelData* LoadAssembledPart(const EditPartList& list, int entry, const WrestlerLoaders& loaders) {
    const char* path = AssembledModelPath(list, entry);
    if (!ModelGiven(path)) return nullptr;
    // Item carriers have no texture path in the list, so they are loaded with the flags that keep
    // their model's own textures.
    const bool itemPart =
        entry == kWrestlerModelFirstItemPart || entry == kWrestlerModelSecondItemPart;
    return loaders.loadModel(path, kPartTextureFolder,
                             itemPart ? kPresetModelFlags : kPartModelFlags);
}

// Fills the head, near hand and item frames. The middle and far frames and the pads are not set on
// this route.
void FindAssembledFrames(WrestlerSlot& s) {
    ModelManager& models = Engine().models;
    models.model = s.partModels[kWrestlerModelHeadPart];
    FindHead(s);
    FindNearHands(s, s.partModels[kWrestlerModelLeftHandPart],
                  s.partModels[kWrestlerModelRightHandPart]);
    FindItemFrames(s, kWrestlerModelFirstItemPart, kWrestlerModelSecondItemPart);
}

void WrestlerSlots::LoadModel(int slot) {
    if (slot < 0 || slot >= kSlots || !pendingRequest) return;
    WrestlerSlot& s = slots[slot];
    const WrestlerLoadRequest& request = *pendingRequest;
    ModelManager& models = Engine().models;
    models.modelScale = s.modelScale;
    if (ModelGiven(request.skeletonName)) s.skeleton = LoadFCL(request.skeletonName);
    // Preset models are named in the request itself, assembled ones in its part list. With edit
    // parts but no list the part models stay null, and the steps below still run.
    if (!s.editParts) {
        LoadPresetModels(s, request, loaders);
    } else if (request.partList) {
        LoadAssembledModels(s, *request.partList, loaders);
    } else {
        DebugLine("WrestlerSlots::LoadModel: slot %d has edit parts but no part list", slot);
    }
    // The frame searches left another part current, so part 0 and this skeleton are set before the
    // local pose is built.
    models.model = s.partModels[0];
    models.skeleton = s.skeleton;
    models.BuildPoseLocal();
}

void WrestlerSlots::LoadTextures(int slot) {
    if (slot < 0 || slot >= kSlots || !pendingRequest) return;
    WrestlerSlot& s = slots[slot];
    if (!s.editParts) {
        const int n = s.characterNumber;
        // Character 17 with i = 3 asks for "Character\c017\c017_tex0103".
        for (int i = 0; i < WrestlerSlot::kFaceTextures; ++i)
            s.faceTextures[i] =
                loaders.loadTexture(Text("Character\\c%.3d\\c%.3d_tex010%d", n, n, i));
        return;
    }
    const EditPartList* list = pendingRequest->partList;
    if (!list) return;
    for (int i = 0; i < WrestlerSlot::kParts; ++i) {
        const char* path = AssembledTexturePath(*list, i);
        if (ModelGiven(path)) s.partTextures[i] = loaders.loadEditPartTexture(path);
    }
    // Entry 0 is the stem of the face textures, not a file: "00" to "07" is added to it. Without a
    // stem there are no face textures.
    if (!ModelGiven(list->texturePaths[0])) return;
    for (int j = 0; j < WrestlerSlot::kFaceTextures; ++j) {
        const std::string face = list->texturePaths[0] + Text("0%d", j);
        s.faceTextures[j] = loaders.loadEditPartTexture(face.c_str());
    }
}

// Each loader is a thin wrapper around the engine's function. The texture manager is looked up
// when the loader is called, not when it is made.
WrestlerLoaders WrestlerLoaders::Standard() {
    WrestlerLoaders loaders;
    loaders.loadModel = [](const char* name, const char* folder, uint32_t flags) {
        return LoadFML(name, folder, flags);
    };
    loaders.loadTexture = [](const std::string& name) {
        return Engine().textures.LoadTexture(name, 0);
    };
    loaders.loadEditPartTexture = [](const char* path) { return LoadEditPartTexture(path); };
    return loaders;
}

}  // namespace bex
