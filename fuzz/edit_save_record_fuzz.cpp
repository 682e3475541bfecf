// Any edit-save image, padded or cut to 7696 bytes, through the checked read, the editor's
// unpack and its packing of one slot: a checked record checks clean again, packing writes only
// the directory and the slot's record, and a packed record unpacks and packs to itself. Input:
// the slot (a byte, taken modulo 16), then the image.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSeeds.h"
#include "SaveWriter.h"
#include "common/DebugText.h"
#include "editor/superstar/ResetWorkingWrestler.h"
#include "editor/superstar/SaveEditedSuperstar.h"
#include "editor/superstar/UnpackEditedSuperstar.h"
#include "engine/motion/EditMoves.h"

namespace {

// Takes one slot of a save image from raw bytes to a working wrestler and back, twice. The first
// pass checks the record, unpacks it and packs it into a copy of the image; the second unpacks
// that packed copy and packs it again, and the two results must match byte for byte. The input
// image is kept unchanged beside them as the baseline for finding writes outside the slot. Seeds
// carry the slot byte in front of the image, where the entry point reads it.
constexpr size_t kImage = bex::EditedSuperstarBlock::kBytes;
using Image = std::array<uint8_t, kImage>;

datakit::EditedSuperstarDescription Everything() {
    datakit::EditedSuperstarDescription d;
    d.name = std::string(21, 'N');
    d.faction = "FACTION";
    d.nicknameIndex = 189;
    d.gender = 3;
    d.relatedIds = {0, 46, 47, 255};
    d.relationKinds = {0, 1, 2, 3};
    d.signBoards = {0, 255, 256, 0xFFFF};
    d.voice = 10;
    d.bodyGender = 1;
    d.skinType = 3;
    for (size_t t = 0; t < d.partTriples.size(); ++t)
        d.partTriples[t] = {static_cast<uint8_t>(t), static_cast<uint8_t>(t + 1), 9};
    // The subtraction is done in size_t and wraps for small i, and the cast keeps the low byte: i
    // = 0 gives -100, i = 1 gives -95.
    for (size_t i = 0; i < d.boneScales.size(); ++i)
        d.boneScales[i] = static_cast<int8_t>(i * 5 - 100);
    d.abilities.fill(10);
    d.heightFeet = 9;
    d.heightInches = 3;
    d.weightLbs = 603;
    d.remainingPoints = 186;
    for (size_t i = 0; i < d.moveIds.size(); ++i)
        d.moveIds[i] = static_cast<uint16_t>(i);
    for (size_t e = 0; e < d.entranceBytes.size(); ++e)
        d.entranceBytes[e] = static_cast<uint8_t>(e * 3);
    d.headAndExtras = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 1, 2, 3, 4, 9, 8, 7, 6};
    return d;
}

// Whole ranges compared at once: a byte-by-byte loop here would cost more than the code under
// test.
bool SameBytes(const Image& a, const Image& b, size_t from, size_t to) {
    // Needs from <= to, because the length is an unsigned difference. Equal bounds compare nothing
    // and count as the same.
    return std::memcmp(a.data() + from, b.data() + from, to - from) == 0;
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::EditedSuperstarDescription plain;
    plain.name = "PLAIN";
    datakit::EditSaveDescription save;
    save.Place(0, plain);
    save.Place(5, Everything());
    save.slotDates[5] = {26, 12, 14, 19, 0, 0};
    save.leadingBytes = {1, 2, 3, 4};
    save.reserved461 = 7;
    save.trailingBytes = {8, 9};
    const std::vector<uint8_t> full = datakit::EditSaveBytes(save);
    auto inSlot = [](uint8_t slot, std::vector<uint8_t> image) {
        image.insert(image.begin(), slot);
        return image;
    };
    return {inSlot(0, full),
            inSlot(5, full),
            inSlot(15, full),
            inSlot(0, std::vector<uint8_t>(full.begin(), full.begin() + 1000)),
            inSlot(3, std::vector<uint8_t>(kImage, 0xFF)),
            inSlot(9, std::vector<uint8_t>(kImage, 0x80)),
            {}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        bex::SetDebugSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    static const bex::EditMoveHeaders headers = [] {
        bex::EditMoveHeaders h;
        // Each move table gets its own count, 0 for table 0, 7 for table 1, 14 for table 2, so the
        // check has an empty table to deal with too.
        for (size_t t = 0; t < h.counts.size(); ++t)
            h.counts[t] = static_cast<uint16_t>(t * 7);
        return h;
    }();
    // The slot byte must exist before it is read, and size - 1 below would wrap to a huge count on
    // empty input.
    if (size == 0) return 0;
    const int slot = data[0] % bex::EditedSuperstarBlock::kSlots;
    Image image{};
    std::copy_n(data + 1, std::min(size - 1, kImage), image.begin());
    const Image read = image;
    const std::array<uint16_t, 84> moves{};
    const std::array<uint8_t, 49> entrance{};
    const std::array<uint8_t, 6> date = {26, 1, 2, 3, 4, 5};

    const bex::EditedSuperstarBlock block(read);
    const bex::EditedRecordBytes checked = bex::CheckedEditRecord(block, slot, &headers);
    // The first check may alter a bad record, but a second one over its result must change
    // nothing.
    if (bex::CheckedEditRecord(checked, "again", slot, &headers) != checked) std::abort();

    bex::WorkingWrestler wrestler;
    // Both wrestlers start from the same zeroed moves and entrance, so a field the unpack leaves
    // alone cannot make the two packings differ.
    bex::ResetWorkingWrestler(wrestler, {moves, entrance});
    bex::UnpackEditedSuperstar(wrestler, checked);
    bex::SlotDirectoryMirror mirror;
    std::copy_n(read.begin() + 4, mirror.bytes.size(), mirror.bytes.begin());
    Image packed = read;
    if (!bex::SaveEditedSuperstar(wrestler, mirror, slot, packed, date)) std::abort();
    // Past the directory (bytes 4 to 460) every record follows it.
    const size_t record = bex::EditedSuperstarBlock::RecordOffset(slot);
    // The record < 461 test comes first because the range from 461 to record would otherwise have
    // a wrapped length. For a record at 461 that range is empty, and the bytes free to change are
    // 4 to 460 and 461 to 911.
    if (record < 461 || !SameBytes(packed, read, 0, 4) || !SameBytes(packed, read, 461, record) ||
        !SameBytes(packed, read, record + 451, kImage))
        std::abort();

    bex::WorkingWrestler again;
    bex::ResetWorkingWrestler(again, {moves, entrance});
    bex::UnpackEditedSuperstar(again, bex::EditedSuperstarBlock(packed), slot, &headers);
    Image repacked = packed;
    bex::SaveEditedSuperstar(again, mirror, slot, repacked, date);
    if (repacked != packed) std::abort();
    return 0;
}
