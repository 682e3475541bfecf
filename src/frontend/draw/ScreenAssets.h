#pragma once
#include <cstdint>

namespace bex {

struct ModelData;
struct TextureEntry;

// What a screen makes for itself and gives back: its quad buffers, models and textures. The
// release calls take nothing or null and clear what they were given, so they may be repeated.

// A write-only buffer of the menu format holding the white unit quad (-0.5..0.5) over the whole
// picture, in strip order; false when it could not be made.
bool MakeMenuQuad(uint32_t& handle);
// The same quad in the lit format, facing the viewer.
bool MakeLitQuad(uint32_t& handle);
// A lit quad over the last quarter of the stamp picture, the stamp of a pick.
bool MakePickStampQuad(uint32_t& handle);
void ReleaseQuad(uint32_t& handle);
void FreeScreenModel(ModelData*& model);
void ReleaseScreenTexture(TextureEntry*& entry);

}  // namespace bex
