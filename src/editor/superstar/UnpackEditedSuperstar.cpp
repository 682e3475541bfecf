/*
 * Fills the working wrestler from one record of the edit save, the reverse of the packing done
 * when saving. The block overload first gets a checked copy of the record and hands it to the
 * other overload, which unpacks profile, abilities with moves, and appearance in turn. The
 * appearance is put together from three parts of the record: the part triples, the head-and-extras
 * record and the bone scales.
 */
#include "editor/superstar/UnpackEditedSuperstar.h"

#include <algorithm>

#include "editor/superstar/AppearanceTables.h"

namespace bex {

namespace {

template <size_t N>
void CopyText(const EditedSuperstarRecord& r, size_t offset, std::array<char, N>& field,
              std::array<char, N>& backup) {
    // Takes the full field width, so the text's terminator must lie within those N bytes of the
    // record.
    std::copy_n(r.Bytes().begin() + static_cast<long>(offset), N, field.begin());
    // The backup starts equal to the text, so undo returns to what was loaded.
    backup = field;
}

void UnpackProfile(WorkingWrestler& w, const EditedSuperstarRecord& r) {
    using namespace edit_record;
    CopyText(r, kName, w.profile.name, w.profileBackup.name);
    CopyText(r, kShortName, w.profile.shortName, w.profileBackup.shortName);
    CopyText(r, kNickname, w.profile.nickname, w.profileBackup.nickname);
    w.nicknameIndex = r.NicknameIndex();
    w.gender = r.Gender();
    w.pictureId = r.PictureId();
    w.pictureCopy = r.PictureId();
    // Only the saved entries are replaced; the rest of the two six-entry arrays keep their values.
    for (int i = 0; i < kRelated; ++i) {
        w.relatedIds[static_cast<size_t>(i)] = r.Related(i);
        w.relationKinds[static_cast<size_t>(i)] = r.Relation(i);
    }
    CopyText(r, kFaction, w.profile.faction, w.profileBackup.faction);
    for (int i = 0; i < kSignBoardCount; ++i)
        w.signBoards[static_cast<size_t>(i)] = r.ScreenPicture(i);
    // The record counts voices from 0 and the editor from 1, so a stored 9 becomes 10.
    w.voice = static_cast<uint8_t>(r.VoiceType() + 1);
}

void UnpackAbilitiesAndMoves(WorkingWrestler& w, const EditedSuperstarRecord& r) {
    for (int i = 0; i < edit_record::kAbilityCount; ++i)
        w.abilities[static_cast<size_t>(i)] = r.Ability(i);
    w.heightFeet = static_cast<uint8_t>(r.HeightFeet());
    w.heightInches = r.HeightInches();
    w.weightLbs = static_cast<uint16_t>(r.Weight());
    w.remainingPoints = r.RemainingPoints();
    w.pointBudget = r.PointBudget();
    for (int i = 0; i < edit_record::kMoveCount; ++i)
        w.moveIds[static_cast<size_t>(i)] = r.MoveId(i);
    for (int i = 0; i < edit_record::kEntranceCount; ++i)
        w.entranceBytes[static_cast<size_t>(i)] = r.Entrance(i);
}

void UnpackAppearance(WorkingWrestler& w, const EditedSuperstarRecord& r) {
    // The stored flag is 0 or 1, the editor's body set 1 or 2.
    w.bodyGender = static_cast<uint8_t>(r.BodyGenderFlag() + 1);
    w.bodyByte = r.SkinType();
    const HeadAndExtrasRecord extras = r.HeadAndExtras();
    const BoneScaleRecord scales = r.BoneScales();
    for (int slot = 0; slot < kAppearancePartSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        const int triple = kPartSlotTriple[s];
        // A negative entry means the slot has no triple in the body codes, so its model and
        // texture come from the extras. Its colour is not set here; the extras' colours are handed
        // out by the loop over kHeadItemBlocks below.
        if (triple < 0) {
            w.partModels[s] = extras.partModels[s];
            w.partTextures[s] = extras.partTextures[s];
            continue;
        }
        const auto codes = r.PartTriple(triple);
        w.partModels[s] = codes[0];
        w.partTextures[s] = codes[1];
        // The wrestler keeps colours per item block, not per part slot, so the triple's third byte
        // goes to the block that belongs to the slot.
        w.itemBlocks[static_cast<size_t>(PartSlotItemBlock(slot))].colour = codes[2];
    }
    for (size_t h = 0; h < kHeadItemBlocks.size(); ++h)
        w.itemBlocks[static_cast<size_t>(kHeadItemBlocks[h])].colour = extras.colours[h];
    // The table gives the bone triple each item block reads its scale from.
    for (size_t b = 0; b < w.itemBlocks.size(); ++b)
        w.itemBlocks[b].scale = scales.bones[static_cast<size_t>(kItemBlockScaleTriple[b])];
    w.scaleBackup = scales.bones[0];
    w.accessories = extras.accessories;
}

}  // namespace

void UnpackEditedSuperstar(WorkingWrestler& wrestler, const EditedSuperstarBlock& block, int slot,
                           const EditMoveHeaders* moveHeaders) {
    UnpackEditedSuperstar(wrestler, CheckedEditRecord(block, slot, moveHeaders));
}

void UnpackEditedSuperstar(WorkingWrestler& wrestler, const EditedRecordBytes& checked) {
    const EditedSuperstarRecord record(checked);
    UnpackProfile(wrestler, record);
    UnpackAbilitiesAndMoves(wrestler, record);
    UnpackAppearance(wrestler, record);
}

}  // namespace bex
