/*
 * Packs the working wrestler into the edit-save image in memory. The profile and abilities go
 * first into staging arrays laid out like their parts of the record, then the body records are
 * built from the appearance, and WriteRecord copies all of them into the slot's record. The
 * directory mirror is updated on the way and copied whole into the image, so it must already hold
 * the other slots' entries.
 */
#include "editor/superstar/SaveEditedSuperstar.h"

#include <algorithm>
#include <cstring>

#include "common/DebugText.h"
#include "editor/superstar/BodyRecords.h"
#include "frontend/menu/SaveTimestamp.h"

namespace bex {

namespace {

using namespace edit_record;

constexpr char kTag[] = "KOFD1130";
constexpr uint8_t kLastPicture = 79;

// A picture outside the superstar pictures would mark the written slot empty.
uint8_t PackedPicture(uint8_t picture) {
    // 79 stays 79, while 80 or 100 (the mirror's empty mark) becomes 0.
    return picture <= kLastPicture ? picture : 0;
}

void PutU16(uint8_t* at, uint16_t value) {
    // Low byte first: 300 (0x012C) is stored as 0x2C, 0x01.
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

template <size_t N>
void PutText(std::span<uint8_t> staging, size_t offset, const std::array<char, N>& text) {
    // Copies the whole field, including the bytes after the terminator.
    std::memcpy(staging.data() + offset, text.data(), N);
}

// Record bytes 0..85; 75 and 85 are never set.
void StageProfile(WorkingWrestler& w) {
    auto& s = w.profileStaging;
    PutText(s, kName, w.profile.name);
    PutText(s, kShortName, w.profile.shortName);
    PutText(s, kNickname, w.profile.nickname);
    s[kNicknameIndex] = w.nicknameIndex;
    s[kGender] = w.gender;
    s[kPictureId] = PackedPicture(w.pictureId);
    // The wrestler holds six entries, but the record has room for the first kRelated only.
    std::copy_n(w.relatedIds.begin(), kRelated, s.begin() + kRelatedIds);
    std::copy_n(w.relationKinds.begin(), kRelated, s.begin() + kRelationKinds);
    PutText(s, kFaction, w.profile.faction);
    for (size_t i = 0; i < w.signBoards.size(); ++i)
        PutU16(s.data() + kSignBoards + 2 * i, w.signBoards[i]);
    // 1..10 is stored as 0..9; a voice of 0 would wrap to 255.
    s[kVoice] = static_cast<uint8_t>(w.voice - 1);
}

// Record bytes 196..215.
void StageAbilities(WorkingWrestler& w) {
    auto& s = w.abilityStaging;
    std::copy(w.abilities.begin(), w.abilities.end(), s.begin());
    // The staging array begins at record byte kAbilities, so that offset is taken off each record
    // position.
    s[kHeightFeet - kAbilities] = w.heightFeet;
    s[kHeightInches - kAbilities] = w.heightInches;
    PutU16(s.data() + (kWeightLbs - kAbilities), w.weightLbs);
    s[kRemainingPoints - kAbilities] = w.remainingPoints;
    s[kPointBudget - kAbilities] = w.pointBudget;
}

void UpdateDirectory(const WorkingWrestler& w, SlotDirectoryMirror& mirror, int slot,
                     const std::array<uint8_t, edit_block::kDateBytes>& date) {
    // sizeof counts the terminator, so nine bytes are written.
    std::memcpy(mirror.bytes.data(), kTag, sizeof kTag);
    mirror.bytes[SlotDirectoryMirror::kStatuses + static_cast<size_t>(slot)] =
        PackedPicture(w.pictureId);
    // The name's last byte in the mirror is left alone; it is 0 after Clear and so ends even a
    // name that fills the other bytes.
    std::memcpy(mirror.Name(slot).data(), w.profile.name.data(), edit_block::kNameBytes - 1);
    std::copy(date.begin(), date.end(), mirror.Date(slot).begin());
}

void WriteRecord(const WorkingWrestler& w, std::span<uint8_t, kBytes> r) {
    std::copy(w.profileStaging.begin(), w.profileStaging.end(), r.begin());
    WriteBodyPartCodes(w.bodyPartCodes, r.subspan<kBodyPartCodes, 56>());
    WriteBoneScales(w.boneScales, r.subspan<kBoneScales, BoneScaleRecord::kBytes>());
    std::copy(w.abilityStaging.begin(), w.abilityStaging.end(), r.begin() + kAbilities);
    for (size_t i = 0; i < w.moveIds.size(); ++i)
        PutU16(r.data() + kMoveIds + 2 * i, w.moveIds[i]);
    std::copy(w.entranceBytes.begin(), w.entranceBytes.end(), r.begin() + kEntranceBytes);
    WriteHeadAndExtras(w.headAndExtras, r.subspan<kHeadAndExtras, HeadAndExtrasRecord::kBytes>());
}

}  // namespace

bool SaveEditedSuperstar(WorkingWrestler& wrestler, SlotDirectoryMirror& mirror, int slot,
                         std::span<uint8_t, edit_block::kBytes> block,
                         const std::array<uint8_t, edit_block::kDateBytes>& date) {
    // Checked before any staging, so a refused slot leaves the wrestler and the mirror unchanged
    // too.
    if (slot < 0 || slot >= edit_block::kSlots) {
        DebugLine("Edit.bin: no slot %d to save into", slot);
        return false;
    }
    StageProfile(wrestler);
    StageAbilities(wrestler);
    // Fills the body codes, bone scales and head-and-extras that WriteRecord reads; without it the
    // record would get those of an earlier build.
    BuildBodyRecords(wrestler);
    UpdateDirectory(wrestler, mirror, slot, date);
    std::copy(mirror.bytes.begin(), mirror.bytes.end(), block.begin() + edit_block::kDirectory);
    // kBytes here is the size of one record, not edit_block::kBytes, the size of the image.
    WriteRecord(
        wrestler,
        block.subspan(edit_block::kRecords + kBytes * static_cast<size_t>(slot)).first<kBytes>());
    return true;
}

bool SaveEditedSuperstar(WorkingWrestler& wrestler, SlotDirectoryMirror& mirror, int slot,
                         std::span<uint8_t, edit_block::kBytes> block) {
    std::array<uint8_t, edit_block::kDateBytes> date{};
    GetSaveTimestamp(date.data());
    return SaveEditedSuperstar(wrestler, mirror, slot, block, date);
}

}  // namespace bex
