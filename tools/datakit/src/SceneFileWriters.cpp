/*
 * Builds scene headers, effects, camera tracks, performer scripts and face lists in memory and
 * returns them as bytes or text; nothing here touches the disk. The binary writers append front to
 * back, with counts and packed name lengths placed ahead of the data they describe, so the order
 * of the calls is the format. Flags and overrides in the descriptions can make the output
 * contradict its own contents, with a wrong magic, a missing marker or a count that differs from
 * the rows written.
 */
#include "SceneFileWriters.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {

// The largest length that fits the 4 bits a packed length gets.
constexpr size_t kMaxName = 15;

uint32_t NameLength(const std::string& name) {
    if (name.size() > kMaxName) throw std::runtime_error("scene name too long: " + name);
    return static_cast<uint32_t>(name.size());
}

// Pads with NULs or cuts to exactly the given length. Passing the name's own size writes it with
// no terminator, so a reader depends on the stored length.
void Name(ByteWriter& out, const std::string& name, size_t length) {
    std::string field = name;
    field.resize(length, '\0');
    out.Bytes({reinterpret_cast<const uint8_t*>(field.data()), field.size()});
}

// A bad magic is four X bytes, so the file keeps its size and later offsets.
void Magic(ByteWriter& out, const char* magic, bool bad) {
    for (int i = 0; i < 4; ++i)
        out.U8(static_cast<uint8_t>(bad ? 'X' : magic[i]));
}

// Stream formatting drops trailing zeros, giving "2" and "1.5" where std::to_string would give
// "2.000000" and "1.500000".
std::string SceneNumber(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

}  // namespace

// Stores the value low byte first: 0x1234 at offset 10 puts 0x34 in byte 10 and 0x12 in byte 11.
// An offset outside the array throws std::out_of_range.
void SetLightField(std::array<uint8_t, 84>& light, int offset, uint16_t value) {
    light.at(static_cast<size_t>(offset)) = static_cast<uint8_t>(value & 0xFF);
    light.at(static_cast<size_t>(offset) + 1) = static_cast<uint8_t>(value >> 8);
}

std::vector<uint8_t> SceneHeaderBytes(const SceneHeaderFile& file) {
    ByteWriter out;
    Magic(out, "WSCN", file.badMagic);
    for (int i = 0; i < 8; ++i)
        out.U8(0);
    uint16_t lengths = 0;
    // One nibble per name, the first lowest: lengths 5, 3, 0 and 2 pack to 0x2035.
    for (int i = 0; i < 4; ++i)
        lengths |= static_cast<uint16_t>(NameLength(file.names[static_cast<size_t>(i)]) << (4 * i));
    out.U16(lengths);
    for (const std::string& name : file.names)
        Name(out, name, name.size());
    out.Bytes(file.light);
    out.U16(file.flags);
    return std::move(out.Data());
}

// Unlike the standalone header this has no magic and no lengths, as each name takes a fixed 16
// bytes.
std::vector<uint8_t> InlineSceneHeaderBytes(const SceneHeaderFile& file) {
    ByteWriter out;
    out.U16(0);
    for (const std::string& name : file.names) {
        // Called only for its check: at most 15 characters leaves at least one NUL in the 16-byte
        // field.
        NameLength(name);
        Name(out, name, 16);
    }
    out.Bytes(file.light);
    out.U16(file.flags);
    return std::move(out.Data());
}

