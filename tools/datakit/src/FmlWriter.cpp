/*
 * Serialises a model into its binary file and builds box-shaped parts to put in one. The file
 * writer emits the header counts, the name lists, the materials and the texture names, then walks
 * the frame tree, where each frame writes its meshes and their parts before its children. Every
 * variable-length list is preceded by its own count, in 8 or 16 bits, so list sizes must fit that
 * width. The box builder fills the same part structure that the writer consumes.
 */
#include "FmlWriter.h"

#include "DataWriter.h"

namespace datakit {

namespace {

void WritePart(ByteWriter& out, const FmlPart& part) {
    out.U8(static_cast<uint8_t>(part.bones.size()));
    for (uint16_t bone : part.bones)
        out.U16(bone);
    out.U16(static_cast<uint16_t>(part.vertices.size()));
    for (const FmlVertex& v : part.vertices) {
        for (float f : v.position)
            out.F32(f);
        for (float f : v.normal)
            out.F32(f);
        for (uint8_t c : v.colour)
            out.U8(c);
        out.F32(v.u);
        out.F32(v.v);
        // The weight count also governs the bone numbers: missing numbers are filled with 0 and
        // surplus ones are dropped, so both runs have the length that was written. A vertex takes
        // 37 bytes plus 6 per weight.
        out.U8(static_cast<uint8_t>(v.weights.size()));
        for (size_t i = 0; i < v.weights.size(); ++i)
            out.U16(i < v.boneNumbers.size() ? v.boneNumbers[i] : 0);
        for (float w : v.weights)
            out.F32(w);
    }
    out.U16(static_cast<uint16_t>(part.indices.size()));
    for (uint16_t index : part.indices)
        out.U16(index);
    // These are the lengths that divide the index run above into strips, so they should add up to
    // the number of indexes.
    out.U16(static_cast<uint16_t>(part.strips.size()));
    for (uint16_t strip : part.strips)
        out.U16(strip);
}

// Writes the frame and then, by recursion, its whole subtree depth first. The file has rotation
// before translation, the reverse of the order in the struct.
void WriteFrame(ByteWriter& out, const FmlFrame& frame) {
    out.FixedText(frame.name, 16);
    for (float f : frame.rotation)
        out.F32(f);
    for (float f : frame.translation)
        out.F32(f);
    out.U16(static_cast<uint16_t>(frame.meshes.size()));
    for (const FmlMesh& mesh : frame.meshes) {
        out.U16(mesh.material);
        out.U16(static_cast<uint16_t>(mesh.parts.size()));
        for (const FmlPart& part : mesh.parts)
            WritePart(out, part);
    }
    out.U16(static_cast<uint16_t>(frame.children.size()));
    for (const FmlFrame& child : frame.children)
        WriteFrame(out, child);
}

using V3 = std::array<float, 3>;

V3 Cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

std::vector<uint8_t> FmlBytes(const FmlModel& model) {
    ByteWriter out;
    out.U32(0);
    out.U32(0);
    out.U16(static_cast<uint16_t>(model.nameLists.size()));
    out.U16(static_cast<uint16_t>(model.materials.size()));
    out.U16(static_cast<uint16_t>(model.textureNames.size()));
    out.U16(model.headerValue);
    // Only the top-level frames are counted here; each frame stores the number of its own
    // children.
    out.U16(static_cast<uint16_t>(model.frames.size()));
    for (const auto& list : model.nameLists) {
        out.U16(static_cast<uint16_t>(list.size()));
        for (const std::string& name : list)
            out.FixedText(name, 16);
    }
    for (const FmlMaterial& m : model.materials) {
        out.FixedText(m.name, 16);
        out.U8(m.flags);
        for (const auto* colour : {&m.ambient, &m.diffuse, &m.specular}) {
            for (float f : *colour)
                out.F32(f);
        }
        out.F32(m.power);
        out.F32(m.alpha);
        out.U8(static_cast<uint8_t>(m.textures.size()));
        for (uint16_t t : m.textures)
            out.U16(t);
    }
    for (const std::string& name : model.textureNames)
        out.FixedText(name, 16);
    for (const FmlFrame& frame : model.frames)
        WriteFrame(out, frame);
    return std::move(out.Data());
}

// Each axis of low must not exceed that of high: a negative half size would mirror the faces away
// from their normals. The corners are not shared between faces, since each face needs its own
// normal and uv.
FmlPart FmlBoxPart(V3 low, V3 high, std::vector<uint16_t> bones) {
    FmlPart part{bones};
    const V3 centre = {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2};
    const V3 half = {(high[0] - low[0]) / 2, (high[1] - low[1]) / 2, (high[2] - low[2]) / 2};
    const V3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    // The weights of a vertex sum to 1, so two bones get 0.5 each. The test for no bones avoids a
    // division by zero.
    std::vector<float> weights(bones.size(), bones.empty() ? 0.0f : 1.0f / bones.size());
    // A vertex names a bone by its place in the part's own bone list, not by its number in the
    // model's name list, so these simply count from 0.
    std::vector<uint16_t> numbers(bones.size());
    for (size_t i = 0; i < bones.size(); ++i)
        numbers[i] = static_cast<uint16_t>(i);
    for (const V3& n : normals) {
        // Up must not be parallel to the normal, or the cross product would be zero and the face
        // would collapse to a line. The top and bottom faces therefore use Z.
        const V3 up = n[1] != 0 ? V3{0, 0, 1} : V3{0, 1, 0};
        // Seen from outside, looking along -n: right = up x forward.
        const V3 right = Cross(up, {-n[0], -n[1], -n[2]});
        // Lower left, upper left, lower right, upper right: in this order four indexes form a
        // strip of two triangles that covers the face.
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        const uint16_t first = static_cast<uint16_t>(part.vertices.size());
        for (const auto& c : corners) {
            FmlVertex v;
            for (int k = 0; k < 3; ++k) {
                // All three directions lie along axes, so scaling each component by that axis's
                // half size is enough. For a box from 0 to 2 and normal (0, 0, -1), right is (1,
                // 0, 0) and the first corner lands at (0, 0, 0).
                v.position[k] =
                    centre[k] + n[k] * half[k] + right[k] * c[0] * half[k] + up[k] * c[1] * half[k];
            }
            v.normal = n;
            v.u = c[0] < 0 ? 0.0f : 1.0f;
            v.v = c[1] < 0 ? 1.0f : 0.0f;
            v.boneNumbers = numbers;
            v.weights = weights;
            part.vertices.push_back(v);
        }
        for (uint16_t i = 0; i < 4; ++i)
            part.indices.push_back(static_cast<uint16_t>(first + i));
        part.strips.push_back(4);
    }
    return part;
}

}  // namespace datakit
