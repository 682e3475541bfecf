/*
 * Checks that an edited superstar is packed into the save image and comes back unchanged. Edited()
 * builds a wrestler with telling values, SaveEditedSuperstar writes it into a slot's record and
 * the slot directory, and the tests read the result through EditedSuperstarBlock or at raw byte
 * offsets. The raw offsets fix the save layout, so a change that packs and unpacks consistently
 * but moves a byte still fails. The body records between the two, which hold part triples, bone
 * scales and head data, are also tested by themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "editor/superstar/BodyRecords.h"
#include "editor/superstar/ResetWorkingWrestler.h"
#include "editor/superstar/SaveEditedSuperstar.h"
#include "editor/superstar/UnpackEditedSuperstar.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "game/GameContext.h"
#include "platform/null/NullPlatform.h"

namespace bex {
namespace {

using Image = std::array<uint8_t, EditedSuperstarBlock::kBytes>;
// Year without its century, month, day, hour, minute, second. The clock test below sets the year
// 2026 and expects the 26 here.
constexpr std::array<uint8_t, 6> kDate = {26, 12, 14, 19, 30, 5};

// Records are 452 bytes each and start at byte 462, so slot 5 begins at 462 + 2260 = 2722. The
// caller keeps the slot within 0 to 15.
size_t RecordAt(int slot) {
    return 462 + 452 * static_cast<size_t>(slot);
}

// The field is zeroed first, so a shorter text ends in zeros. A text of N characters or more is
// cut at N and leaves no terminator.
template <size_t N>
void SetText(std::array<char, N>& field, const std::string& text) {
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), N));
}

// A new superstar with a value of its own in every saved field, all in range; the five head
// items share one scale, as the scale page keeps them.
WorkingWrestler Edited() {
    WorkingWrestler w;
    const std::array<uint16_t, 84> moves{};
    const std::array<uint8_t, 49> entrance{};
    ResetWorkingWrestler(w, {moves, entrance});
    SetText(w.profile.name, "TWENTY CHARACTERS OK");
    SetText(w.profile.shortName, "SHORTY");
    SetText(w.profile.nickname, "THE NICK");
    SetText(w.profile.faction, "FACT");
    w.nicknameIndex = 12;
    w.gender = 2;
    // The picture id also becomes the slot's status in the directory, which is why the first test
    // expects status 51 for slot 5.
    w.pictureId = 51;
    w.relatedIds = {7, 8, 255, 46, 1, 1};
    w.relationKinds = {0, 1, 2, 0, 2, 2};
    // 256 is the value a reset gives and does not fit one byte, so the record has to keep more
    // than the low byte of a sign.
    w.signBoards = {3, 229, 256, 16};
    w.voice = 10;
    w.abilities = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3};
    w.pointBudget = 70;
    // Agrees with the abilities above: they add up to 61, and 70 - 61 leaves 9.
    w.remainingPoints = 9;
    w.heightFeet = 7;
    w.heightInches = 11;
    // 500, whose bytes 0x01 and 0xF4 differ, so the byte order shows in the image.
    w.weightLbs = 0x1F4;
    w.bodyGender = 2;
    w.bodyByte = 1;
    // Models count from 5 and textures from 20, so a stored pair names its slot: slot 5 gives
    // model 10 and texture 25.
    for (int s = 0; s < 18; ++s) {
        w.partModels[static_cast<size_t>(s)] = static_cast<uint8_t>(s + 5);
        w.partTextures[static_cast<size_t>(s)] = static_cast<uint8_t>(s + 20);
    }
    // With a mask or a fourth head part set, the hair or face triple would be replaced. Both start
    // at 0 and the tests that need them set them.
    w.partModels[kMaskSlot] = 0;
    w.partModels[kFourthHeadPartSlot] = 0;
    for (size_t b = 0; b < w.itemBlocks.size(); ++b) {
        // Blocks 0 to 4 get (9, -9, 4), the shared head scale, since the record has a single scale
        // triple for them. A later block uses its own number: block 7 gets (7, -7, 3).
        const int8_t s = b <= 4 ? 9 : static_cast<int8_t>(b);
        w.itemBlocks[b].scale = {s, static_cast<int8_t>(-s), static_cast<int8_t>(s / 2)};
        // Blocks 3 and 19 to 21 have no colour in the record, so any value but 0 would be lost on
        // the way back.
        w.itemBlocks[b].colour = b == 3 || b >= 19 ? 0 : static_cast<uint8_t>(b % 10);
    }
    w.accessories = {1, 2, 255, 4, 5, 6};
    // Both bytes of id i equal i; the last one, 83, is 0x5353.
    for (size_t i = 0; i < w.moveIds.size(); ++i)
        w.moveIds[i] = static_cast<uint16_t>(0x101 * i);
    for (size_t e = 0; e < w.entranceBytes.size(); ++e)
        w.entranceBytes[e] = e >= 20 && e <= 23 ? 0 : 1;
    return w;
}

TEST(PackingTest, SavingIntoSlotFiveOfAnEmptyBlock) {
    Image image{};
    // Marker bytes at the edges of what a save may touch: the first byte of the image, the last
    // one before the records, the last one of slot 5's own record and the first one of its
    // neighbour, slot 4.
    image[0] = 0xA0;
    image[461] = 0x61;
    image[RecordAt(5) + 451] = 0x51;
    image[RecordAt(4)] = 'X';
    SlotDirectoryMirror mirror;
    mirror.Clear();
    WorkingWrestler w = Edited();
    ASSERT_TRUE(SaveEditedSuperstar(w, mirror, 5, image, kDate));

    const EditedSuperstarBlock block(image);
    EXPECT_TRUE(block.HasTag());
    // The image began zeroed, and status 0 means a used slot with picture 0. The save therefore
    // has to write the status of the other slots too, not just its own.
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(block.SlotStatus(slot), slot == 5 ? 51 : 100) << slot;
    EXPECT_EQ(block.SlotName(5), "TWENTY CHARACTERS OK");
    // Directory names take 21 bytes each from byte 29. Slot 5's starts at 134, its 20 characters
    // fill 134 to 153, and byte 154 must hold the terminator.
    EXPECT_EQ(image[29 + 21 * 5 + 20], 0);
    EXPECT_EQ(block.SlotDate(5), kDate);
    EXPECT_EQ(image[0], 0xA0);
    EXPECT_EQ(image[461], 0x61);
    EXPECT_EQ(image[RecordAt(4)], 'X') << "other records as they were";
    const size_t r = RecordAt(5);
    EXPECT_EQ(image[r + 75], 0);
    EXPECT_EQ(image[r + 85], 0);
    EXPECT_EQ(image[r + 451], 0x51) << "never written";
    EXPECT_EQ(image[r + 84], 9) << "voice - 1";
    EXPECT_EQ(image[r + 216 + 2], 0x01);
    EXPECT_EQ(image[r + 216 + 3], 0x01) << "move ids little-endian";
    // The 84 move ids are two bytes each from offset 216, so the last one sits at 216 + 2 x 83.
    EXPECT_EQ(image[r + 216 + 166], static_cast<uint8_t>(0x101 * 83));
    EXPECT_EQ(image[r + 216 + 167], static_cast<uint8_t>((0x101 * 83) >> 8));
    EXPECT_EQ(image[r + 212], 0xF4);
    EXPECT_EQ(image[r + 213], 0x01);
    EXPECT_EQ(mirror.bytes[9 + 5], 51);
    // Slots run from 0 to 15; 16 is the first one refused.
    EXPECT_FALSE(SaveEditedSuperstar(w, mirror, 16, image, kDate));
}

TEST(PackingTest, TheSlotIsDatedByTheGameClock) {
    NullPlatform platform;
    GameContext game{platform.Services()};
    platform.clock.SetLocalTime({2026, 12, 14, 19, 30, 5});
    Image image{};
    SlotDirectoryMirror mirror;
    mirror.Clear();
    WorkingWrestler w = Edited();
    // Neither a date nor a game is passed in. The save reaches the clock through the live
    // GameContext, so game has to exist although nothing names it again.
    ASSERT_TRUE(SaveEditedSuperstar(w, mirror, 5, image));
    EXPECT_EQ(EditedSuperstarBlock(image).SlotDate(5), kDate);
}

TEST(PackingTest, APictureOutsideTheSuperstarPicturesPacksAsPictureZero) {
    // 100 is the telling case: written as the status unchanged, it would make a slot that has just
    // been saved read as empty.
    for (uint8_t picture : {uint8_t{80}, uint8_t{99}, uint8_t{100}, uint8_t{255}}) {
        SCOPED_TRACE(int{picture});
        Image image{};
        SlotDirectoryMirror mirror;
        mirror.Clear();
        WorkingWrestler w = Edited();
        w.pictureId = picture;
        SaveEditedSuperstar(w, mirror, 2, image, kDate);
        EXPECT_EQ(EditedSuperstarBlock(image).SlotStatus(2), 0) << "the slot is used";
        EXPECT_EQ(image[RecordAt(2) + 60], 0);
    }
}

// The two head rules: a mask takes the hair's body file as model + 31 (and its copy in the
// mask triple), a fourth head part the face's, counted from 1.
TEST(PackingTest, MaskAndFourthHeadPartReplaceHairAndFace) {
    // hair and face are the expected triples of model, texture and colour; maskCopy is the
    // expected first byte of triple 16.
    struct Case {
        const char* what;
        uint8_t maskModel, maskTexture, fourthModel, fourthTexture;
        std::array<uint8_t, 3> hair, face;
        uint8_t maskCopy;
    };
    // Hair (slot 0) is model 5, texture 20, colour 0; face 6, 21, colour 1; mask colour 2;
    // fourth head part colour 4 (item block 4).
    const Case cases[] = {
        {"none", 0, 0, 0, 0, {5, 20, 0}, {6, 21, 1}, 5},
        {"mask", 4, 2, 0, 0, {35, 2, 2}, {6, 21, 1}, 35},
        {"fourth head part", 0, 0, 3, 2, {5, 20, 0}, {2, 1, 4}, 5},
        {"both", 1, 0, 1, 1, {32, 0, 2}, {0, 0, 4}, 32},
    };
    // For "mask", model 4 becomes 4 + 31 = 35, texture 2 stays as it is and the colour comes from
    // item block 2. For "fourth head part", model 3 and texture 2 each drop by one to 2 and 1, and
    // the colour comes from item block 4.
    for (const Case& c : cases) {
        WorkingWrestler w = Edited();
        w.partModels[kMaskSlot] = c.maskModel;
        w.partTextures[kMaskSlot] = c.maskTexture;
        w.partModels[kFourthHeadPartSlot] = c.fourthModel;
        w.partTextures[kFourthHeadPartSlot] = c.fourthTexture;
        const BodyPartCodes codes = PackBodyPartCodes(AppearanceOf(w));
        // The triples hold the face first and the hair second, the reverse of part slots 0 and 1.
        EXPECT_EQ(codes.parts[0], c.face) << c.what;
        EXPECT_EQ(codes.parts[1], c.hair) << c.what;
        EXPECT_EQ(codes.parts[16], (std::array<uint8_t, 3>{c.maskCopy, 0, 0})) << c.what;
        EXPECT_EQ(codes.parts[17], (std::array<uint8_t, 3>{9, 0, 0})) << "chest model";
        // The record counts the body's gender from 0, so bodyGender 2 is stored as 1.
        EXPECT_EQ(codes.gender, 1);
        EXPECT_EQ(codes.bodyType, 1);

        Image image{};
        SlotDirectoryMirror mirror;
        mirror.Clear();
        SaveEditedSuperstar(w, mirror, 0, image, kDate);
        const EditedSuperstarRecord r = EditedSuperstarBlock(image).Record(0);
        // The body record starts at 86 with gender and body type, then three bytes per triple.
        // Triple 1 is therefore at 2 + 3 = 5 and triple 16 at 2 + 48 = 50.
        EXPECT_EQ(image[RecordAt(0) + 86 + 5], c.hair[0]) << c.what << ": offset 5";
        EXPECT_EQ(image[RecordAt(0) + 86 + 50], c.maskCopy) << c.what << ": offset 50";
        EXPECT_EQ(r.PartTriple(0), c.face) << c.what << ": offset 2";
        // These models are stored without the head rules applied, so the hair under a mask can be
        // restored when the record is unpacked.
        EXPECT_EQ(r.HeadAndExtras().partModels,
                  (std::array<uint8_t, 4>{5, 6, c.maskModel, c.fourthModel}))
            << c.what << ": the head kept whole";
    }
}

// Each part slot's triple, and the bones taken from the face, neck and shoulder items.
TEST(PackingTest, BodyRecordsFollowTheSaveLayout) {
    WorkingWrestler w = Edited();
    BuildBodyRecords(w);
    // Gives the part slot behind each triple. The -1 entries are the face and hair triples and the
    // two copies at the end, which the test of the head rules covers.
    const int tripleSlot[18] = {-1, -1, 4, 9, 10, 11, 6, 7, 8, 5, 15, 16, 17, 12, 13, 14, -1, -1};
    for (int t = 0; t < 18; ++t) {
        const int s = tripleSlot[t];
        if (s < 0) continue;
        // From part slot 4 on, the item block is one further along, because block 3 belongs to no
        // part slot. Triple 2 comes from slot 4 and block 5, which makes (9, 24, 5).
        const int block = s + 1;
        EXPECT_EQ(w.bodyPartCodes.parts[static_cast<size_t>(t)],
                  (std::array<uint8_t, 3>{static_cast<uint8_t>(s + 5), static_cast<uint8_t>(s + 20),
                                          static_cast<uint8_t>(block % 10)}))
            << t;
    }
    // Gives the item block that scales each bone. Bones 1, 7 and 3 use blocks 19, 20 and 21, which
    // carry a scale but no colour.
    const int boneBlock[18] = {1, 19, 5, 21, 10, 11, 12, 20, 7, 8, 9, 6, 16, 17, 18, 13, 14, 15};
    for (size_t bone = 0; bone < 18; ++bone)
        EXPECT_EQ(w.boneScales.bones[bone],
                  w.itemBlocks[static_cast<size_t>(boneBlock[bone])].scale)
            << bone;
    EXPECT_EQ(w.headAndExtras.accessories, w.accessories);
    // The colours of blocks 0, 1, 2 and 4; block 3 is passed over.
    EXPECT_EQ(w.headAndExtras.colours, (std::array<uint8_t, 4>{0, 1, 2, 4}));
}

TEST(PackingTest, UnpackRestoresEveryPackedFieldAndPackRepeatsItsRecord) {
    // The second round matters because the mask and fourth part overwrite the hair and face
    // triples, so the original parts have to come back from the head record.
    for (const bool headParts : {false, true}) {
        WorkingWrestler w = Edited();
        if (headParts) {
            w.partModels[kMaskSlot] = 3;
            w.partModels[kFourthHeadPartSlot] = 2;
            w.partTextures[kFourthHeadPartSlot] = 1;
        }
        Image image{};
        SlotDirectoryMirror mirror;
        mirror.Clear();
        SaveEditedSuperstar(w, mirror, 7, image, kDate);

        WorkingWrestler back;
        const std::array<uint16_t, 84> moves{};
        const std::array<uint8_t, 49> entrance{};
        ResetWorkingWrestler(back, {moves, entrance});
        // Without move headers the ids are taken unchecked, which lets made-up ids as high as
        // 0x5353 survive the round trip.
        UnpackEditedSuperstar(back, EditedSuperstarBlock(image), 7, nullptr);
        EXPECT_EQ(back.profile.name, w.profile.name);
        EXPECT_EQ(back.profile.shortName, w.profile.shortName);
        EXPECT_EQ(back.profile.nickname, w.profile.nickname);
        EXPECT_EQ(back.profile.faction, w.profile.faction);
        EXPECT_EQ(back.nicknameIndex, w.nicknameIndex);
        EXPECT_EQ(back.gender, w.gender);
        EXPECT_EQ(back.pictureId, w.pictureId);
        // Just the first four of the six relation entries are compared.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(back.relatedIds[i], w.relatedIds[i]) << i;
            EXPECT_EQ(back.relationKinds[i], w.relationKinds[i]) << i;
        }
        EXPECT_EQ(back.signBoards, w.signBoards);
        EXPECT_EQ(back.voice, w.voice);
        EXPECT_EQ(back.abilities, w.abilities);
        EXPECT_EQ(back.remainingPoints, w.remainingPoints);
        EXPECT_EQ(back.pointBudget, w.pointBudget);
        EXPECT_EQ(back.heightFeet, w.heightFeet);
        EXPECT_EQ(back.heightInches, w.heightInches);
        EXPECT_EQ(back.weightLbs, w.weightLbs);
        EXPECT_EQ(back.bodyGender, w.bodyGender);
        EXPECT_EQ(back.bodyByte, w.bodyByte);
        EXPECT_EQ(back.partModels, w.partModels) << headParts;
        EXPECT_EQ(back.partTextures, w.partTextures) << headParts;
        for (size_t b = 0; b < 22; ++b) {
            EXPECT_EQ(back.itemBlocks[b].scale, w.itemBlocks[b].scale) << b;
            EXPECT_EQ(back.itemBlocks[b].colour, w.itemBlocks[b].colour) << b;
        }
        EXPECT_EQ(back.accessories, w.accessories);
        EXPECT_EQ(back.moveIds, w.moveIds);
        EXPECT_EQ(back.entranceBytes, w.entranceBytes);

        // Starting from a copy and using the same date, the second save must write the same bytes
        // over the first, directory included.
        Image again = image;
        SaveEditedSuperstar(back, mirror, 7, again, kDate);
        EXPECT_EQ(again, image) << headParts;
    }
}

}  // namespace
}  // namespace bex
