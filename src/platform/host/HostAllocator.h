#pragma once

namespace bex {

// Blocks of 64 KiB and more (pictures, vertex buffers and their shadow copies, the rasteriser's
// textures) are mapped on their own: freed, they go back to the system, and a zeroed one costs
// only the pages written. Left to itself the C library raises that bound to the largest block
// freed so far; after that such blocks come from the heap, where freed pages stay with the process
// and a zeroed block is cleared in full. The front end rebuilt after a match then held its text
// buffers (127 KiB each, most never written) in full: about 15 MB more than at the title. Called
// once, before anything is loaded.
void KeepLargeBlocksReturnable();

}  // namespace bex
