/*
 * Decodes the fixed-size light record into named fields, one 16-bit read per field at a fixed
 * offset. Colour and brightness indexes pass through a clamp and leave a debug line when they are
 * too large. Modes, speeds and the flash preset are taken raw, so whoever uses them has to cope
 * with any value.
 */
#include "arena/hall/HallLightRecord.h"

#include <string>

#include "arena/hall/HallColours.h"
#include "common/DebugText.h"

namespace bex {

namespace {

class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t, HallLightRecord::kBytes> bytes)
        : bytes_(bytes) {}

    uint16_t Field(size_t offset) const {
        // The low byte comes first: bytes 0x2C, 0x01 give 0x012C, which is 300.
        return static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }

    // An index past its table picks the table's last entry.
    uint16_t Index(size_t offset, size_t tableSize, const std::string& field) const {
        const uint16_t value = Field(offset);
        // With the five brightness entries, an index of 9 is logged and becomes 4; an index of 4
        // passes unchanged. The table must not be empty, or tableSize - 1 would wrap.
        if (value < tableSize) return value;
        const auto last = static_cast<uint16_t>(tableSize - 1);
        DebugLine("HallLightRecord: %s is %u, using %u", field.c_str(), value, last);
        return last;
    }
    uint16_t Preset(size_t offset, const std::string& field) const {
        return Index(offset, kHallColourPresets.size(), field);
    }

private:
    std::span<const uint8_t, HallLightRecord::kBytes> bytes_;
};

}  // namespace

HallLightRecord ReadHallLightRecord(std::span<const uint8_t, HallLightRecord::kBytes> bytes) {
    const RecordReader in(bytes);
    HallLightRecord record;
    record.loopMode = in.Field(0);
    record.loopSpeed = in.Field(2);
    // Nine colours take offsets 4, 6 and so on up to 20, which is why the next field starts at 22.
    for (size_t i = 0; i < record.loopColours.size(); ++i)
        record.loopColours[i] = in.Preset(4 + 2 * i, "loop colour " + std::to_string(i));
    record.stageLampMode = in.Field(22);
    record.stageLampSpeed = in.Field(24);
    record.stageLampColour = in.Preset(26, "stage lamp colour");
    // The offsets are not contiguous from here on: bytes 28 to 31, 34 to 37, 40 to 43 and 68 to 71
    // are not read.
    record.wallColourA = in.Preset(32, "wall lamp colour A");
    record.wallColourB = in.Preset(38, "wall lamp colour B");
    record.wallColourC = in.Preset(44, "wall lamp colour C");
    record.spriteMode = in.Field(46);
    record.spriteSpeed = in.Field(48);
    record.spriteColour = in.Preset(50, "sprite colour");
    record.matLampMode = in.Field(52);
    record.matLampSpeed = in.Field(54);
    record.matColourA = in.Preset(56, "mat lamp colour A");
    record.matColourB = in.Preset(58, "mat lamp colour B");
    record.brightness = in.Index(60, kHallBrightness.size(), "hall brightness");
    record.crowdMode = in.Field(62);
    record.crowdSpeed = in.Field(64);
    record.crowdColour = in.Preset(66, "crowd light colour");
    record.fogColour = in.Preset(72, "fog colour");
    record.sweepMode = in.Field(74);
    record.characterLightMode = in.Field(76);
    record.characterLightSpeed = in.Field(78);
    record.characterLightColour = in.Preset(80, "character light colour");
    // This read uses bytes 82 and 83, the last two of the record.
    record.flashPreset = in.Field(82);
    return record;
}

}  // namespace bex
