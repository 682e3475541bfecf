/*
 * Loads the firework tables from a binary file: first the positions, then fixed-size definition
 * records. Read fetches the bytes from the archive and hands them to Parse, which checks the size
 * once and then decodes field by field through ByteReader. Either failure leaves the object in its
 * default state, never holding data from an earlier load.
 */
#include "arena/effects/FireworkBase.h"

#include <span>
#include <vector>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

// Three four-byte floats for each position.
constexpr size_t kPositionBytes = FireworkBase::kPositions * 12;

Vec3 ReadVec3(ByteReader& in) {
    Vec3 v;
    v.x = in.F32();
    v.y = in.F32();
    v.z = in.F32();
    return v;
}

// One 208-byte record; the bytes between the fields are padding.
FireworkDefinition ReadDefinition(std::span<const uint8_t> record) {
    // The order of reads is the file layout, so a field added, dropped or moved shifts all that
    // follow. Each one-byte flag is followed by three skipped bytes to bring the next field back
    // to a multiple of four: emitter sits at byte 28 and pattern at 32. The reads add up to
    // exactly 208 bytes.
    ByteReader in(record);
    FireworkDefinition d;
    d.duration = in.F32();
    d.eventType = in.I32();
    d.eventA = in.F32();
    d.eventB = in.F32();
    d.eventC = in.F32();
    d.soundRow = in.I32();
    d.eventTime = in.F32();
    d.emitter = in.U8();
    in.Skip(3);
    d.pattern = in.I32();
    d.particleTextures = in.I32();
    d.maxParticles = in.I32();
    d.rate = in.I32();
    d.particleSize = in.F32();
    d.startColour = in.U32();
    d.endColour = in.U32();
    d.offset = ReadVec3(in);
    d.velocity = ReadVec3(in);
    d.acceleration = ReadVec3(in);
    d.spokeRadius = in.F32();
    d.spokeTurns = in.F32();
    d.sprites = in.U8();
    in.Skip(3);
    d.spriteTextures = in.I32();
    d.twoSprites = in.U8();
    in.Skip(3);
    d.spriteColour = in.U32();
    d.spriteWidth = in.F32();
    d.spriteHeight = in.F32();
    d.spritePivotX = in.F32();
    d.spritePivotY = in.F32();
    d.spriteCycle = in.F32();
    d.spriteLoops = in.I32();
    d.puffs = in.U8();
    in.Skip(3);
    d.puffTextures = in.I32();
    d.puffCount = in.I32();
    d.puffSize = in.F32();
    d.puffPivotX = in.F32();
    d.puffPivotY = in.F32();
    d.puffLife = in.F32();
    d.puffInterval = in.F32();
    d.puffMode = in.I32();
    d.flare = in.U8();
    in.Skip(3);
    d.flareCentre = in.U32();
    d.flareAxis = in.U32();
    d.flareDiagonal = in.U32();
    d.flareScale = in.F32();
    d.flareStar = in.F32();
    d.flareCurve = in.I32();
    return d;
}

}  // namespace

bool FireworkBase::Read(const char* path) {
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        *this = FireworkBase();
        DebugLine("HANABI:could not open EffectBaseFile[%s].\n", path);
        return false;
    }
    return Parse(bytes.data(), bytes.size(), path);
}

bool FireworkBase::Parse(const uint8_t* data, size_t size, const char* name) {
    *this = FireworkBase();
    // This one check covers all the reads below. A longer file is accepted and its extra bytes are
    // ignored.
    if (size < kFileBytes) {
        LoadFailed("FireworkBase: Load Failed  %s: %zu bytes, the tables need %zu", name, size,
                   kFileBytes);
        return false;
    }
    ByteReader in(std::span<const uint8_t>(data, kPositionBytes));
    for (Vec3& position : positions)
        position = ReadVec3(in);
    const uint8_t* record = data + kPositionBytes;
    for (FireworkDefinition& definition : definitions) {
        // Each record gets its own span and reader, so decoding starts at a record boundary
        // however many bytes the previous one used.
        definition = ReadDefinition({record, kDefinitionBytes});
        record += kDefinitionBytes;
    }
    return true;
}

}  // namespace bex
