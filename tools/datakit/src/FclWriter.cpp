/*
 * Writes a bone tree depth first: the header words and root count, then each bone directly
 * followed by its whole subtree.
 */
#include "FclWriter.h"

#include "DataWriter.h"

namespace datakit {

namespace {
void WriteBone(ByteWriter& out, const FclBone& bone) {
    out.FixedText(bone.name, 16);
    for (float f : bone.rotation)
        out.F32(f);
    for (float f : bone.translation)
        out.F32(f);
    // The count precedes the children because no end marker follows them; it tells a reader where
    // the subtree stops.
    out.U16(static_cast<uint16_t>(bone.children.size()));
    for (const FclBone& child : bone.children)
        WriteBone(out, child);
}
}  // namespace

std::vector<uint8_t> FclBytes(const std::vector<FclBone>& roots, uint16_t headerWord) {
    ByteWriter out;
    out.U32(0);
    out.U32(0);
    out.U16(headerWord);
    out.U16(static_cast<uint16_t>(roots.size()));
    for (const FclBone& root : roots)
        WriteBone(out, root);
    return std::move(out.Data());
}

}  // namespace datakit
