/*
 * Checks the two ways a working wrestler gets its values: a reset to the defaults of a new
 * superstar, and unpacking from a save record. The resets start from a wrestler holding old
 * values, so a field that is skipped shows up. The unpack tests build a save image from a
 * description whose numbers reveal their position, then check which triple each part slot and item
 * block read. The last test feeds values out of range and expects replacements.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SaveWriter.h"
#include "editor/superstar/ResetWorkingWrestler.h"
#include "editor/superstar/UnpackEditedSuperstar.h"
#include "engine/motion/EditMoves.h"

namespace bex {
namespace {

// strnlen stops at N, so a field filled to its last character, with no terminator, is still read
// within its bounds.
template <size_t N>
std::string Text(const std::array<char, N>& field) {
    return std::string(field.data(), strnlen(field.data(), N));
}

// Move preset rows as the list page and cursor pick them: row n holds moves n x 100 + slot.
struct Presets {
    // 32 rows make four list pages of eight, so Rows takes pages 0 to 3 and cursors 0 to 7.
    std::array<std::array<uint16_t, 84>, 32> moves{};
    std::array<uint8_t, 49> entrance{};
    Presets() {
        for (size_t row = 0; row < moves.size(); ++row)
            for (size_t slot = 0; slot < 84; ++slot)
                moves[row][slot] = static_cast<uint16_t>(row * 100 + slot);
        for (size_t e = 0; e < entrance.size(); ++e)
            entrance[e] = static_cast<uint8_t>(e % 2);
    }
    // Page 2 with cursor 3 picks row 2 x 8 + 3 = 19, whose ids run from 1900 to 1983.
    WrestlerPresetRows Rows(int listPage, int slotCursor) const {
        return {moves[static_cast<size_t>(listPage * 8 + slotCursor)], entrance};
    }
};

TEST(WorkingWrestlerTest, ResetSetsUpANewSuperstar) {
    WorkingWrestler w;
    // Left by an earlier superstar.
    w.abilities.fill(9);
    w.partModels.fill(4);
    w.itemBlocks[7].colour = 5;
    w.boneScales.bones[3] = {1, 2, 3};
    w.headAndExtras.accessories[0] = 7;
    w.appearanceUnlockMask[31] = 0x80;
    w.abilityPageBytes = {1, 2, 3, 4};
    const Presets presets;
    ResetWorkingWrestler(w, presets.Rows(2, 3));

    // The backup is reset along with the profile, so no text of the earlier superstar remains in
    // it.
    for (const ProfileTexts* texts : {&w.profile, &w.profileBackup}) {
        EXPECT_EQ(Text(texts->name), "BEX");
        EXPECT_EQ(Text(texts->shortName), "BEX");
        EXPECT_EQ(Text(texts->nickname), "BEX");
        EXPECT_EQ(Text(texts->faction), "BEX");
    }
    EXPECT_EQ(w.nicknameIndex, 200);
    EXPECT_EQ(w.gender, 1);
    EXPECT_EQ(w.pictureId, 0);
    EXPECT_EQ(w.relatedIds, (std::array<uint8_t, 6>{0, 1, 2, 3, 255, 255}));
    EXPECT_EQ(w.relationKinds, (std::array<uint8_t, 6>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(w.signBoards, (std::array<uint16_t, 4>{256, 256, 256, 256}));
    EXPECT_EQ(w.voice, 1);
    EXPECT_EQ(w.allySlotCell, 20);
    EXPECT_EQ(w.signSlotCell, 20);
    EXPECT_EQ(w.abilities, (std::array<uint8_t, 14>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    // Fourteen abilities at 3 cost 42 of the 70 points, which leaves 28.
    EXPECT_EQ(w.remainingPoints, 28);
    EXPECT_EQ(w.pointBudget, 70);
    EXPECT_EQ(w.heightFeet, 6);
    EXPECT_EQ(w.heightInches, 0);
    EXPECT_EQ(w.weightLbs, 300);
    EXPECT_EQ(w.bodyGender, 1);
    EXPECT_EQ(w.abilityPageFlags, (std::array<uint8_t, 2>{1, 1}));
    EXPECT_EQ(w.abilityPageBytes, (std::array<uint8_t, 4>{1, 2, 3, 4})) << "left alone";
    EXPECT_EQ(w.accessories, (std::array<uint8_t, 6>{255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(w.partModels, (std::array<uint8_t, 18>{}));
    EXPECT_EQ(w.itemBlocks[7].colour, 0);
    EXPECT_EQ(w.boneScales.bones[3], (std::array<int8_t, 3>{}));
    EXPECT_EQ(w.headAndExtras.accessories[0], 0);
    EXPECT_EQ(w.appearanceUnlockMask[31], 0x80) << "the unlocks are not the superstar's";
    EXPECT_EQ(w.moveIds[0], 1900) << "preset row 2 x 8 + 3";
    EXPECT_EQ(w.moveIds[83], 1983);
    EXPECT_EQ(w.entranceBytes, presets.entrance);
}

TEST(WorkingWrestlerTest, TheInitSetUpChoosesNoBodyAndLeavesMovesForThePresets) {
    WorkingWrestler w;
    w.moveIds.fill(9);
    w.scaleBackup = {1, 2, 3};
    // This reset takes no preset rows. It clears the move ids to 0, and ApplyWrestlerPresets has
    // to follow before the wrestler has any moves.
    ResetWorkingWrestlerForInit(w);
    EXPECT_EQ(w.bodyGender, 0);
    EXPECT_EQ(w.scaleBackup, (std::array<int8_t, 3>{}));
    EXPECT_EQ(w.moveIds[0], 0);
    EXPECT_EQ(w.voice, 1);
    const Presets presets;
    ApplyWrestlerPresets(w, presets.Rows(0, 0));
    EXPECT_EQ(w.moveIds[83], 83);
    EXPECT_EQ(w.entranceBytes[1], 1);
}

// A record with a value of its own in every triple and scale triple: triple t is
// (t + 1, t + 30, t mod 10); scale triple s is (s, -s, s + 20).
datakit::EditedSuperstarDescription Distinct() {
    datakit::EditedSuperstarDescription d;
    d.name = "UNPACKED";
    d.shortName = "UNP";
    d.nickname = "NICK";
    d.faction = "FAC";
    d.voice = 0;
    d.bodyGender = 1;
    d.skinType = 2;
    for (int t = 0; t < 18; ++t)
        d.partTriples[static_cast<size_t>(t)] = {static_cast<uint8_t>(t + 1),
                                                 static_cast<uint8_t>(t + 30),
                                                 static_cast<uint8_t>(t % 10)};
    // The scales lie in one flat array, three values per bone: triple 2 fills entries 6 to 8 with
    // 2, -2 and 22.
    for (int s = 0; s < 18; ++s) {
        d.boneScales[static_cast<size_t>(3 * s)] = static_cast<int8_t>(s);
        d.boneScales[static_cast<size_t>(3 * s + 1)] = static_cast<int8_t>(-s);
        d.boneScales[static_cast<size_t>(3 * s + 2)] = static_cast<int8_t>(s + 20);
    }
    // Accessories, head models 61..64, textures 71..74, colours 6..9.
    d.headAndExtras = {1, 2, 3, 4, 5, 255, 61, 62, 63, 64, 71, 72, 73, 74, 6, 7, 8, 9};
    d.moveIds[0] = 12;
    // The last of the 49 entrance bytes, so a copy that stops short is noticed.
    d.entranceBytes[48] = 60;
    return d;
}

TEST(WorkingWrestlerTest, UnpackFillsTheWrestlerFromTheRecord) {
    datakit::EditSaveDescription save;
    save.Place(6, Distinct());
    const std::vector<uint8_t> image = datakit::EditSaveBytes(save);
    // The span has a fixed length, so the written image must be exactly kBytes long.
    const EditedSuperstarBlock block(
        std::span<const uint8_t, EditedSuperstarBlock::kBytes>(image.data(), image.size()));
    WorkingWrestler w;
    const Presets presets;
    ResetWorkingWrestler(w, presets.Rows(0, 0));
    // Set after the reset, so the check at the end shows that unpacking leaves these bytes alone.
    w.itemBlocks[0].spare = {9, 9};
    UnpackEditedSuperstar(w, block, 6, nullptr);

    EXPECT_EQ(Text(w.profile.name), "UNPACKED");
    EXPECT_EQ(Text(w.profileBackup.name), "UNPACKED");
    EXPECT_EQ(Text(w.profileBackup.faction), "FAC");
    EXPECT_EQ(w.voice, 1) << "the record stores voice - 1";
    EXPECT_EQ(w.bodyGender, 2) << "the gender flag + 1";
    EXPECT_EQ(w.bodyByte, 2);
    EXPECT_EQ(w.pictureCopy, 47);
    EXPECT_EQ(w.moveIds[0], 12);
    EXPECT_EQ(w.entranceBytes[48], 60);
    EXPECT_EQ(w.accessories, (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 255}));

    // Part slots: the head from the head-and-extras record, the rest from their triples.
    const int slotTriple[18] = {-1, -1, -1, -1, 2, 9, 6, 7, 8, 3, 4, 5, 13, 14, 15, 10, 11, 12};
    for (int slot = 0; slot < 18; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        const int t = slotTriple[slot];
        EXPECT_EQ(w.partModels[s], t < 0 ? 61 + slot : t + 1) << slot;
        EXPECT_EQ(w.partTextures[s], t < 0 ? 71 + slot : t + 30) << slot;
    }
    // Item blocks: scale triple and colour (-1 kept as the reset left it).
    struct Block {
        int scaleTriple;
        int colour;
    };
    // Scale and colour come from different numberings. Block 6 takes its scale from triple 11 of
    // the bone scales, (11, -11, 31), but its colour from part triple 9. The five head blocks all
    // share scale triple 0, and their colours come from the head record.
    const Block blocks[22] = {{0, 6},  {0, 7},  {0, 8},  {0, -1}, {0, 9},  {2, 2},
                              {11, 9}, {8, 6},  {9, 7},  {10, 8}, {4, 3},  {5, 4},
                              {6, 5},  {15, 3}, {16, 4}, {17, 5}, {12, 0}, {13, 1},
                              {14, 2}, {1, -1}, {7, -1}, {3, -1}};
    for (size_t b = 0; b < 22; ++b) {
        const int s = blocks[b].scaleTriple;
        EXPECT_EQ(w.itemBlocks[b].scale,
                  (std::array<int8_t, 3>{static_cast<int8_t>(s), static_cast<int8_t>(-s),
                                         static_cast<int8_t>(s + 20)}))
            << b;
        EXPECT_EQ(w.itemBlocks[b].colour, blocks[b].colour < 0 ? 0 : blocks[b].colour) << b;
    }
    EXPECT_EQ(w.itemBlocks[0].spare, (std::array<uint8_t, 2>{9, 9})) << "page bytes not read";
    // The scale backup receives the shared head scale, triple 0.
    EXPECT_EQ(w.scaleBackup, (std::array<int8_t, 3>{0, 0, 20}));
}

TEST(WorkingWrestlerTest, UnpackTakesCheckedValues) {
    datakit::EditedSuperstarDescription d = Distinct();
    // Stored voices are one less than the real ones, so this would be voice 201; it is out of
    // range and falls back to 1.
    d.voice = 200;
    // Fourteen tens cost 140 of 70 points. The remainder of -70, stored as the byte 186, must come
    // out as 0 and not as 186 points to spend.
    d.abilities.fill(10);
    d.remainingPoints = 186;  // 70 - 140 as a byte
    d.moveIds[0] = 3;
    datakit::EditSaveDescription save;
    save.Place(0, d);
    const std::vector<uint8_t> image = datakit::EditSaveBytes(save);
    const EditedSuperstarBlock block(
        std::span<const uint8_t, EditedSuperstarBlock::kBytes>(image.data(), image.size()));
    EditMoveHeaders headers;
    // With three moves in group 0 the ids 0 to 2 exist, so the id 3 stored above is the first one
    // past the end and is replaced by 0.
    headers.counts[0] = 3;
    WorkingWrestler w;
    UnpackEditedSuperstar(w, block, 0, &headers);
    EXPECT_EQ(w.voice, 1);
    EXPECT_EQ(w.remainingPoints, 0);
    EXPECT_EQ(w.moveIds[0], 0);
}

}  // namespace
}  // namespace bex
