#pragma once

namespace bex {

struct EditPartList;
struct ModelData;
struct WrestlerLoaders;
struct WrestlerSlot;

// The named frames of a preset character's three part models: the head variants, the near and
// middle hand shapes, and the group frames ("n_HEAD", "n_HANDL", "n_HANDR", "n_BLOOD"), which
// get flag bit 0 so the whole-model draw skips them. The current model is changed.
void FindCharacterFrames(WrestlerSlot& slot);

// An assembled (edited) wrestler's part entries: entry i wears the model of list slot
// (i + 2) mod 18; entries 0..13 and 17 have a texture of their own, the face (list slot 0)
// has eight numbered head textures.
ModelData* LoadAssembledPart(const EditPartList& list, int entry, const WrestlerLoaders& loaders);
const char* AssembledModelPath(const EditPartList& list, int entry);
// Null for the entries without a texture of their own.
const char* AssembledTexturePath(const EditPartList& list, int entry);
// The head frames, the near hand shapes and the item attach frames of an assembled wrestler's
// models. The current model is changed.
void FindAssembledFrames(WrestlerSlot& slot);

}  // namespace bex