std::vector<uint8_t> EffectBytes(const EffectFile& file) {
    ByteWriter out;
    Magic(out, "WEFF", file.badMagic);
    for (int i = 0; i < 8; ++i)
        out.U8(0);
    uint32_t cameraLength = 0;
    // All camera names share one stored length, that of the longest, and shorter ones are padded
    // to it. "cam1" beside "camera2" is written as 7 bytes with three NULs.
    for (const std::string& camera : file.cameras)
        cameraLength = std::max(cameraLength, NameLength(camera));
    const uint32_t lengths = NameLength(file.nameA) | NameLength(file.nameB) << 4 |
                             NameLength(file.nameC) << 8 | cameraLength << 12 |
                             NameLength(file.spare) << 16 | NameLength(file.prop) << 20;
    out.U32(lengths);
    // A negative override means the real count. Any other value changes only the stored count, not
    // the camera names written below.
    const int cameraCount = file.cameraCountOverride >= 0 ? file.cameraCountOverride
                                                          : static_cast<int>(file.cameras.size());
    if (cameraCount > 15 || file.sounds.size() > 15 || file.values.size() > 15 ||
        file.flashes.size() > 15)
        throw std::runtime_error("effect file: a count does not fit its 4 bits");
    // Two cameras, one sound, no values and three flashes pack to 0x3012.
    out.U16(static_cast<uint16_t>(cameraCount | file.sounds.size() << 4 | file.values.size() << 8 |
                                  file.flashes.size() << 12));
    Name(out, file.nameA, file.nameA.size());
    Name(out, file.nameB, file.nameB.size());
    Name(out, file.nameC, file.nameC.size());
    // The spare name takes the place of the camera names, so its characters are written only when
    // there are none.
    if (file.cameras.empty()) {
        Name(out, file.spare, file.spare.size());
    } else {
        for (const std::string& camera : file.cameras)
            Name(out, camera, cameraLength);
    }
    Name(out, file.prop, file.prop.size());
    for (uint16_t frame : {file.endFrame, file.performerStart, file.rivalOn, file.rivalOff,
                           file.musicStart, file.announcerStart})
        out.U16(frame);
    for (const SoundEventRow& e : file.sounds) {
        out.U16(e.start);
        out.U16(e.stop);
        out.U32(e.id);
    }
    // Rows are packed without alignment: 6 bytes here, 8 for a sound.
    for (const ValueEventRow& e : file.values) {
        out.U16(e.frame);
        out.U32(e.value);
    }
    for (uint16_t frame : file.flashes)
        out.U16(frame);
    return std::move(out.Data());
}

std::vector<uint8_t> CameraBytes(const CameraFile& file) {
    ByteWriter out;
    Magic(out, "WCAM", file.badMagic);
    for (int i = 0; i < 12; ++i)
        out.U8(0);
    // The key counts of all tracks and switches come before the first key, so the keys themselves
    // run on with no separators, 14 bytes for a camera key and 4 for a switch key.
    for (const auto& track : file.tracks)
        out.U16(static_cast<uint16_t>(track.size()));
    for (const auto& track : file.switches)
        out.U16(static_cast<uint16_t>(track.size()));
    for (const auto& track : file.tracks) {
        for (const CameraKeyRow& key : track) {
            out.U16(key.frame);
            out.F32(key.value);
            out.F32(key.inTangent);
            out.F32(key.outTangent);
        }
    }
    for (const auto& track : file.switches) {
        for (const SwitchKeyRow& key : track) {
            out.U16(key.on);
            out.U16(key.off);
        }
    }
    return std::move(out.Data());
}

// Each performer is a Start line, its motion lines and a closing EOF line, so EOF ends one
// performer, not the text. The override changes only the CharaNum line.
std::string PerformerScriptText(const PerformerScript& script) {
    std::string text = "// entrance walk\n";
    if (!script.noMarker) text += "ENTERMOTIONDATA\n";
    const int count = script.countOverride >= 0 ? script.countOverride
                                                : static_cast<int>(script.performers.size());
    text += "CharaNum," + std::to_string(count) + "\n";
    for (const PerformerScriptEntry& performer : script.performers) {
        text +=
            "Start," + SceneNumber(performer.startX) + "," + SceneNumber(performer.startZ) + "\n";
        for (const PerformerMotionLine& line : performer.motions) {
            text += line.motion + "," + std::to_string(line.ground) + "," +
                    std::to_string(line.blend) + "\n";
        }
        text += "EOF\n";
    }
    return text;
}

// Counts nest: entries first, then the tracks of each entry, then the keys of each track, each
// count just ahead of what it counts. An empty list is a single zero count.
std::vector<uint8_t> FaceListBytes(const std::vector<FaceEntry>& entries) {
    ByteWriter out;
    out.I32(static_cast<int32_t>(entries.size()));
    for (const FaceEntry& entry : entries) {
        out.I32(static_cast<int32_t>(entry.size()));
        for (const auto& track : entry) {
            out.I32(static_cast<int32_t>(track.size()));
            for (const FaceKeyRow& key : track) {
                out.U8(key.value);
                // Fills the byte between the value and the 16-bit start, making each key 6 bytes.
                out.U8(0);
                out.U16(key.start);
                out.U16(key.length);
            }
        }
    }
    return std::move(out.Data());
}

}  // namespace datakit
