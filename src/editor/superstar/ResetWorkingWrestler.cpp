/*
 * Sets the working wrestler to the values a new superstar starts with and copies preset moves and
 * entrance into it. Both resets share one set of defaults and differ in the body set they pass and
 * in whether presets follow. The defaults zero the moves and entrance, so presets have to be
 * applied after them. The init reset leaves those zeros in place until ApplyWrestlerPresets is
 * called.
 */
#include "editor/superstar/ResetWorkingWrestler.h"

#include <algorithm>
#include <cstring>

namespace bex {

namespace {

constexpr char kNewText[] = "BEX";

template <size_t N>
void SetText(std::array<char, N>& field) {
    // The zero fill removes the old text and supplies the terminator, since only the three letters
    // are copied over it.
    field.fill(0);
    std::memcpy(field.data(), kNewText, sizeof kNewText - 1);
}

void SetTexts(ProfileTexts& texts) {
    SetText(texts.name);
    SetText(texts.shortName);
    SetText(texts.nickname);
    SetText(texts.faction);
}

void ResetDefaults(WorkingWrestler& w, uint8_t bodyGender) {
    SetTexts(w.profile);
    // The backup gets the same texts, so an undo on the name pages cannot bring back the previous
    // superstar's.
    SetTexts(w.profileBackup);
    w.editPosition = 0;
    w.editPositionSpare = 0;
    w.profileStaging.fill(0);

    w.nicknameIndex = 200;
    w.gender = 1;
    w.pictureId = 0;
    w.pictureCopy = 0;
    w.relatedIds = {0, 1, 2, 3, 255, 255};
    w.relationKinds.fill(2);
    w.signBoards.fill(256);
    w.voice = 1;
    w.allySlotCell = 20;
    w.signSlotCell = 20;
    w.cardView = 0;
    w.cardFlipCounter = 0;
    w.cardPosition = 0;

    w.abilityStaging.fill(0);
    w.abilities.fill(3);
    w.abilityPageFlags.fill(1);
    w.bodyGender = bodyGender;
    w.remainingPoints = 28;
    w.pointBudget = 70;
    w.heightFeet = 6;
    w.heightInches = 0;
    w.weightLbs = 300;
    w.scaleBackup.fill(0);
    w.bodyByte = 0;
    w.itemBlocks.fill(ItemBlock{});

    ClearAppearanceParts(w);
    w.bodyPartCodes = BodyPartCodes{};
    w.boneScales = BoneScaleRecord{};

    w.moveIds.fill(0);
    w.entranceBytes.fill(0);
    w.entranceBackup.fill(0);
    w.entranceSpare = 0;
    w.headAndExtras = HeadAndExtrasRecord{};
}

}  // namespace

void ClearAppearanceParts(WorkingWrestler& wrestler) {
    wrestler.partModels.fill(0);
    wrestler.partTextures.fill(0);
    wrestler.accessories.fill(kNoAccessory);
}

void ResetWorkingWrestler(WorkingWrestler& wrestler, const WrestlerPresetRows& presets) {
    ResetDefaults(wrestler, 1);
    ApplyWrestlerPresets(wrestler, presets);
}

void ResetWorkingWrestlerForInit(WorkingWrestler& wrestler) {
    // 0 is neither body set (1 male, 2 female), which marks the choice as still open.
    ResetDefaults(wrestler, 0);
}

void ApplyWrestlerPresets(WorkingWrestler& wrestler, const WrestlerPresetRows& presets) {
    std::copy(presets.moves.begin(), presets.moves.end(), wrestler.moveIds.begin());
    std::copy(presets.entrance.begin(), presets.entrance.end(), wrestler.entranceBytes.begin());
}

}  // namespace bex
