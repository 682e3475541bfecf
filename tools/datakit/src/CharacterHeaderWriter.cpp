/*
 * Serialises character descriptions into fixed-size binary records, where the order of the write
 * calls is the layout on disk. One function builds and length-checks a single record, and the
 * other joins the records in list order, so an empty list gives no bytes.
 */
#include "CharacterHeaderWriter.h"

#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

std::vector<uint8_t> CharacterHeaderBytes(const CharacterHeaderDescription& header) {
    ByteWriter out;
    out.Bytes(header.leadingBytes);
    out.FixedText(header.displayName, 60);
    out.FixedText(header.secondName, 62);
    out.FixedText(header.skeleton, 50);
    for (const std::string& model : header.models)
        out.FixedText(model, 50);
    out.FixedText(header.collision, 50);
    out.FixedText(header.motionHeaders, 50);
    out.U8(static_cast<uint8_t>(header.loadingPose));
    out.Bytes(header.middleBytes);
    out.FixedText(header.script, 50);
    out.U8(header.kind);
    out.U8(static_cast<uint8_t>(header.heightFeet));
    out.U8(static_cast<uint8_t>(header.heightInches));
    out.U16(static_cast<uint16_t>(header.weightLbs));
    out.FixedText(header.voiceType, 10);
    out.Bytes(header.abilities);
    out.Bytes(header.entranceItems);
    out.Bytes(header.matchItems);
    out.Bytes(header.relatedIds);
    out.Bytes(header.relations);
    // The widths above add up to 862, with the five models taking 250 of them. A changed width
    // must go together with kCharacterHeaderSize; swapping two fields of equal width would pass
    // unnoticed.
    if (out.Size() != kCharacterHeaderSize) throw std::logic_error("character header layout");
    return std::move(out.Data());
}

std::vector<uint8_t> CharacterHeaderFileBytes(
    const std::vector<CharacterHeaderDescription>& headers) {
    std::vector<uint8_t> bytes;
    for (const CharacterHeaderDescription& header : headers) {
        const std::vector<uint8_t> record = CharacterHeaderBytes(header);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

}  // namespace datakit
