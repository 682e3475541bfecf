#pragma once

namespace bex {

// Blocks of 128 KiB and more (pictures, model buffers, the rasteriser's textures) are mapped on
// their own and go back to the system when freed. Left to itself the C library raises that bound
// to the largest block freed so far, after which each load's large blocks land in the heap, and
// a front end loaded again after a match keeps the match's freed pages: the process grew by
// about ten megabytes at every return. Called once, before anything is loaded.
void KeepLargeBlocksReturnable();

}  // namespace bex
