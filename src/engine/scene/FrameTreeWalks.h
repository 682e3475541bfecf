#pragma once
#include <cstdint>
#include <span>

#include "common/Vector.h"
#include "engine/scene/FrameTree.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

// Walks over the vertices of a frame's parts and then its children's, through locks of the
// graphics layer. The colour walks read 24-byte pre-lit vertices and leave parts of any other
// format alone.

// Lowers minimum and raises maximum to take in every vertex position.
void ComputeFrameBounds(const FrameNode& frame, Vec3& minimum, Vec3& maximum);
void CountFrameVertices(const FrameNode& frame, uint32_t& counter);
// Copies the vertices into vertices[index...], advancing index; stops where the array ends.
void GatherFrameVertices(const FrameNode& frame, std::span<ColouredVertex> vertices,
                         uint32_t& index);
// Each vertex colour becomes the gathered one times the factors, alpha 255, in gather order.
void TintFrameVertices(FrameNode& frame, std::span<const ColouredVertex> gathered, uint32_t& index,
                       float fr, float fg, float fb);
void OffsetFrameVertices(FrameNode& frame, float dx, float dy, float dz);
// Every vertex colour becomes alpha 255 and the channels (0 to 1) times 255.
void SetFrameDiffuse(FrameNode& frame, float r, float g, float b);
// The root frame's parts of target become A + (B - A) t, positions moved along x by dx and then
// scaled by s. False (target untouched) unless the three have the same meshes, parts, formats
// and vertex counts.
bool BlendFrameVertices(FrameNode& target, const FrameNode& a, const FrameNode& b, float t, float s,
                        float dx = 0.0f);
// The frame's meshes in new vertex buffers; index buffers and strips stay the source's. No
// children. False when a buffer cannot be made (the clone keeps what was made; free it).
bool CloneFrame(FrameNode& clone, const FrameNode& source);
// Releases the frame's own vertex buffers and empties it (index buffers belong to the source).
void FreeFrame(FrameNode& frame);

}  // namespace bex
