/*
 * Serialises firework definitions, the file that holds them and the list of firings into fixed
 * binary layouts. The base file is built from the launch positions followed by the bytes of each
 * definition, while the list stands alone and refers to both by number. Fields are appended one by
 * one, so the order of the calls is the file layout. Size checks at the end catch a field that was
 * added, dropped or given another width.
 */
#include "FireworkFileWriters.h"

#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {

// A byte flag followed by the three padding bytes that align the next field.
void Flag(ByteWriter& out, uint8_t value) {
    out.U8(value);
    for (int i = 0; i < 3; ++i)
        out.U8(0);
}

void Floats(ByteWriter& out, const std::array<float, 3>& values) {
    for (float v : values)
        out.F32(v);
}

}  // namespace

std::vector<uint8_t> FireworkDefinitionBytes(const FireworkDefinition& d) {
    ByteWriter out;
    out.F32(d.duration);
    out.I32(d.eventType);
    out.F32(d.eventA);
    out.F32(d.eventB);
    out.F32(d.eventC);
    out.I32(d.soundRow);
    out.F32(d.eventTime);

    Flag(out, d.emitter);
    out.I32(d.pattern);
    out.I32(d.particleTextures);
    out.I32(d.maxParticles);
    out.I32(d.rate);
    out.F32(d.particleSize);
    out.U32(d.startColour);
    out.U32(d.endColour);
    Floats(out, d.offset);
    Floats(out, d.velocity);
    Floats(out, d.acceleration);
    out.F32(d.spokeRadius);
    out.F32(d.spokeTurns);

    Flag(out, d.sprites);
    out.I32(d.spriteTextures);
    Flag(out, d.twoSprites);
    out.U32(d.spriteColour);
    out.F32(d.spriteWidth);
    out.F32(d.spriteHeight);
    out.F32(d.spritePivotX);
    out.F32(d.spritePivotY);
    out.F32(d.spriteCycle);
    out.I32(d.spriteLoops);

    Flag(out, d.puffs);
    out.I32(d.puffTextures);
    out.I32(d.puffCount);
    out.F32(d.puffSize);
    out.F32(d.puffPivotX);
    out.F32(d.puffPivotY);
    out.F32(d.puffLife);
    out.F32(d.puffInterval);
    out.I32(d.puffMode);

    Flag(out, d.flare);
    out.U32(d.flareCentre);
    out.U32(d.flareAxis);
    out.U32(d.flareDiagonal);
    out.F32(d.flareScale);
    out.F32(d.flareStar);
    out.I32(d.flareCurve);
    // The blocks add up to 28 bytes of timing and event, 76 of emitter, 40 of sprites, 36 of puffs
    // and 28 of flare, 208 in all. Each flag counts as four bytes because of its padding.
    if (out.Size() != kFireworkDefinitionBytes) throw std::logic_error("firework definition size");
    return std::move(out.Data());
}

std::vector<uint8_t> FireworkBaseBytes(const FireworkBase& base) {
    ByteWriter out;
    for (const auto& position : base.positions)
        Floats(out, position);
    for (const FireworkDefinition& definition : base.definitions)
        out.Bytes(FireworkDefinitionBytes(definition));
    // 54 positions of 12 bytes and 110 definitions of 208 make 648 + 22880 = 23528 bytes.
    if (out.Size() != kFireworkBaseBytes) throw std::logic_error("firework definition file size");
    return std::move(out.Data());
}

std::vector<uint8_t> FireworkListBytes(const std::vector<FireworkListEntry>& entries) {
    ByteWriter out;
    // The count leads, then 12 bytes follow per entry, so two entries make 28 bytes. The
    // definition and position numbers are written as given, without a range check.
    out.I32(static_cast<int32_t>(entries.size()));
    for (const FireworkListEntry& e : entries) {
        out.I32(e.frame);
        out.I32(e.definition);
        out.I32(e.position);
    }
    return std::move(out.Data());
}

}  // namespace datakit
