#pragma once

namespace bex {

struct WrestlerSlot;

// The named frames of a preset character's three part models: the head variants, the near and
// middle hand shapes, and the group frames ("n_HEAD", "n_HANDL", "n_HANDR", "n_BLOOD"), which
// get flag bit 0 so the whole-model draw skips them. The current model is changed.
void FindCharacterFrames(WrestlerSlot& slot);

}  // namespace bex
