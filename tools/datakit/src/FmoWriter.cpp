/*
 * Writes a motion as a header of length and track count, followed by one block per bone track.
 */
#include "FmoWriter.h"

#include "DataWriter.h"

namespace datakit {

std::vector<uint8_t> FmoBytes(const FmoMotion& motion) {
    ByteWriter out;
    out.U32(0);
    out.U32(0);
    out.U16(motion.length);
    out.U16(static_cast<uint16_t>(motion.tracks.size()));
    for (const FmoTrack& track : motion.tracks) {
        out.FixedText(track.bone, 16);
        // All six key counts come before the first key, so an empty channel still takes its two
        // bytes. Each key then adds 12 bytes.
        for (const auto& keys : track.channels)
            out.U16(static_cast<uint16_t>(keys.size()));
        for (const auto& keys : track.channels) {
            for (const FmoKey& key : keys) {
                out.U32(key.frame);
                out.F32(key.value);
                out.F32(key.slope);
            }
        }
    }
    return std::move(out.Data());
}

}  // namespace datakit
